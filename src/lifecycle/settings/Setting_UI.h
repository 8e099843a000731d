// The settings sheet and the panels behind it. It also runs the autosave, and carries the developer panel. Each topic
// has a source file of its own.
#pragma once

#include "lifecycle/account/KeepShopPrompt.h"
#include "platform/scene/SceneObject.h"
#include "shell/screens/ModalScreen.h"

#include <string_view>

namespace ff {

class Image;
class Label;
class SliderUI;
enum class ESaveResult;
struct CEventPlayer_ForceCloudSave;
struct CEventPlayer_GameDataFinishLoaded;
struct CEventPlayer_OnGameServiceLoginSuccess;
struct CEventPlayer_TutorialFinished;
struct CEventPlayer_WaitForKeyboardInput;
struct CFabEvent_LinkGameServiceCallback;
struct CFabEvent_Server_DeleteAccountCallback;

/// The days without a full save after which one follows the launch at once. Older accounts may go longer.
int DaysBeforeEarlyAutosave(int playerAge);

class Setting_UI : public ModalScreen {
public:
    // ---- Switches and sliders

    void EvaluateCheckerVisibility();
    void OnPressMusicButton();
    void OnPressSFXButton();
    void OnPressNotificationButton();
    void OnPressOffsetTopUIButton();
    /// From 0 to 1.
    void UpdatePercentMusicVolume(float percent);
    void UpdatePercentSFXVolume(float percent);

    Handle<Label> m_NameText, m_VersionText;
    Handle<SceneObject> m_MusicButtonChecker, m_SFXButtonChecker, m_NotificationButtonChecker, m_OffsetTopUIChecker;
    Handle<SliderUI> m_MusicSlider, m_SFXSlider;

    // ---- Language

    void OnPressLanguage();
    void CloseLanguageScreen();
    /// By the name in `kLanguages`.
    void OnPressLanguageSelect(std::string_view language);
    Routine DelaySetToArabic();

    Handle<SceneObject> m_LanguageScreen;
    /// Marks the current one, in the order of `kLanguages`.
    ObjectList m_LanguageCheckerList;

    // ---- Outside links

    void GoToPrivacyPolicy();
    void GoToTermsCondition();
    void OnPressDiscordButton();
    void OnPressRateButton();
    void OnPressMoreGamesButton();
    /// The game has no such group.
    void GoToFacebookGroup() {}

    /// Another component's panel, which opens over this sheet and so takes the back key first.
    Handle<SceneObject> m_ReportErrorScreen;

    // ---- Saving

    /// To the file and to the cloud. The overlay tells how it went, and then goes by itself.
    void OnPressSaveGame();
    void OnPressBackgroundSaveGame();
    /// The cloud's copy loads by itself at a login, so there is nothing to do.
    void OnPressLoadGame() {}
    void OnPressCloseCloudSavePromptBar();
    Routine GoMainScreenLevelDelayed();

    Handle<SceneObject> m_SavingScreen;
    Handle<Label> m_SavingText;
    /// The autosave waits while it shows.
    Handle<SceneObject> m_CloudSavePromptBar;

    // ---- Game services

    void OpenPromptConnectGameServiceScreen();
    void ClosePromptConnectGameServiceScreen();
    void OnPressGameServiceConnect();
    void OnPressOpenUnlinkGameServicePrompt();
    void CloseSignOutScreen();
    void OnPressGameServiceSignOut();
    void OnGameServiceConnected();
    void OnGameServiceDisconnected();

    /// Faded while not linked.
    Handle<Image> m_GooglePlayConnectedImage;
    Handle<SceneObject> m_PromptGoogleplayLinkGrp, m_PromptUnlinkGameServiceGrp, m_ConnectGameServiceLoadingScreen;
    /// Hidden once game services are linked.
    ObjectList m_LoadGameBtnList;

    // ---- The account that the game plays: its shop, its player id, how it signs in, and where it is kept

    void OnPressAccount();
    void CloseAccountScreen();
    /// What the account's panel shows, as it is now.
    void ShowAccount();
    void ShowAccountLine();

    Handle<SceneObject> m_AccountScreen;
    /// On the sheet itself, under the shop's name: how the account signs in.
    Handle<Label> m_AccountLineText;
    Handle<Label> m_AccountShopText, m_AccountPlayerText, m_AccountSignInText, m_AccountServerText;

    // ---- The shop that the account keeps aside, after another device's took its place

    void OnPressTakeBackShop();
    void CloseTakeBackScreen();
    void OnPressConfirmTakeBack();

    /// In the account's panel, while the backend keeps a shop aside.
    Handle<SceneObject> m_TakeBackButton;
    Handle<SceneObject> m_TakeBackScreen, m_TakeBackWaitScreen, m_TakeBackFailedScreen;
    ShopSummaryLabels m_AsideShopLabels;

    // ---- Account deletion

    void OnPressDeleteAccount();
    void CloseDeleteAccountScreen();
    void OnPressConfirmDeleteAccount();
    void OnPressCancelDeleteAccount();
    void OnPressCloseDeleteConfirmScreen(bool quitGame);

    /// The two questions, and the notices that follow them.
    Handle<SceneObject> m_DeleteAccountScreen, m_DeleteAccountCancelScreen;
    Handle<SceneObject> m_DeleteAccountConfimedScreen, m_DeleteAccountCancelConfimedScreen;

    // ---- The developer panel. Outside the cheat mode, nothing but closing it has any effect.

    static bool IsCheatMode();
    void OnPressCheatUnlockCard();
    /// 0 to 3: a hundred million, billion, trillion or quadrillion.
    void OnPressCheatGetMoney(int index);
    void OnPressCheatGetFame();
    void OnPressCheatUnlockAllShelf();
    void OnPressCheatUpgradeShelf();
    void OnPressCheatUpgradeShopAll();
    void OnPressCheatUpgradeDestinyAll();
    void OnPressCheatGetAllAncientArtifact();
    void OnPressCheatDestinyReset() { OnPressCheatResetShop(false); }
    /// A reborn without its ceremony.
    void OnPressCheatResetShop(bool resetTutorial);
    void OnPressChangeShopName();
    void OnPressCloseCheatScreen();

    Handle<SceneObject> m_CheatScreenGroup;
    /// Leads to it, and is shown in the cheat mode only.
    Handle<SceneObject> m_CheatButton;

private:
    void OnActivated() override;
    void OnFrame() override;
    void OnOpenScreen() override;
    void OnBackKey() override;

    void CPlayer_OnGameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded& event);
    void CPlayer_OnGameServiceLoginSuccess(const CEventPlayer_OnGameServiceLoginSuccess& event);
    void CPlayer_OnTutorialFinished(const CEventPlayer_TutorialFinished& event);
    void CPlayer_OnWaitForKeyboardInput(const CEventPlayer_WaitForKeyboardInput& event);
    void ForceCloudSave(const CEventPlayer_ForceCloudSave& event);
    void GameServiceLinkingCallback(const CFabEvent_LinkGameServiceCallback& event);
    void DeleteAccountCallback(const CFabEvent_Server_DeleteAccountCallback& event);

    void ToggleVolume(float& decrease, SceneObject& checker, SliderUI& slider);
    void MarkCurrentLanguage();
    void EvaluateAutosave();
    void ShowSaveResult(ESaveResult result);
    void RequestDeletion(bool isCancelDelete);
    void HideDeleteQuestions();

    /// Seconds counted towards the next autosave.
    float m_CloudPromptTimer = 0;
    RoutineId m_HideSavingScreen{};
    RoutineId m_GiveUpLinking{};
};

} // namespace ff
