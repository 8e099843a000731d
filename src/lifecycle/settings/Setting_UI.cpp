// The sheet itself: its switches, the language, the outside links and the back key.
#include "lifecycle/settings/Setting_UI.h"

#include "backend/login/GameServiceManager.h"
#include "core/events/AppEvents.h"
#include "core/events/ScreenEvents.h"
#include "core/events/ServiceEvents.h"
#include "core/events/ShopEvents.h"
#include "core/links/Links.h"
#include "core/sound/SoundManager.h"
#include "core/state/CPlayerData.h"
#include "lifecycle/manager/CGameManager.h"
#include "lifecycle/naming/ShopName.h"
#include "lifecycle/settings/Languages.h"
#include "platform/Application.h"
#include "platform/text/Localisation.h"
#include "platform/ui/Label.h"
#include "services/notifications/PushNotificationManager.h"
#include "shell/widgets/SliderUI.h"

namespace ff {

void Setting_UI::OnActivated() {
    ModalScreen::OnActivated();
    CEventManager::ListenWhileActive(this, &Setting_UI::CPlayer_OnGameDataFinishLoaded);
    CEventManager::ListenWhileActive(this, &Setting_UI::CPlayer_OnGameServiceLoginSuccess);
    CEventManager::ListenWhileActive(this, &Setting_UI::CPlayer_OnTutorialFinished);
    CEventManager::ListenWhileActive(this, &Setting_UI::ForceCloudSave);
}

void Setting_UI::OnFrame() {
    ModalScreen::OnFrame();
    EvaluateAutosave();
}

// Reads everything again at each opening, since names, volumes and the login can change while the
// sheet is closed.
void Setting_UI::OnOpenScreen() {
    ModalScreen::OnOpenScreen();
    m_NameText->SetText(ShownShopName());
    ShowAccountLine();
    m_VersionText->SetText(Tr("Version") + " " + Application::Version());
    m_CheatButton->SetActive(IsCheatMode());
    EvaluateCheckerVisibility();
    // The player state keeps how much the volume is lowered, so 0 is full volume. A decrease of
    // 0.3 puts the slider at 0.7.
    m_MusicSlider->SetSliderPosByPercent(1 - CPlayerData::m_MusicVolumeDecrease);
    m_SFXSlider->SetSliderPosByPercent(1 - CPlayerData::m_SoundVolumeDecrease);
    if (GameServiceManager::IsAuthenticated())
        OnGameServiceConnected();
    else
        OnGameServiceDisconnected();
}

// Each press closes one layer: the first active one in this order, and the sheet itself only when
// no other is open. While saving or connecting, the key does nothing, so those screens can't be
// dismissed halfway. The report and language screens are tested before that and can still be
// closed. A new sub-screen needs its own branch here, or the key would close the sheet beneath it.
void Setting_UI::OnBackKey() {
    if (m_ReportErrorScreen->IsActive())
        m_ReportErrorScreen->SetActive(false);
    else if (m_LanguageScreen->IsActive())
        CloseLanguageScreen();
    else if (m_SavingScreen->IsActive() || m_ConnectGameServiceLoadingScreen->IsActive())
        return;
    else if (m_AccountScreen->IsActive())
        CloseAccountScreen();
    else if (m_PromptGoogleplayLinkGrp->IsActive())
        ClosePromptConnectGameServiceScreen();
    else if (m_PromptUnlinkGameServiceGrp->IsActive())
        CloseSignOutScreen();
    else if (m_DeleteAccountScreen->IsActive() || m_DeleteAccountCancelScreen->IsActive())
        CloseDeleteAccountScreen();
    else if (m_DeleteAccountConfimedScreen->IsActive() || m_DeleteAccountCancelConfimedScreen->IsActive())
        OnPressCloseDeleteConfirmScreen(false);
    else if (m_CheatScreenGroup->IsActive())
        OnPressCloseCheatScreen();
    else
        CloseScreen();
}

// ---- Switches and sliders

void Setting_UI::EvaluateCheckerVisibility() {
    // Checked at full volume only; a slider left at 0.9 counts as unchecked, which matches what a
    // press on the switch then does.
    m_MusicButtonChecker->SetActive(CPlayerData::m_MusicVolumeDecrease == 0);
    m_SFXButtonChecker->SetActive(CPlayerData::m_SoundVolumeDecrease == 0);
    m_NotificationButtonChecker->SetActive(CPlayerData::m_EnablePushNotification);
    m_OffsetTopUIChecker->SetActive(CPlayerData::m_EnableTopUIOffset);
}

void Setting_UI::OnPressMusicButton() {
    ToggleVolume(CPlayerData::m_MusicVolumeDecrease, *m_MusicButtonChecker, *m_MusicSlider);
}

void Setting_UI::OnPressSFXButton() {
    ToggleVolume(CPlayerData::m_SoundVolumeDecrease, *m_SFXButtonChecker, *m_SFXSlider);
}

/// Full volume goes to silence, and anything less to full volume.
void Setting_UI::ToggleVolume(float& decrease, SceneObject& checker, SliderUI& slider) {
    SoundManager::GenericConfirm();
    // From a decrease of 0.3 the first press gives 0 and the second gives 1, so silencing a
    // lowered volume takes two presses.
    decrease = decrease == 0 ? 1 : 0;
    checker.SetActive(decrease == 0);
    slider.SetSliderPosByPercent(1 - decrease);
    // Takes no value, so the new decrease has to be stored before this call.
    SoundManager::Instance()->EvaluateSoundVolume();
}

void Setting_UI::OnPressNotificationButton() {
    SoundManager::GenericConfirm();
    CPlayerData::m_EnablePushNotification = !CPlayerData::m_EnablePushNotification;
    m_NotificationButtonChecker->SetActive(CPlayerData::m_EnablePushNotification);
    // Registration is needed only when switching on. Switching off changes just the stored flag
    // here.
    if (CPlayerData::m_EnablePushNotification)
        PushNotificationManager::RegisterNotification();
}

void Setting_UI::OnPressOffsetTopUIButton() {
    SoundManager::GenericConfirm();
    CPlayerData::m_EnableTopUIOffset = !CPlayerData::m_EnableTopUIOffset;
    m_OffsetTopUIChecker->SetActive(CPlayerData::m_EnableTopUIOffset);
}

void Setting_UI::UpdatePercentMusicVolume(float percent) {
    // The reverse of what opening the sheet does: a slider at 0.7 is stored as 0.3. `percent` is a
    // share from 0 to 1, not a number up to 100.
    CPlayerData::m_MusicVolumeDecrease = 1 - percent;
    SoundManager::Instance()->EvaluateSoundVolume();
}

void Setting_UI::UpdatePercentSFXVolume(float percent) {
    CPlayerData::m_SoundVolumeDecrease = 1 - percent;
    SoundManager::Instance()->EvaluateSoundVolume();
}

// ---- Language

void Setting_UI::OnPressLanguage() {
    SoundManager::GenericConfirm();
    // Done before the list is shown, so that it doesn't appear with an old mark.
    MarkCurrentLanguage();
    m_LanguageScreen->SetActive(true);
}

void Setting_UI::CloseLanguageScreen() {
    SoundManager::GenericCancel();
    m_LanguageScreen->SetActive(false);
}

void Setting_UI::OnPressLanguageSelect(std::string_view language) {
    SoundManager::GenericConfirm();
    // The buttons pass the table's `name`, not the code: "ChineseS" selects "zh-CN". A name that
    // isn't in the table leaves the language as it is, though the marks are still redone and the
    // event is still sent. Renaming an entry means changing its button too.
    for (const Language& known : kLanguages)
        if (known.name == language)
            Localisation::SetLanguage(known.code);
    MarkCurrentLanguage();
    // Queued after the language is set, so listeners that refresh their texts find the new one.
    CEventManager::QueueEvent(CEventPlayer_OnLanguageChanged());
}

void Setting_UI::MarkCurrentLanguage() {
    // The marks are matched to `kLanguages` by position, so the list must keep the table's order:
    // index 8 is "zh-CN". Fewer marks than languages is fine, but one more than the table's 15
    // entries makes `at` throw. If the current code isn't in the table, no mark is shown.
    for (int i = 0; i < m_LanguageCheckerList.Count(); ++i)
        m_LanguageCheckerList[i]->SetActive(kLanguages.at(i).code == Localisation::Language());
}

Routine Setting_UI::DelaySetToArabic() {
    co_await Wait(1);
    // Unlike a choice from the list, this moves no mark and queues no change event.
    Localisation::SetLanguage("ar");
}

// ---- Outside links

void Setting_UI::GoToPrivacyPolicy() {
    // The argument is a key, as in the other link buttons, so the address itself isn't kept here.
    OpenPage("links.privacy");
}

void Setting_UI::GoToTermsCondition() {
    OpenPage("links.terms");
}

void Setting_UI::OnPressDiscordButton() {
    OpenPage("links.chatInvite");
}

void Setting_UI::OnPressRateButton() {
    CGameManager::Instance()->GoToStoreLink();
}

void Setting_UI::OnPressMoreGamesButton() {
    // On iOS, and in cheat mode on any device, the press does nothing.
    if (!IsCheatMode() && Application::m_DeviceKind != EDeviceKind::Ios)
        OpenPage("links.otherTitle");
}

} // namespace ff
