/*
 * Fills in the player's name once the server's data has arrived, and follows the slider's page
 * events to know whether this page is the focused one.
 */
#include "lifecycle/menu/MainMenuScreen.h"

#include "backend/login/PlayFabLogin.h"
#include "core/events/AppEvents.h"
#include "core/events/ScreenEvents.h"
#include "core/state/CPlayerData.h"
#include "lifecycle/manager/CGameManager.h"
#include "platform/ui/Label.h"

namespace ff {

void MainMenuScreen::Init() {
    // A call made before loading has finished doesn't use up the run, so the name is set again by
    // a later one.
    if (m_HasInit && PlayFabLogin::m_FinishedAllDataLoading)
        return;
    m_HasInit = true;
    m_PlayerNameText->SetText(CPlayerData::m_PlayerName.empty() ? "Tamer" : CPlayerData::m_PlayerName);
}

void MainMenuScreen::GoToStoreLink() {
    CGameManager::Instance()->GoToStoreLink();
}

void MainMenuScreen::OnActivated() {
    CEventManager::ListenWhileActive(this, &MainMenuScreen::OnFinishPlayfabDataLoading);
    CEventManager::ListenWhileActive(this, &MainMenuScreen::OnMainMenuSliderUpdated);
}

void MainMenuScreen::OnMainMenuSliderUpdated(const CEventPlayer_MainMenuSliderUpdated& event) {
    // Compares the object itself, not the page's index, so the pages can be reordered freely.
    m_IsScreenOpen = event.m_CurrentScreen.Get() == &Object();
}

} // namespace ff
