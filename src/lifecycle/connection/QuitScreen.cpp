/*
 * Runs the close-game panel and tells the game manager when it opens and closes. Pressing the
 * close button quits directly, or starts a routine that polls until the cloud sync has ended. One
 * flag marks that wait and locks the panel's methods meanwhile.
 */
#include "lifecycle/connection/QuitScreen.h"

#include "core/events/AppEvents.h"
#include "core/save/CGameData.h"
#include "core/state/GameInstance.h"
#include "lifecycle/manager/CGameManager.h"
#include "platform/Application.h"

namespace ff {

namespace {

constexpr float kPollSeconds = 0.2f;

} // namespace

void QuitScreen::OnCreated() {
    m_ScreenGroup->SetActive(false);
}

void QuitScreen::OnActivated() {
    CEventManager::ListenWhileActive(this, &QuitScreen::OnPlayerQuiting);
}

void QuitScreen::OpenScreen() {
    if (m_ReadyToClose)
        return;
    m_ScreenGroup->SetActive(true);
    CGameManager::OpenCloseGameScreen();
}

void QuitScreen::CloseScreen() {
    if (m_ReadyToClose)
        return;
    m_ScreenGroup->SetActive(false);
    CGameManager::ExitCloseGameScreen();
}

void QuitScreen::PressCloseGameButton() {
    if (m_ReadyToClose)
        return;
    // A sync that is running at this moment decides the path: it sets the lock and shows the
    // loading group.
    m_ReadyToClose = GameInstance::m_IsSyncingToCloud;
    m_LoadingScreenGroup->SetActive(m_ReadyToClose);
    if (m_ReadyToClose)
        Start(DelayQuitGame());
    else
        Application::Quit();
    CGameData::instance.SaveGameData(true);
}

Routine QuitScreen::DelayQuitGame() {
    // Waits before the first test, so even a sync that ends at once costs one poll of 0.2 s.
    do {
        co_await Wait(kPollSeconds);
    } while (GameInstance::m_IsSyncingToCloud);
    m_ReadyToClose = false;
    Application::Quit();
}

} // namespace ff
