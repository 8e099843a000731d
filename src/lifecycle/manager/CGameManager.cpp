// The manager's life: start-up, the clocks, pause and resume, and the scene reload.

#include "lifecycle/manager/CGameManager.h"

#include "backend/login/PlayFabLogin.h"
#include "core/events/AppEvents.h"
#include "core/events/SocialEvents.h"
#include "core/links/Links.h"
#include "core/numbers/DurationParts.h"
#include "core/state/CPlayerData.h"
#include "core/state/GameInstance.h"
#include "platform/Application.h"
#include "platform/Compat.h"
#include "platform/Log.h"
#include "platform/Numeric.h"
#include "platform/Service.h"
#include "platform/data/Settings.h"
#include "platform/device/Gallery.h"
#include "platform/input/Input.h"
#include "platform/storage/Preferences.h"
#include "services/adverts/AdManager.h"
#include "services/analytics/CorvelAnalytic.h"
#include "services/notifications/PushNotificationManager.h"
#include "shopfloor/hub/ShopGameMode.h"

#include <charconv>

namespace ff {
namespace {

constexpr float kSceneSettleSeconds = 0.5f;
constexpr float kSecondsBeforeReload = 1;
constexpr float kSecondsBeforeFrameRate = 1;
constexpr int kFrameRate = 60;
// Resume books only an absence longer than this: 60 seconds away or less adds nothing, 61 is
// booked whole.
constexpr double kShortestTimeAway = 60;

/// From the end of offline earning to the second and the third notification.
constexpr std::int64_t kSecondReminderSeconds = 6 * kSecondsPerHour;
constexpr std::int64_t kThirdReminderSeconds = kSecondsPerDay;

void SaveScreenshot(int scale) {
    // Where no ScreenCapture service is found, the key press does nothing.
    if (ScreenCapture* screen = Service<ScreenCapture>::Find())
        Service<Gallery>::Get().SaveScreenshot(screen->Capture(scale));
}

// Gives no value for text that doesn't start with a number, or for "inf" and "nan", which parse
// but would spoil each later sum. The caller then keeps the running total.
std::optional<double> StoredTotalTime() {
    const std::string text = Preferences::GetString(CGameManager::kTotalTimePassedKey);
    double seconds = 0;
    const bool isNumber = FromChars(text.data(), text.data() + text.size(), seconds).ec == std::errc();
    return isNumber && std::isfinite(seconds) ? std::optional(seconds) : std::nullopt;
}

} // namespace

// The first manager survives and loads the save. A later one only tells the survivor, which
// Instance() returns, that a new scene is there.
void CGameManager::OnCreated() {
    if (KeepFirstInstance()) {
        StartLoading();
        ResetLastPauseTime();
    } else {
        // A second manager appears exactly when the scene has been built again.
        Instance()->OnLevelFinishedLoading();
    }
}

void CGameManager::OnActivated() {
    CEventManager::ListenWhileActive(this, &CGameManager::CPlayer_OnChangeScene);
    CEventManager::ListenWhileActive(this, &CGameManager::CPlayer_OnEvaluateTimePassed);
    CEventManager::ListenWhileActive(this, &CGameManager::OnGetPlayerTagsSuccess);
}

void CGameManager::OnFirstFrame() {
    Init();
    m_IsMobile = Application::IsMobile();
}

void CGameManager::Init() {
    Application::m_KeepScreenAwake = true;
    After(kSecondsBeforeFrameRate, [] { Application::m_TargetFrameRate = kFrameRate; });
    // CanChangeScene measures from here, so scene changes and ordinary saves wait until the scene
    // clock has passed half a second.
    m_TotalGameSceneTime = 0;
}

void CGameManager::OnFrame() {
    AdvanceClocks(Time::Delta());
    AdvanceSaveTimers(Time::Delta());
    if (m_EnableScreenshotTaking && Input::KeyWentDown(EKey::Space))
        SaveScreenshot(m_ScreenshotScaling);
}

void CGameManager::AdvanceClocks(float seconds) {
    m_TotalGameSceneTime += seconds;
    m_TotalTimePassed += seconds;
    m_TutorialManagerTimer += seconds;
    m_TutorialSubGrpTimer += seconds;
    // Nothing stops these at zero here: a countdown that has run out goes on below it.
    for (double* countdown : {&m_TimeTillNextDay, &m_TimeTillNextMonth, &m_TimeTillNextSpecialEvent,
                              &m_TimeTillSpecialEventStart, &m_TimeTillSpecialEventEnd})
        *countdown -= seconds;

    // The remainder is carried over, so no play time is lost to rounding: 0.9 plus a frame of 0.3
    // counts one second and leaves 0.2. One frame counts one second at most, and a longer frame's
    // surplus is counted in the frames that follow.
    m_SecondTimer += seconds;
    if (m_SecondTimer >= 1) {
        m_SecondTimer -= 1;
        CPlayerData::m_TotalGameRoundTimeSecond = SaturatingAdd(CPlayerData::m_TotalGameRoundTimeSecond, 1);
    }
    m_MinuteTimer += seconds;
    if (m_MinuteTimer >= kSecondsPerMinute) {
        m_MinuteTimer = 0;
        FadeBoostCount(1);
    }
}

// ---- Leaving and coming back

void CGameManager::OnApplicationPause(bool isPaused) {
    // While an advert is watched, neither half of the pair runs: leaving saves nothing and stamps
    // no time, and coming back books no absence.
    if (AdManager::m_IsWatchingAd)
        return;
    if (isPaused) {
        StartPushNotification();
        SaveBeforeLeaving();
        // Stamped after the save, so that Resume measures from the end of the work done on
        // leaving.
        ResetLastPauseTime();
    } else {
        Resume();
    }
}

void CGameManager::Resume() {
    // Measured before the stamp is renewed, or the absence would come out as nothing. The stamp is
    // renewed and the reminders are cancelled even after a short absence, because each pause
    // schedules them anew.
    const double secondsAway = SecondsBetween(m_LastPauseDateTime, WallClock::Now());
    ResetLastPauseTime();
    ResetPushNotification();
    if (secondsAway <= kShortestTimeAway)
        return;
    // Whole seconds are booked, so 90.7 counts as 90. This comes before the offline earning, so
    // that m_OfflineTimeToEvaluate already holds the absence by then.
    EvaluateTimePassed(TruncateToInt(secondsAway));
    if (CPlayerData::m_HasFinishedTutorial)
        ShopGameMode::Instance()->EvaluateOfflineEarning();
}

void CGameManager::OnApplicationQuit() {
    CorvelAnalytic::FirstSessionPlaytimeTillQuit();
    if (CPlayerData::m_EnablePushNotification)
        StartPushNotification();
    else
        PushNotificationManager::CancelAllPush();
    // Set ahead of the save, which therefore runs with index 0, as it does in OpenCloseGameScreen.
    GameInstance::m_CurrentSceneIndex = 0;
    SaveBeforeLeaving();
}

void CGameManager::CPlayer_OnEvaluateTimePassed(const CFabEvent_EvaluateTimePassed& event) {
    EvaluateTimePassed(event.m_TimePassed);
}

void CGameManager::EvaluateTimePassed(int timePassed) {
    m_LastTimePassed = std::max(timePassed, 0);
    // Builds on the total that the last written save stored, not on the running one: 1000 stored
    // and 90 away make 1090. A negative absence counts as 0 here, so the total never shrinks by
    // it.
    m_TotalTimePassed = StoredTotalTime().value_or(m_TotalTimePassed) + m_LastTimePassed;
    // Until the tutorial is finished the total is held at zero. The preference is cleared as well,
    // or the next call would add to the old number.
    if (!CPlayerData::m_HasFinishedTutorial) {
        Preferences::SetString(kTotalTimePassedKey, "0");
        m_TotalTimePassed = 0;
    }
    // A clock that was set back takes time off these two.
    GameInstance::m_OfflineTimeToEvaluate += timePassed;
    CPlayerData::m_TradeCardNPCTimer += static_cast<float>(timePassed);
}

void CGameManager::ResetLastPauseTime() {
    m_LastPauseDateTime = WallClock::Now();
}

void CGameManager::StartPushNotification() {
    // All three are counted from the moment offline earning ends. If that is 7200 seconds off,
    // they are set for 7200, 28800 and 93600 seconds.
    const std::int64_t earningEnds = TruncateToInt(CPlayerData::GetOffflineTimeMax(true));
    PushNotificationManager::PushNotiNextDay(earningEnds);
    PushNotificationManager::PushNotiNextSeason(earningEnds + kSecondReminderSeconds);
    PushNotificationManager::PushLongTimeOffline(earningEnds + kThirdReminderSeconds);
}

void CGameManager::ResetPushNotification() {
    PushNotificationManager::CancelNextDayPush();
    PushNotificationManager::CancelNextSeasonPush();
    PushNotificationManager::CancelLongTimeOfflinePush();
}

// ---- The scene

bool CGameManager::CanChangeScene() {
    // Saving depends on this too: a save that isn't marked as lasting is skipped until the scene
    // has settled.
    return m_TotalGameSceneTime > kSceneSettleSeconds;
}

void CGameManager::CPlayer_OnChangeScene(const CEventPlayer_ChangeScene&) {
    // A request that comes too early is dropped, not kept for later, so whoever sent it has to ask
    // again.
    if (!CanChangeScene())
        return;
    // Rewards are settled at once, not through the queue, so that the save can include them.
    // SaveGame is not forced here and may skip. When it does run, it starts 0.02 seconds later,
    // well before the reload.
    CEventManager::Instance()->OnNotify(CEventPlayer_SettleRewards());
    SaveGame();
    After(kSecondsBeforeReload, [] {
        GameInstance::m_CanAutoRestock = true;
        GameInstance::m_CanAutoFillShelf = true;
        Scene::Reload();
    });
}

void CGameManager::OnLevelFinishedLoading() {
    // If the first load is still under way, it will make the announcement itself. Afterwards,
    // StartLoading doesn't read the file again: LoadDelay skips that step and just announces the
    // data to the new scene.
    if (m_InitLoaded)
        StartLoading();
}

// The two of GameLife that need the manager itself or the floors above core.
GameLife& GameLife::Current() {
    // Needs a living manager, since the instance is dereferenced unchecked.
    return *CGameManager::Instance();
}

void GameLife::RestartGame() {
    GameInstance::m_CurrentSceneIndex = 0;
    PlayFabLogin::Instance()->RestartGame();
    // Queued, so the reload begins only when the event reaches CPlayer_OnChangeScene, which
    // ignores it in a scene that hasn't settled.
    CEventManager::QueueEvent(CEventPlayer_ChangeScene(ELevelName::Start));
}

void CGameManager::OpenCloseGameScreen() {
    CGameManager& manager = *Instance();
    // The index is put aside and zeroed before the save. Calls must alternate with
    // ExitCloseGameScreen: opening twice in a row would remember 0 and lose the real screen.
    manager.m_LastScreenIndex = std::exchange(GameInstance::m_CurrentSceneIndex, 0);
    manager.m_IsOpenCloseGameScreen = true;
    manager.SaveGameData();
}

void CGameManager::ExitCloseGameScreen() {
    CGameManager& manager = *Instance();
    GameInstance::m_CurrentSceneIndex = manager.m_LastScreenIndex;
    manager.m_IsOpenCloseGameScreen = false;
}

// ---- Odds and ends

void CGameManager::OnGetPlayerTagsSuccess(const CFabEvent_GetPlayerTagsSuccess& event) {
    // An answer about another account than the one now signed in is ignored.
    if (event.m_PlayfabID != PlayFabLogin::m_PlayerPlayFabID)
        return;
    for (const std::string& tag : event.m_Result->tags)
        Log::Info("Player tag : {}", tag);
}

void CGameManager::GoToStoreLink() {
    // Every device kind other than iOS gets the Android page.
    const bool isIos = Application::m_DeviceKind == EDeviceKind::Ios;
    OpenPage(isIos ? "links.storeIos" : "links.storeAndroid");
}

double CGameManager::DateTimeToUnixTimestamp(UtcTime time) {
    // Counts from a default-constructed UtcTime, which must be the Unix epoch for the result to
    // hold. Fractions are kept.
    return SecondsBetween(UtcTime(), time);
}

bool CGameManager::IsCheatMode() const {
    return m_DeveloperModeEnabled && m_SpecialGameMode == Settings::GetText("developer.accessCode");
}

} // namespace ff
