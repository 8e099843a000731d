// What the camera sees in one frame.
#pragma once

#include "platform/Math.h"

#include <array>

namespace ff {
class Camera;
}

namespace ff::host {

class View {
public:
    View(const Camera& camera, int heightInPixels);

    bool Sees(Vec3 center, float radius) const;
    /// The distance in front of the camera.
    float DepthOf(Vec3 point) const { return glm::dot(point - m_Eye, m_Forward); }
    float PixelsPerUnitAt(Vec3 point) const;

    Mat4 m_ToClip;
    Vec3 m_Eye;
    Vec3 m_Right;
    Vec3 m_Up;
    Vec3 m_Forward;

private:
    std::array<Vec4, 6> m_Planes{}; ///< Facing inwards.
    float m_NearPlane;
    float m_PixelsPerUnitAtOne;
};

} // namespace ff::host
