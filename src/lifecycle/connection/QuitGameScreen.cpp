/*
 * Opens a quit prompt on the back key and, once confirmed, queues a forced cloud save and quits
 * after a fixed delay.
 */
#include "lifecycle/connection/QuitGameScreen.h"

#include "core/events/AppEvents.h"
#include "core/events/ScreenEvents.h"
#include "core/sound/SoundManager.h"
#include "platform/Application.h"

namespace ff {

namespace {

constexpr float kCloudSaveSeconds = 5;

} // namespace

void QuitGameScreen::OnPressQuitGame() {
    SoundManager::GenericConfirm(1, 1);
    CEventManager::QueueEvent(CEventPlayer_ForceCloudSave());
    // The delay is a plain 5 seconds and doesn't depend on how the save goes.
    After(kCloudSaveSeconds, &Application::Quit);
}

void QuitGameScreen::OnActivated() {
    ModalScreen::OnActivated();
    CEventManager::ListenWhileActive(this, &QuitGameScreen::OnPressBackButton);
}

void QuitGameScreen::PlayCloseSound() {
    SoundManager::GenericConfirm(1, 1);
}

void QuitGameScreen::OnPressBackButton(const CEventPlayer_OnPressBackButton& event) {
    // The event also comes from outside the main menu, where it is ignored.
    if (event.m_IsAtMainMenu && !m_IsScreenOpen)
        OpenScreen();
}

} // namespace ff
