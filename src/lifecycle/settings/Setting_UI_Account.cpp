// The player's account: its link to the device's game services, and its deletion.
#include "backend/calls/AwaitAnswer.h"
#include "backend/calls/Requests.h"
#include "backend/cloudsave/PlayFabSaveData.h"
#include "backend/login/GameServiceManager.h"
#include "backend/login/PlayFabLogin.h"
#include "core/events/AccountEvents.h"
#include "core/sound/SoundManager.h"
#include "core/state/CPlayerData.h"
#include "lifecycle/naming/ShopName.h"
#include "lifecycle/settings/Setting_UI.h"
#include "platform/Application.h"
#include "platform/Service.h"
#include "platform/backend/GameServices.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace ff {

// ---- Game services

void Setting_UI::OpenPromptConnectGameServiceScreen() {
    SoundManager::GenericMenuOpen();
    (GameServiceManager::IsAuthenticated() ? m_PromptUnlinkGameServiceGrp : m_PromptGoogleplayLinkGrp)->SetActive(true);
}

void Setting_UI::ClosePromptConnectGameServiceScreen() {
    // The unlink prompt is left as it is here. CloseSignOutScreen is what hides that one.
    SoundManager::GenericMenuClose();
    m_PromptGoogleplayLinkGrp->SetActive(false);
}

void Setting_UI::OnPressGameServiceConnect() {
    // Without a backend login, or where there are no game services, no answer ever comes.
    constexpr float kPatienceSeconds = 8;
    SoundManager::GenericConfirm();
    GameServiceManager::ConnectGameService();
    // The question goes before the loading screen comes up, so connect can't be pressed again from
    // it while the attempt runs.
    m_PromptGoogleplayLinkGrp->SetActive(false);
    m_ConnectGameServiceLoadingScreen->SetActive(true);
    CEventManager::AddListener(this, &Setting_UI::GameServiceLinkingCallback);
    // Giving up only takes the loading screen away. The listener stays, so an answer that comes
    // after the 8 seconds still hides the load buttons if the link succeeded.
    m_GiveUpLinking = After(kPatienceSeconds, [this] { m_ConnectGameServiceLoadingScreen->SetActive(false); });
}

void Setting_UI::GameServiceLinkingCallback(const CFabEvent_LinkGameServiceCallback& event) {
    CEventManager::RemoveListener(this, &Setting_UI::GameServiceLinkingCallback);
    // If the timer ran on, a second attempt within the 8 seconds could lose its loading screen to
    // the timer of the first.
    Stop(m_GiveUpLinking);
    m_ConnectGameServiceLoadingScreen->SetActive(false);
    // After a failure the player is simply back on the sheet, since the prompt was closed at the
    // press. The load buttons keep their state, and no notice is shown.
    if (event.m_IsSuccess)
        SetAllActive(m_LoadGameBtnList, false);
}

void Setting_UI::OnPressOpenUnlinkGameServicePrompt() {
    SoundManager::GenericMenuOpen();
    m_PromptUnlinkGameServiceGrp->SetActive(true);
}

void Setting_UI::CloseSignOutScreen() {
    SoundManager::GenericConfirm();
    m_PromptUnlinkGameServiceGrp->SetActive(false);
}

void Setting_UI::OnPressGameServiceSignOut() {
    CloseSignOutScreen();
    // The sign-out has to come before OnGameServiceDisconnected, which writes the account line
    // from whatever the game services report at that moment. The other way round, the line would
    // still name the old profile.
    GameServiceManager::SignOut(true);
    OnGameServiceDisconnected();
}

void Setting_UI::CPlayer_OnGameServiceLoginSuccess(const CEventPlayer_OnGameServiceLoginSuccess&) {
    OnGameServiceConnected();
}

void Setting_UI::OnGameServiceConnected() {
    // The line is read afresh from the game services rather than taken from the event, so it can
    // be called at any time.
    ShowAccountLine();
    m_GooglePlayConnectedImage->m_Color.a = 1;
    SetAllActive(m_LoadGameBtnList, false);
}

void Setting_UI::OnGameServiceDisconnected() {
    ShowAccountLine();
    m_GooglePlayConnectedImage->m_Color.a = 0.5f;
}

// ---- The account

namespace {

/// The profile that the account is signed in to, if any.
Text SignInLine() {
    // There may be no game services at all, so the pointer is checked before use. No service, no
    // sign-in and an empty player id all end in the same text, "This device only".
    const GameServices* services = Service<GameServices>::Find();
    const std::string profile = services && services->IsAuthenticated() ? services->LocalPlayerId() : std::string();
    return profile.empty() ? Tr("This device only") : Tr("Signed in as XXX").With("XXX", profile);
}

} // namespace

void Setting_UI::ShowAccountLine() {
    m_AccountLineText->SetText(SignInLine());
}

void Setting_UI::OnPressAccount() {
    SoundManager::GenericMenuOpen();
    ShowAccount();
    m_AccountScreen->SetActive(true);
}

