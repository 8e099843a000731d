#include "lifecycle/loading/LoadingScreen.h"

#include <utility>

#include "backend/calls/Requests.h"
#include "backend/cloudsave/PlayFabSaveData.h"
#include "backend/login/PlayFabLogin.h"
#include "core/events/AppEvents.h"
#include "core/events/ServiceEvents.h"
#include "core/links/Links.h"
#include "core/state/CPlayerData.h"
#include "core/state/GameInstance.h"
#include "lifecycle/manager/CGameManager.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/Numeric.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/animation/Animation.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "services/analytics/CorvelAnalytic.h"
#include "shell/input/TouchManager.h"

namespace ff {

namespace {

constexpr float kMobileTimeLimit = 300;
constexpr float kSecondsLessPerRestart = 12;
constexpr float kLastResortTimeLimit = 3;

constexpr float kFadeSeconds = 1;
constexpr float kBarGlideRate = 5;
constexpr float kFull = 0.999f;

// The fake advance works only between these two fills.
constexpr float kFakeFloor = 0.2f;
constexpr float kFakeCeiling = 0.95f;
constexpr float kFakeRate = 0.2f;

} // namespace

float LoadingScreen::TimeLimit(float sceneLimit, bool waitsAsAnApp, int restarts) {
    const float limit =
        (waitsAsAnApp ? kMobileTimeLimit : sceneLimit) - kSecondsLessPerRestart * static_cast<float>(restarts);
    return limit > 0 ? limit : kLastResortTimeLimit;
}

Text LoadingScreen::NoticeOf(ELocalStore store) {
    switch (store) {
    case ELocalStore::Sound: break;
    case ELocalStore::Replaced:
        return Tr("The account data on this device was damaged, so it has been set aside. A new account goes on with "
                  "the gems of your save.");
    case ELocalStore::Unusable:
        return Tr("The account data on this device can't be opened, so you play offline. Purchases and rewards wait "
                  "until it can be.");
    }
    return {};
}

void LoadingScreen::OnActivated() {
    CEventManager::ListenWhileActive(this, &LoadingScreen::OnFinishPlayfabDataLoading);
    CEventManager::ListenWhileActive(this, &LoadingScreen::OnLoadAdComplete);
    CEventManager::ListenWhileActive(this, &LoadingScreen::OnChangeScene);
    CEventManager::ListenWhileActive(this, &LoadingScreen::OnGameVersionNotLatest);
}

void LoadingScreen::OnFirstFrame() {
    TouchManager::Instance()->m_IsEnabled = false;
    CPlayerData::m_CurrentLevelName = ELevelName::Start;
    m_ScreenGrp->SetActive(true);
    // A page in a browser is not left covered for minutes: once it has restarted for the lost connection, it opens
    // the shop offline as soon as a desktop does.
    const bool waitsAsAnApp = Application::IsMobile() && !Application::m_IsPage;
    m_MaxWaitTime = TimeLimit(m_MaxWaitTime, waitsAsAnApp, GameInstance::m_NoInternetResetCountTotal);
}

void LoadingScreen::OnFrame() {
    if (!GameInstance::m_CanStartLoadingScreen || m_DisabledScreen)
        return;
    // Another device plays the shop: nothing loads until the player chooses to play here, however long that takes.
    if (PlayFabLogin::PlayerLoginIsValid() && !PlayFabLogin::HoldsPlayLease())
        return;
    if (m_SkipLoading) {
        HideLoadingScreen();
        return;
    }

    // The player chooses which shop to keep: the backend is there, and the shop opens once the choice is made.
    if (PlayFabSaveData::IsAskingWhichShop())
        return;
    m_Timer += Time::Delta();
    EvaluateNotice();
    if (m_Timer >= m_MaxWaitTime) {
        CorvelAnalytic::LoadingFailed(RoundToInt(100 * m_CurrentFillAmount));
        Log::Warning("Loading problem");
        // The shop opens without the backend, which is to have its copy once it answers.
        PlayFabSaveData::m_CopyWaits = true;
        HideLoadingScreen();
        return;
    }

    m_TargetFillAmount = static_cast<float>(PlayFabLogin::m_LoadingSuccessCount) /
                         static_cast<float>(PlayFabLogin::m_LoadingSuccessMaxCount);
    m_CurrentFillAmount = Lerp(m_CurrentFillAmount, m_TargetFillAmount, Time::Delta() * kBarGlideRate);
    ShowProgress(m_CurrentFillAmount + m_FakeBufferFillAmount);
    EvaluateFakePercent();
    if (m_FinishLoading && m_CurrentFillAmount >= kFull && m_Timer >= m_MinWaitTime)
        HideLoadingScreen();
}

void LoadingScreen::EvaluateNotice() {
    // The banner says why, and the login is tried again while the shop is played.
    if (IsBackendShortOfRoom() && !m_FinishLoading)
        m_MaxWaitTime = std::min(m_MaxWaitTime, m_Timer + kSecondsToReadNotice);
    const ELocalStore store = LocalBackendStore();
    if (store == m_ShownStore)
        return;
    m_ShownStore = store;
    m_Notice->SetActive(store != ELocalStore::Sound);
    if (store == ELocalStore::Sound)
        return;
    m_NoticeText->SetText(NoticeOf(store));
    m_MinWaitTime = std::max(m_MinWaitTime, kSecondsToReadNotice);
    // No answer will come, so there is nothing to wait for but the player.
    if (store == ELocalStore::Unusable)
        m_MaxWaitTime = std::min(m_MaxWaitTime, m_Timer + kSecondsToReadNotice);
}

void LoadingScreen::ShowProgress(float fill) {
    m_LoadingBar->m_FillAmount = Clamp01(fill);
    m_LoadingPercentText->SetText(Text::Number(RoundToInt(m_LoadingBar->m_FillAmount * 100)) + "%");
}

void LoadingScreen::EvaluateFakePercent() {
    m_FakeBufferTimer = m_CurrentFillAmount == m_LastFillAmount ? m_FakeBufferTimer + Time::Delta() : 0;
    m_LastFillAmount = m_CurrentFillAmount;

    if (m_FakeBufferTimer > m_FakeBufferTime) {
        m_FakeBufferTime = Random::Range(0.01f, 2.0f);
        m_FakeBufferTimer = 0;
        if (m_TargetFillAmount > kFakeFloor && m_CurrentFillAmount + m_FakeBufferFillAmount < kFakeCeiling)
            m_FakeBufferFillAmount += Time::Delta() * kFakeRate;
    }
    if (m_FakeBufferFillAmount > 0 && m_LoadingBar->m_FillAmount > kFakeCeiling)
        m_FakeBufferFillAmount -= m_LoadingBar->m_FillAmount - kFakeCeiling;
}

void LoadingScreen::HideLoadingScreen() {
    TouchManager::Instance()->m_IsEnabled = true;
    ShowProgress(1);
    m_DisabledScreen = true;
    m_ScreenAnim->Play(kFadeOut);
    m_DelayHide = Start(DelayHide(kFadeSeconds));
}

Routine LoadingScreen::DelayHide(float delayTime) {
    co_await Wait(delayTime);
    CorvelAnalytic::LogLoadingWaitTime(m_Timer);
    CEventManager::QueueEvent(CEventPlayer_FinishHideLoadingScreen());
    m_ScreenGrp->SetActive(false);
}

void LoadingScreen::OnFinishPlayfabDataLoading(const CFabEvent_FinishPlayfabDataLoading&) {
    m_Timer = 0;
    m_FinishLoading = true;
    const char* cheatMark = CGameManager::Instance()->IsCheatMode() ? "CT" : "";
    m_PlayerIDText->SetText("#" + PlayFabLogin::m_PlayerPlayFabID + cheatMark);
}

void LoadingScreen::OnLoadAdComplete(const CEventPlayer_LoadAdComplete&) {
    m_FinishLoading = true;
    PlayFabLogin::m_LoadingSuccessCount = PlayFabLogin::m_LoadingSuccessMaxCount;
}

void LoadingScreen::OnChangeScene(const CEventPlayer_ChangeScene&) {
    // A cover that is still up stays as it is: fading it in would show the shop for a moment.
    if (m_DelayHide == RoutineId::None)
        return;
    Stop(std::exchange(m_DelayHide, RoutineId::None));
    m_ScreenGrp->SetActive(true);
    m_ScreenAnim->Play(kFadeIn);
}

void LoadingScreen::OnGameVersionNotLatest(const CEventUI_GameVersionNotLatest& event) {
    m_DisabledScreen = true;
    m_CurrentVersionText->SetText(fmt::format("{}", event.m_CurrentVersion));
    m_LatestVersionText->SetText(event.m_LatestVersionString);
    m_GetLatestVersionScreen->SetActive(true);
}

void LoadingScreen::OnPressGoStorePage() {
    CGameManager::Instance()->GoToStoreLink();
    Application::Quit();
}

void LoadingScreen::OnPressGoDiscord() {
    OpenPage("links.chatInvite");
    Application::Quit();
}

} // namespace ff
