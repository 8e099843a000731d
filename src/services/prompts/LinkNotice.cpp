/*
 * Plays the cancel sound and restarts the notice when a link fails.
 */
#include "services/prompts/LinkNotice.h"

#include "core/events/ServiceEvents.h"
#include "core/sound/SoundManager.h"
#include "platform/scene/SceneObject.h"

namespace ff {

void LinkNotice::OnActivated() {
    CEventManager::ListenWhileActive(this, &LinkNotice::OnLinkNotOpened);
}

void LinkNotice::OnLinkNotOpened(const CEventPlayer_LinkNotOpened&) {
    SoundManager::GenericCancel();
    // Switched off first, so that a notice still on show starts over.
    m_Notice->SetActive(false);
    m_Notice->SetActive(true);
}

} // namespace ff
