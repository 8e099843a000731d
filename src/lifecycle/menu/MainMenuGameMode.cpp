/*
 * Gives other code static access to the pager's badges and locks and to a set of objects that are
 * hidden together. A badge request, direct or by event, is stored in the player state first and
 * then passed to the bar. When the server's data has arrived, `Init` turns page dragging on.
 */
#include "lifecycle/menu/MainMenuGameMode.h"

#include "backend/login/GameServiceManager.h"
#include "backend/login/PlayFabLogin.h"
#include "core/events/AppEvents.h"
#include "core/events/ScreenEvents.h"
#include "core/state/CPlayerData.h"
#include "core/state/GameInstance.h"
#include "core/tables/Tables.h"
#include "core/tables/Text_Datatome.h"
#include "lifecycle/manager/CGameManager.h"
#include "lifecycle/menu/DynamicHorizontalLayout.h"
#include "lifecycle/menu/MainMenuSlider.h"
#include "platform/Log.h"

namespace ff {

void MainMenuGameMode::ShowBottomNotification(int screenIndex, bool isShow, int index) {
    // Stored even when there is no pager, since the slider reads these flags back to redraw its
    // badges when the data has loaded.
    CPlayerData::m_ShowBottomButtonNotification[screenIndex] = isShow;
    if (const auto& pager = Instance()->m_MenuSlider)
        pager->m_BtmLayout->SetHighlightBottomButton(screenIndex, isShow, index);
}

void MainMenuGameMode::OnShowBottomNotification(const CEventPlayer_ShowBottomNotification& event) {
    ShowBottomNotification(event.m_ScreenIndex, event.m_IsShow, 0);
}

void MainMenuGameMode::SetBottomIconLocked(int screenIndex, bool isLocked) {
    if (const auto& pager = Instance()->m_MenuSlider)
        pager->m_BtmLayout->SetLockedBottomButton(screenIndex, isLocked);
}

void MainMenuGameMode::SetHideObject(bool isHide, bool checkForUnhideCondition) {
    const auto& self = *Instance();
    const auto isActive = [](const Handle<SceneObject>& object) { return object->IsActive(); };
    // Only showing can be refused, and only when the caller asks for the check. One active object
    // in the list is enough to keep the whole set hidden.
    if (!isHide && checkForUnhideCondition && std::ranges::any_of(self.m_DontUnhideIfTheseAreActive, isActive))
        return;
    SetAllActive(self.m_FullScreenHideObject, !isHide);
}

void MainMenuGameMode::Init() {
    // Both conditions are needed: a first call goes through in any case, and a later one does so
    // only while loading is unfinished. After that, a repeated event can't switch dragging back
    // on.
    if (m_HasInit && PlayFabLogin::m_FinishedAllDataLoading)
        return;
    m_HasInit = true;
    GameInstance::m_CanDragMainMenuSlider = true;
}

void MainMenuGameMode::OnActivated() {
    CEventManager::ListenWhileActive(this, &MainMenuGameMode::OnFinishPlayfabDataLoading);
    CEventManager::ListenWhileActive(this, &MainMenuGameMode::OnShowBottomNotification);
}

void MainMenuGameMode::OnFirstFrame() {
    if (PlayFabLogin::m_IsRestarting)
        GameServiceManager::GameServiceCheck();
}

void MainMenuGameMode::DebugTestRestartGame() {
    CGameManager::RestartGame();
}

void MainMenuGameMode::DebugGetRandomName() {
    Log::Info("{}", Tables::Texts().GetRandomName());
}

void MainMenuGameMode::DebugToggleOnlineMode() {
    bool& isForcedOffline = CGameManager::Instance()->m_DebugForceOfflineMode;
    isForcedOffline = !isForcedOffline;
}

} // namespace ff
