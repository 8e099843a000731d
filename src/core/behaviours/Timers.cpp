/*
 * Starts a wait when an object is shown or has its first frame, then shows, hides or destroys on
 * its end.
 */
#include "core/behaviours/Timers.h"

#include "platform/scene/SceneObject.h"

namespace ff {

void ActivateAfterTime::OnActivated() {
    m_EnableObject->SetActive(false);
    After(m_Timer, [this] {
        // The other object may have been destroyed during the wait.
        if (m_EnableObject)
            m_EnableObject->SetActive(true);
    });
}

void DeactivateAfterTime::OnActivated() {
    m_Wait = After(m_Timer, [this] { Object().SetActive(false); });
}

void DeactivateAfterTime::OnDeactivated() {
    // Without this, an old wait could cut the next showing short.
    Stop(m_Wait);
    Object().SetActive(false);
}

void DestroyAfterTime::OnFirstFrame() {
    constexpr float kLifeSeconds = 1;
    After(kLifeSeconds, [this] { Object().Destroy(); });
}

} // namespace ff
