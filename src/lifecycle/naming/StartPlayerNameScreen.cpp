/*
 * Runs the naming of the shop from opening to confirmation. `Init` decides whether a name is
 * needed, `OpenScreen` shows the screen, and the confirm dialog's yes leads to `CloseScreen`,
 * which refuses to close on an invalid name. The labels are refreshed from the player state at
 * each step and whenever an event may have changed the name.
 */
#include "lifecycle/naming/StartPlayerNameScreen.h"

#include "backend/login/PlayFabLogin.h"
#include "core/events/AccountEvents.h"
#include "core/events/AppEvents.h"
#include "core/events/ScreenEvents.h"
#include "core/sound/SoundManager.h"
#include "core/state/CPlayerData.h"
#include "core/state/GameInstance.h"
#include "lifecycle/naming/PlayerRenameUI.h"
#include "lifecycle/naming/ShopName.h"
#include "platform/Application.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Label.h"
#include "shell/camera/GameCameraMovement.h"

namespace ff {

void StartPlayerNameScreen::OnActivated() {
    using Self = StartPlayerNameScreen;
    CEventManager::ListenWhileActive(this, &Self::OnCloseOfflineReportScreen);
    CEventManager::ListenWhileActive(this, &Self::OnNameMayHaveChanged<CEventPlayer_GameDataFinishLoaded>);
    CEventManager::ListenWhileActive(this, &Self::OnNameMayHaveChanged<CFabEvent_FinishPlayfabDataLoading>);
    CEventManager::ListenWhileActive(this, &Self::OnNameMayHaveChanged<CFabEvent_UpdateDisplayNameStatus>);
}

void StartPlayerNameScreen::OnFirstFrame() {
    UpdateStoreName();
}

void StartPlayerNameScreen::OnFrame() {
    // Repeated each frame because other code, such as the menu's `Init` when data arrives, can
    // turn dragging back on while this screen is open.
    if (m_IsScreenOpen)
        GameInstance::m_CanDragMainMenuSlider = false;
}

void StartPlayerNameScreen::OnCloseOfflineReportScreen(const CEventPlayer_OnCloseOfflineReportScreen&) {
    Init(false);
}

void StartPlayerNameScreen::Init(bool isLoginFailed) {
    if (isLoginFailed || !CPlayerData::m_HasFinishedTutorial)
        return;
    if (IsValidShopName(CPlayerData::PlayerName())) {
        UpdateStoreName();
        // The name may have become valid by now, so the group is made to agree with the flag
        // instead of being opened.
        m_ScreenGroup->SetActive(m_IsScreenOpen);
    } else if (Application::m_DeviceKind != EDeviceKind::Android || PlayFabLogin::PlayerLoginIsValid()) {
        OpenScreen();
    }
}

void StartPlayerNameScreen::OpenScreen() {
    if (!GameInstance::m_IsOnline) {
        // Announced although nothing was opened, so that whatever waits for the closing can go on.
        CEventManager::QueueEvent(CEventPlayer_OnCloseRenameShopScreen());
        return;
    }
    m_IsScreenOpen = true;
    UpdateStoreName();
    PlayFabLogin::TestConnectionValid();
    m_ConfirmGroup->SetActive(false);
    m_ScreenGroup->SetActive(true);
    m_Camera->FocusShopEntrance();
}

void StartPlayerNameScreen::CloseScreen() {
    if (!IsValidShopName(CPlayerData::PlayerName())) {
        // The screen stays open with the proposed name, and the player has to confirm again.
        m_RenameUI->GenerateRandomName();
        return;
    }
    // Cleared along with giving dragging back, or the next `OnFrame` would take it away again.
    m_IsScreenOpen = false;
    GameInstance::m_CanDragMainMenuSlider = true;
    CEventManager::QueueEvent(CEventPlayer_OnCloseRenameShopScreen());
    m_ScreenGroup->SetActive(false);
    UpdateStoreName();
    for (const Handle<Label>& label : m_NameTextUpdateList)
        label->SetText(CPlayerData::PlayerName());
}

void StartPlayerNameScreen::UpdateStoreName() {
    m_ShopNameText->SetText(ShownShopName());
    const std::string& name = CPlayerData::PlayerName();
    // An invalid name is announced as a random one, since that is what a yes leads to in
    // `CloseScreen`.
    m_ConfirmName->SetText(IsValidShopName(name) ? Text(name) : Tr("A random name"));
}

void StartPlayerNameScreen::OnPressConfirmName() {
    SoundManager::GenericConfirm();
    // Refreshed before the dialog appears, so that it asks about the name as it stands now.
    UpdateStoreName();
    m_ConfirmGroup->SetActive(true);
}

void StartPlayerNameScreen::OnPressConfirmScreenYes() {
    SoundManager::GenericConfirm();
    m_ConfirmGroup->SetActive(false);
    CloseScreen();
}

void StartPlayerNameScreen::OnPressConfirmScreenNo() {
    SoundManager::GenericCancel();
    m_ConfirmGroup->SetActive(false);
}

} // namespace ff
