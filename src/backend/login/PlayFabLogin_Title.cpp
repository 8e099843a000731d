// The smaller reads around a login: version, title data, account, profile and news; and the connection test.
#include "backend/login/PlayFabLogin.h"

#include "backend/calls/Requests.h"
#include "backend/calls/ServerText.h"
#include "core/events/AccountEvents.h"
#include "core/events/ServiceEvents.h"
#include "core/manager/GameLife.h"
#include "core/numbers/DurationParts.h"
#include "core/state/CPlayerData.h"
#include "core/state/GameInstance.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/Numeric.h"
#include "platform/backend/Deals.h"
#include "platform/data/Settings.h"

namespace ff {
namespace {

/// Sorts players evenly into four groups for the analytics.
int UserSegment(std::int64_t firstLogin) {
    using namespace std::chrono;
    constexpr int kSegments = 4;
    // The group depends on the first login alone, so a player stays in it. A first login at
    // 13:45:20 UTC gives 13 + 45 + 20 = 78, and 78 % 4 is group 2.
    const sys_seconds time{seconds{firstLogin}};
    const hh_mm_ss clock{time - floor<days>(time)};
    return static_cast<int>((clock.hours().count() + clock.minutes().count() + clock.seconds().count()) % kSegments);
}

// An empty fetch counts as no connection; a single byte is enough to count as one, whatever the
// document says.
void AnnounceConnection(std::size_t bytesFetched) {
    if (bytesFetched > 0)
        CEventManager::QueueEvent(CFabEvent_ReconnectSuccess());
    else
        CEventManager::QueueEvent(CFabEvent_ReconnectLogin(true));
}

} // namespace

void PlayFabLogin::GetGameVersion() {
    if (!PlayerLoginIsValid())
        return;
    // Lowered before the call, so that the gate waits for this answer and not for an earlier one.
    // ApplyGameVersion raises it again.
    m_FinishGetGameVersion = false;
    const std::string system = Application::m_DeviceKind == EDeviceKind::Android ? "1" : "0";
    using D = deal::GetGameVersion;
    CallFunction(std::string(D::kName), {D::kSystem(system)}, {.onText = ApplyGameVersion});
}

void PlayFabLogin::ApplyGameVersion(const std::string& text) {
    m_FinishGetGameVersion = true;
    // The flag above goes up even when the text cannot be read, so a bad answer does not hold the
    // gate. Such a text counts as version 0, which no installed version falls behind.
    const float latest = ParseFloat(text).value_or(0);
    const float installed = ParseFloat(Application::Version()).value_or(0);
    CPlayerData::m_ServerGameVersion = RoundToInt(latest);
    // With 1.2 installed and 1.3 on the server, this is false and the event goes out. An installed
    // version that cannot be read becomes 0 and passes as the latest.
    m_IsLatestGameVersion = installed <= 0 || latest <= installed;
    if (!m_IsLatestGameVersion)
        CEventManager::QueueEvent(CEventUI_GameVersionNotLatest(installed, latest, fmt::format("{}", latest)));
}

void PlayFabLogin::GetGameTitleData() {
    CallFunction(std::string(deal::GetGameTitleData::kName), {}, {.onText = ApplyTitleData});
}

// The text is "unused_power_currentEvent_activeEvent%start%end".
void PlayFabLogin::ApplyTitleData(const std::string& text) {
    // "0_3_7_8%start%end" gives four fields, and the last one splits into 8 and two dates. With
    // fewer than four fields the event part is empty, so both dates stay unset.
    const auto fields = SplitText(text, '_');
    const auto event = SplitText(fields.HasIndex(3) ? fields[3] : "", '%');
    const auto start = event.HasIndex(2) ? ParseScheduleDate(event[1]) : std::nullopt;
    const auto end = event.HasIndex(2) ? ParseScheduleDate(event[2]) : std::nullopt;
    // Nothing has been stored yet, so a rejected text leaves the earlier event data whole. A start
    // date also proves that fields 0 to 3 exist, which the indexing below relies on.
    if (!start || !end || !CPlayerData::m_LoginServerTime) {
        Log::Warning("Ignored title data that is malformed or has no server time to go by: \"{}\"", text);
        return;
    }
    m_PowerData = IntOrZero(fields[1]);
    m_ServerCurrentSpecialEventID = IntOrZero(fields[2]);
    m_SpecialEventDataString = fields[3];
    m_ActiveSpecialEventID = IntOrZero(event[0]);
    // Counted from the server time of the login, not from now. An event that began an hour before
    // that login gives -3600.
    GameLife::m_TimeTillSpecialEventStart = SecondsBetween(*CPlayerData::m_LoginServerTime, *start);
    GameLife::m_TimeTillSpecialEventEnd = SecondsBetween(*CPlayerData::m_LoginServerTime, *end);
    GameLife::m_DayTimeTillSpecialEventStart = GameLife::m_TimeTillSpecialEventStart / kSecondsPerDay;
}

void PlayFabLogin::PF_GetAccountInfo(const std::string& playfabID) {
    if (!PlayerLoginIsValid())
        return;
    const auto apply = [](const std::shared_ptr<const AccountInfo>& account) {
        if (!account)
            return;
        // An account without a display name must not wipe the name that the player has on this
        // device.
        if (!account->displayName.empty())
            CPlayerData::SetPlayerName(account->displayName);
        const double age = static_cast<double>(account->lastLogin) - static_cast<double>(account->firstLogin);
        // Whole days between the first and the last login: 2.9 days count as 2.
        GameInstance::m_PlayerAge = TruncateToInt(age / kSecondsPerDay);
        CPlayerData::m_UserSegmentIndex = UserSegment(account->firstLogin);
        // Sent at once and not queued, so its listeners know the segment before the success event
        // goes out. The index must therefore be set first.
        CEventManager::Instance()->OnNotify(CFabEvent_UserSegmentKnown());
        CEventManager::QueueEvent(CFabEvent_GetAccountInfoSuccess());
        LinkDeviceIfNew(*account);
    };
    Backend().Call<contract::GetAccountInfo>({playfabID}, MakeReply<AccountInfo>(apply));
}

void PlayFabLogin::PF_GetPlayerProfile(const std::string& playfabID) {
    if (!PlayerLoginIsValid())
        return;
    const auto apply = [](const std::shared_ptr<const PlayerProfile>& profile) {
        if (!profile || profile->countryCodes.empty())
            return;
        // The profile may be another player's: its country must not replace this player's, though
        // the event below goes out for both.
        if (profile->playerId == m_PlayerPlayFabID)
            m_CountryCode = profile->countryCodes.back();
        CEventManager::QueueEvent(CFabEvent_GetPlayerProfileSuccess(profile));
    };
    Backend().Call<contract::GetProfile>({playfabID}, MakeReply<PlayerProfile>(apply));
}

void PlayFabLogin::ReadTitleNews() {
    Backend().Call<contract::GetTitleNews>({}, MakeReply<TitleNewsResult>([](const auto& news) {
                                               CEventManager::QueueEvent(CFabEvent_GetNewsUpdate(news));
                                           }));
}

void PlayFabLogin::UpdateUserDisplayName(const std::string& name) {
    if (!PlayerLoginIsValid())
        return;
    // Success and failure share one event, told apart by its flag. Without a valid login no event
    // comes at all.
    const auto onDone = [](const auto&) { CEventManager::QueueEvent(CFabEvent_UpdateDisplayNameStatus(true)); };
    const auto onError = [](const auto& error) {
        CEventManager::QueueEvent(CFabEvent_UpdateDisplayNameStatus(false, error));
    };
    Backend().Call<contract::SetDisplayName>({name}, MakeReply<Done>(onDone, onError));
}

void PlayFabLogin::TestConnectionValid() {
    // The routine runs on the login object, so without an instance there is no test and no event.
    if (PlayFabLogin* login = Instance())
        login->Start(CheckInternetConnection());
}

Routine PlayFabLogin::CheckInternetConnection() {
    // The routine does not wait for the fetch: the result comes later through AnnounceConnection.
    // The co_return below is what makes this function a coroutine.
    Backend().FetchDocument(Settings::GetText("backend.connectionTestUrl"), AnnounceConnection);
    co_return;
}

} // namespace ff
