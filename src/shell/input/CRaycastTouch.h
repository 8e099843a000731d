// While a full-screen button is held, casts rays into the 3D view and tells the tagged things they hit.
#pragma once

#include "platform/Math.h"
#include "platform/scene/Component.h"

namespace ff {

class CRaycastTouch : public Component {
public:
    /// For the button's `m_OnDown`.
    void TouchScreenButton();
    /// A prop is picked only by the first ray of a press; coins are collected by sweeping over them.
    void EvaluateRaycast(Vec2 inputPosition);
    /// The position of the last ray, less the pointer's.
    Vec3 CalculateMouseSpeed() const;
    /// Whether the pointer has moved sideways since the last call.
    bool IsMouseMove();
    static void TouchedProp(SceneObject& objectHitRoot);

    /// What the first ray of this press picked.
    Handle<SceneObject> m_ObjectRootHit;

private:
    void OnFrame() override;
    void Pick(SceneObject& object);

    bool m_MouseDown = false;
    bool m_FirstRayCast = false;
    Vec2 m_MouseStartPos{};
    Vec2 m_MouseCurrentPos{};
    Vec2 m_LastMouseCoordinate{};
};

} // namespace ff