void Setting_UI::CloseAccountScreen() {
    SoundManager::GenericMenuClose();
    m_AccountScreen->SetActive(false);
}

// The four texts are filled at once from local state. The button for the shop kept aside depends
// on an answer, so it starts hidden and may appear later, while the panel is already open.
void Setting_UI::ShowAccount() {
    m_AccountShopText->SetText(ShownShopName());
    m_AccountPlayerText->SetText(PlayFabLogin::PlayerLoginIsValid() ? Text(PlayFabLogin::m_PlayerPlayFabID)
                                                                    : Tr("Not connected"));
    m_AccountSignInText->SetText(SignInLine());
    const std::string server = BackendServerAddress();
    m_AccountServerText->SetText(server.empty() ? Tr("None: the shop plays on this device alone") : Text(server));
    // Asked each time the panel opens: a shop set aside on another device, or one more than 30 days old, changes it.
    m_TakeBackButton->SetActive(false);
    PlayFabSaveData::ReadShopAside(Guarded(this, [this](const std::optional<cloud::ShopSummary>& aside) {
        // No shop aside means that the button stays hidden, as it was set before the request.
        if (!aside)
            return;
        // The labels are filled before the button appears, because OnPressTakeBackShop only shows
        // its screen and relies on the summary being there already.
        m_AsideShopLabels.Show(*aside);
        m_TakeBackButton->SetActive(true);
    }));
}

// ---- The shop kept aside

void Setting_UI::OnPressTakeBackShop() {
    SoundManager::GenericMenuOpen();
    m_TakeBackScreen->SetActive(true);
}

void Setting_UI::CloseTakeBackScreen() {
    SoundManager::GenericMenuClose();
    m_TakeBackScreen->SetActive(false);
    // The question and the failure notice share this way out, so both are hidden whichever of them
    // was open.
    m_TakeBackFailedScreen->SetActive(false);
}

void Setting_UI::OnPressConfirmTakeBack() {
    SoundManager::GenericConfirm();
    // The question makes way for the waiting screen before the request is sent, so its button
    // can't send a second one.
    m_TakeBackScreen->SetActive(false);
    m_TakeBackWaitScreen->SetActive(true);
    // On success the game restarts with the shop taken back, and this screen goes with the scene.
    PlayFabSaveData::TakeBackShopAside(Guarded(this, [this] {
        m_TakeBackWaitScreen->SetActive(false);
        m_TakeBackFailedScreen->SetActive(true);
    }));
}

// ---- Deletion

void Setting_UI::OnPressDeleteAccount() {
    SoundManager::GenericConfirm();
    // Exactly one of the two questions opens. While a deletion is pending, the player is offered
    // only to cancel it, and otherwise only to ask for it.
    m_DeleteAccountScreen->SetActive(!CPlayerData::m_IsDeletingAccount);
    m_DeleteAccountCancelScreen->SetActive(CPlayerData::m_IsDeletingAccount);
    m_DeleteAccountConfimedScreen->SetActive(false);
}

void Setting_UI::CloseDeleteAccountScreen() {
    SoundManager::GenericCancel();
    HideDeleteQuestions();
}

void Setting_UI::OnPressConfirmDeleteAccount() {
    RequestDeletion(false);
}

void Setting_UI::OnPressCancelDeleteAccount() {
    RequestDeletion(true);
}

void Setting_UI::RequestDeletion(bool isCancelDelete) {
    SoundManager::GenericConfirm();
    // Until the answer arrives nothing else changes: the question stays open and
    // m_IsDeletingAccount keeps its value. DeleteAccountCallback does the rest.
    AwaitAnswer(PlayFabLogin::Server_MarkDeletion(isCancelDelete), this, &Setting_UI::DeleteAccountCallback);
}

void Setting_UI::DeleteAccountCallback(const CFabEvent_Server_DeleteAccountCallback& event) {
    // The answer says which request it belongs to. After a deletion request m_IsCancelDelete is
    // false, so the flag becomes true, the deletion notice shows, and the next
    // OnPressDeleteAccount opens the cancel question instead.
    CPlayerData::m_IsDeletingAccount = !event.m_IsCancelDelete;
    HideDeleteQuestions();
    (event.m_IsCancelDelete ? m_DeleteAccountCancelConfimedScreen : m_DeleteAccountConfimedScreen)->SetActive(true);
}

void Setting_UI::OnPressCloseDeleteConfirmScreen(bool quitGame) {
    // This also plays the cancel sound and hides the questions, so only the two notices are left
    // to hide here.
    CloseDeleteAccountScreen();
    m_DeleteAccountConfimedScreen->SetActive(false);
    m_DeleteAccountCancelConfimedScreen->SetActive(false);
    if (quitGame)
        Application::Quit();
}

void Setting_UI::HideDeleteQuestions() {
    m_DeleteAccountScreen->SetActive(false);
    m_DeleteAccountCancelScreen->SetActive(false);
}

} // namespace ff
