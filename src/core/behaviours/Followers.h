// Behaviours that keep an object with another object, with the pointer or with another text.
#pragma once

#include "platform/Math.h"
#include "platform/scene/Component.h"

namespace ff {

class Label;
class LineRenderer;

/// Leaves its parent and trails its target at the distance it started with. It ends with the target.
class FollowDamping : public Component {
public:
    Handle<SceneObject> m_FollowTarget;
    /// The share of the remaining way that it covers in a second.
    float m_Speed = 20;

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    Vec3 m_PosOffset{};
};

/// Stays under the pointer.
class FollowMouse : public Component {
public:
    void DetectTouchPressure();

    /// The distance in front of the camera.
    float m_OffsetZ = 0;
    float m_TouchPressure = 1;
    /// Keeps the object clear of the finger. A desktop drops it.
    Vec3 m_PosOffset{};

private:
    void OnFirstFrame() override;
    void OnFrame() override;
};

/// Stays on its target, if it has one.
class FollowObject : public Component {
public:
    void SetFollowTarget(SceneObject& followTarget);

    Handle<SceneObject> m_Target;
    /// Keeps the distance that it had when it was created.
    bool m_MaintainCurrentPos = false;
    /// Keeps its own height.
    bool m_IgnoreY = false;
    /// Holds on to the target while hidden, instead of only remembering it.
    bool m_IgnoreDisableTarget = false;

private:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnFrame() override;

    Handle<SceneObject> m_LastFollowTarget;
    Vec3 m_PosOffset{};
};

/// Copies another label's text whenever it is shown.
class FollowText : public Component {
public:
    Handle<Label> m_Text;
    Handle<Label> m_FollowText;

private:
    void OnActivated() override;
};

/// Faces along the world's x axis, towards the side that its target is on.
class LookAt : public Component {
public:
    Handle<SceneObject> target;

private:
    void OnFrame() override;
};

/// Draws its object's line between two others, with the texture repeating about every two units.
class UpdateLineRendererPosition : public Component {
public:
    Handle<SceneObject> m_StartPosObject;
    Handle<SceneObject> m_MouseFollowObject;

private:
    void OnCreated() override;
    void OnActivated() override;
    void OnFrame() override;

    Handle<LineRenderer> m_Line;
};

} // namespace ff
