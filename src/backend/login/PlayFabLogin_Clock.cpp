// The game's calendar, which comes from the server and never from the device.
#include "backend/login/PlayFabLogin.h"

#include "backend/calls/Requests.h"
#include "backend/calls/ServerText.h"
#include "backend/cloudsave/PlayFabSaveData.h"
#include "backend/social/PlayFabFriendGroup.h"
#include "core/events/CalendarEvents.h"
#include "core/events/ServiceEvents.h"
#include "core/manager/GameLife.h"
#include "core/state/CPlayerData.h"
#include "platform/Log.h"
#include "platform/Numeric.h"
#include "platform/Time.h"
#include "platform/backend/Deals.h"
#include "platform/storage/Preferences.h"

namespace ff {

using namespace std::chrono;

namespace {

/// The servers are closed for this long from midnight on the first of each month.
constexpr minutes kMaintenanceBreak{30};
constexpr int kNewDayField = 6;

std::optional<sys_seconds> ReadDate(const std::string& text) {
    const std::optional<sys_seconds> date = ParseServerDate(text);
    if (!date)
        Log::Warning("Ignored a malformed server date: \"{}\"", text);
    return date;
}

/// The seconds played since the server last set the start stamp, kept with the saves so that a restart offline goes on
/// counting them.
constexpr std::string_view kUnstampedPlayKey = "SecondsPlayedUnstamped";

struct UnstampedPlay {
    /// From the launch: the time before the first save is played too.
    UtcTime countedUntil;
    std::optional<double> seconds;

    double& Seconds() {
        if (!seconds)
            seconds =
                std::max(static_cast<double>(ParseFloat(Preferences::GetString(kUnstampedPlayKey)).value_or(0)), 0.0);
        return *seconds;
    }

    /// Counts the time since the last count. A clock that was set back counts nothing.
    void CountUntilNow() {
        const UtcTime now = WallClock::Now();
        Seconds() += std::max(SecondsBetween(countedUntil, now), 0.0);
        countedUntil = now;
    }

    void Keep() { Preferences::SetString(kUnstampedPlayKey, fmt::to_string(Seconds())); }
};

UnstampedPlay& Unstamped() {
    static UnstampedPlay play;
    return play;
}

/// The server's time away less what was played without a stamp: that was play, not time away.
int TimeAwayLessUnstampedPlay(int serverSeconds) {
    UnstampedPlay& play = Unstamped();
    play.CountUntilNow();
    const double away = std::max(static_cast<double>(serverSeconds) - play.Seconds(), 0.0);
    Log::Info("Time away {} s, of which {} s were played without the server", serverSeconds,
              std::min(play.Seconds(), static_cast<double>(std::max(serverSeconds, 0))));
    play.Seconds() = 0;
    return TruncateToInt(away);
}

} // namespace

void PlayFabLogin::BeginUnstampedPlay() {
    Unstamped() = {.countedUntil = WallClock::Now()};
}

UtcTime PlayFabLogin::GetDateTimeFromString(const std::string& text) {
    return ReadDate(text).value_or(sys_days{year{1} / January / 1});
}

void PlayFabLogin::GetServerTimeNow() {
    const auto apply = [](const std::string& text) {
        m_SuccessGetServerTimeNow = true;
        if (const auto now = ReadDate(text))
            CPlayerData::m_LoginServerTime = *now;
        Instance()->FinishGetServerTimeNow();
    };
    CallFunction(std::string(deal::GetServerTimeNow::kName), {}, {.onText = apply});
}

void PlayFabLogin::GetGameStartTimestamp() {
    if (!PlayerLoginIsValid() || m_AttemptToGetServerTime)
        return;
    m_AttemptToGetServerTime = true;
    const auto apply = [](const std::string& text) {
        PlayFabSaveData::UpdateTimePassed(TimeAwayLessUnstampedPlay(TruncateToInt(ParseFloat(text).value_or(0))));
        m_SuccessGetServerTime = true;
        PlayFabSaveData::Init();
    };
    CallFunction(std::string(deal::GetGameStartTimestamp::kName), {},
                 {.onText = apply, .onEnd = [] { m_AttemptToGetServerTime = false; }});
}

void PlayFabLogin::SetGameStartTimestamp() {
    UnstampedPlay& play = Unstamped();
    // A save must not overwrite the stamp before the time away has been taken from it.
    if (PlayerLoginIsValid() && m_SuccessGetServerTime && !m_AttemptToGetServerTime) {
        CallFunction(std::string(deal::SetGameStartTimestamp::kName));
        play.countedUntil = WallClock::Now();
        play.Seconds() = 0;
    } else {
        play.CountUntilNow();
    }
    play.Keep();
}

void PlayFabLogin::GetServerTimestamp() {
    if (!PlayerLoginIsValid() || m_IsGettingServerTime)
        return;
    m_IsGettingServerTime = true;
    CallFunction(std::string(deal::GetServerTimestamp::kName), {},
                 {.onText = ApplyServerTimestamp, .onEnd = [] { m_IsGettingServerTime = false; }});
}

void PlayFabLogin::ApplyServerTimestamp(const std::string& text) {
    const std::optional<sys_seconds> now = ReadDate(text);
    if (!now)
        return;
    const sys_days midnight = floor<days>(*now);
    const year_month_day date{midnight};
    const seconds timeOfDay = *now - midnight;

    m_CurrentDay = static_cast<int>(static_cast<unsigned>(date.day()));
    m_CurrentMonth = static_cast<int>(static_cast<unsigned>(date.month()));
    GameLife::m_LoginTime = *now;
    GameLife::m_TimeTillNextDay = SecondsBetween(*now, midnight + days{1} - seconds{1});
    GameLife::m_TimeTillNextMonth = SecondsBetween(*now, sys_days{(date.year() / date.month() + months{1}) / 1});
    if (m_CurrentDay == 1 && timeOfDay < kMaintenanceBreak) {
        const minutes left = kMaintenanceBreak - floor<minutes>(timeOfDay);
        CEventManager::QueueEvent(CEventUI_ShowMaintenanceBreak(static_cast<int>(left.count())));
    }

    const auto fields = SplitText(text, ':');
    if (fields.HasIndex(kNewDayField) && fields[kNewDayField] == "true")
        m_IsQueueNextDayCall = true;
}

void PlayFabLogin::OnReachNewDay() {
    CPlayerData::m_TradeNPCVisitStoreCount = 0;
    CPlayerData::m_DailyBoostPowerupActivated = 0;
    CPlayerData::m_NPCLoanHasVisitedShop = false;
    CPlayerData::m_CloudSaveCountdown = SaturatingAdd(CPlayerData::m_CloudSaveCountdown, 1);
    m_CanClaimDailyReward = true;
    Log::Info("Next day server checked, new day reached");
    CEventManager::QueueEvent(CFabEvent_NewDayCallback(m_CurrentDay));
}

void PlayFabLogin::OnReachNewMonth() {
    TestConnectionValid();
    PlayFabFriendGroup::RemovePlayerTagServerCall(m_PlayerPlayFabID, "SuperPower");
    Log::Info("Different leaderboard version, new season");
    CEventManager::QueueEvent(CFabEvent_NewMonthCallback());
}

} // namespace ff
