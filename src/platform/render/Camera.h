// A perspective camera that looks along its object's forward axis and fills the display.
#pragma once

#include "platform/Math.h"
#include "platform/scene/Component.h"

namespace ff {

/// Where a camera stands and how wide it sees, taken once to place many points on the screen.
struct CameraLens {
    Quat toCamera;
    Vec3 eye;
    /// Half the view's width and height, one unit in front of the camera.
    Vec2 halfExtent;
    Vec2 display;

    /// Pixels in x and y, and the distance in front of the camera in z.
    Vec3 WorldToScreen(Vec3 point) const;
};

class Camera : public ListedComponent<Camera> {
public:
    /// The camera that is drawn and picked through, or none.
    static Camera* Main();

    /// Vertical, in degrees.
    float m_FieldOfView = 15;
    float m_NearPlane = 0.5f;
    float m_FarPlane = 60;
    Color m_Background = Color::Hex(0x9AD7F5);

    /// World to clip space, with depth from -1 to 1.
    Mat4 ViewProjection() const;
    /// Pixels in x and y, and the distance in front of the camera in z.
    Vec3 WorldToScreen(Vec3 point) const;
    /// As it is now: it places points as `WorldToScreen` does until the camera or the display changes.
    CameraLens Lens() const;
    Vec3 ScreenToWorld(Vec3 point) const;
    Ray ScreenToRay(Vec2 pixel) const;

private:
    /// Half the view's width and height, one unit in front of the camera.
    Vec2 HalfExtent() const;
};

} // namespace ff
