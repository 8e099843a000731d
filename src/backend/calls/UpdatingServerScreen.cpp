#include "backend/calls/UpdatingServerScreen.h"

#include "core/sound/SoundManager.h"

namespace ff {

void UpdatingServerScreen::OnCreated() {
    // A reloaded scene has a new overlay, which starts hidden whatever the old one was waiting for.
    m_IsActive = false;
    if (m_ScreenGrp)
        m_ScreenGrp->SetActive(false);
}

void UpdatingServerScreen::OpenScreen() {
    SoundManager::PlayAudio("SFX_Popup");
    Show(true);
}

void UpdatingServerScreen::CloseScreen() {
    Show(false);
}

void UpdatingServerScreen::Show(bool isShown) {
    if (const UpdatingServerScreen* screen = Instance(); screen && screen->m_ScreenGrp)
        screen->m_ScreenGrp->SetActive(isShown);
    m_IsActive = isShown;
}

} // namespace ff
