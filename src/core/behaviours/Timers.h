// Behaviours that show, hide or destroy an object after a while. Times are in seconds.
#pragma once

#include "platform/scene/Component.h"

namespace ff {

/// Whenever it is shown, it hides another object and shows that later.
class ActivateAfterTime : public Component {
public:
    Handle<SceneObject> m_EnableObject;
    /// Seconds.
    float m_Timer = 1;

private:
    void OnActivated() override;
};

/// Hides its object a while after it was shown. Hidden along with its parent, it stays hidden.
class DeactivateAfterTime : public Component {
public:
    /// Seconds.
    float m_Timer = 1;

private:
    void OnActivated() override;
    void OnDeactivated() override;

    RoutineId m_Wait = RoutineId::None;
};

/// Destroys its object a second after its first frame.
class DestroyAfterTime : public Component {
    void OnFirstFrame() override;
};

} // namespace ff
