// Sets up the shop's camera, and works out where things must be for it.
#pragma once

#include <string>

#include "platform/scene/SceneObject.h"

namespace ff {
class GameCameraMovement;
}

namespace ff::scene {

struct ViewPlan;

class ShopView {
public:
    /// Heights on the screen, as a share from the bottom.
    static constexpr float kScreenMiddle = 0.5f;
    static constexpr float kAboveSheet = 0.74f;

    /// Turns `shop` towards the new camera.
    void Build(SceneObject& shop, const ViewPlan& plan);

    /// An object to focus on, so that the world point `subject` is seen at that height with that field of view.
    /// It is not at `subject`.
    SceneObject& AddFocusTarget(std::string name, Vec3 subject, float screenHeight, float fieldOfView) const;
    /// A world canvas that faces the camera, with the interface's own units at the usual zoom. It appears at
    /// `position`, but is `forward` units nearer, to be clear of what stands there. It fades under the interface.
    SceneObject& AddSign(SceneObject& parent, std::string name, Vec3 position, Vec2 size, float forward) const;
    /// World units for one interface unit at the usual zoom.
    float UnitSize() const;
    /// The same on an upright display, whatever this one is. What is painted on the shop itself is laid out in these,
    /// so that the same words fit it on every display.
    float PaintedUnitSize() const;

    Handle<GameCameraMovement> m_Movement;

private:
    float ViewHeight(float fieldOfView) const;

    Handle<SceneObject> m_Mount;
    Handle<SceneObject> m_FocusTargets;
    Quat m_Facing = kNoRotation;
    Vec3 m_Centre{};
    float m_Distance = 0;
    /// The height of the screen in interface units.
    float m_ScreenUnits = 0;
};

} // namespace ff::scene
