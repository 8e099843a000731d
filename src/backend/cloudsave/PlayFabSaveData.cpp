#include "backend/cloudsave/PlayFabSaveData.h"

#include "backend/calls/Grants.h"
#include "backend/calls/Requests.h"
#include "backend/calls/ServerText.h"
#include "backend/cloudsave/CloudFields.h"
#include "core/events/AppEvents.h"
#include "core/events/CardEvents.h"
#include "core/manager/GameLife.h"
#include "core/state/CPlayerData.h"
#include "core/state/GameInstance.h"
#include "platform/Application.h"
#include "platform/Log.h"

#include "platform/Service.h"
#include "platform/backend/Grants.h"
#include "platform/device/Device.h"
#include "platform/storage/Preferences.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <limits>
#include <random>
#include <set>
#include <utility>

namespace ff {

using enum cloud::EGroup;

namespace {

constexpr int kLoadRetries = 2;
constexpr float kSyncPollSeconds = 1;
constexpr float kSyncTimeLimitSeconds = 10;
constexpr float kSyncReloadDelaySeconds = 0.1f;

using Player = CPlayerData;
using OnDone = std::function<void(bool taken)>;

constexpr std::array kAllGroups = {Stamp,   Important, ToDo,       Visitors, DestinyTutorial, Cards,     Stock,
                                   Shelves, Quests,    PlayTables, Counters, Tutorial,        GhostCards};

/// What has been asked to go to the cloud since the last copy left. One copy is on its way at a time: what is asked
/// meanwhile goes with the next, which leaves once the answer is in and carries the values as they are then.
struct Outbox {
    std::set<cloud::EGroup> groups;
    /// A full save was asked for: the copy carries the grants whose goods are saved, and takes the place of one that
    /// waits.
    bool isWhole = false;
    std::vector<OnDone> onDone;
    /// What was asked under an earlier login is that account's, and is not sent under this one.
    int login = 0;
};
Outbox g_Outbox;
/// Counts the copies sent. The copy in flight is the last one, unless the login it went with has ended.
int g_Sent = 0;
std::optional<int> g_InFlight;
int g_InFlightLogin = 0;
/// The shop kept aside has been swapped in: the next load takes it, even where it is a copy of this device's own.
bool g_TakesNextCopy = false;
/// Copies that a later one, sent while they were on their way, has made stale: their refusal says nothing.
std::set<int> g_Overtaken;
/// After the player has kept this device's shop over another's, until the backend has taken it.
ECloudSave g_NextMode = ECloudSave::Newest;

bool IsInFlight() {
    return g_InFlight == g_Sent && g_InFlightLogin == PlayFabLogin::m_LoginSerial;
}

bool MaySend() {
    return PlayFabSaveData::m_CloudLoadDataComplete && PlayFabLogin::m_FinishedAllDataLoading &&
           PlayFabLogin::PlayerLoginIsValid();
}

/// Each copy names the device that wrote it and the save it was made at, so that a device that was stopped before it
/// heard the answer knows its own copy at its next launch; and the copy that its shop was loaded from, so that a device
/// knows whether another went on from its last copy. The device is named by a hash of its id, which tells nothing of
/// it.
constexpr std::string_view kWriterKey = "CopyWrittenBy";
constexpr std::string_view kBaseKey = "CopyLoadedFrom";
constexpr std::string_view kWriterPreference = "CloudCopyWriter";

std::string ThisDevicesMark() {
    // The device's own id is there from the first frame, and outlasts a save that is lost; a mark that is made here
    // stands in where the host names no device.
    std::string mark;
    if (const Device* device = Service<Device>::Find(); device && !device->uniqueId.empty()) {
        std::uint64_t hash = 14695981039346656037ULL;
        for (const unsigned char letter : device->uniqueId)
            hash = (hash ^ letter) * 1099511628211ULL;
        return fmt::format("{:016x}", hash);
    }
    mark = Preferences::GetString(kWriterPreference);
    if (mark.empty()) {
        constexpr std::size_t kDigits = 16;
        std::random_device random;
        std::uniform_int_distribution<int> digit(0, 15);
        for (std::size_t index = 0; index < kDigits; ++index)
            mark += "0123456789abcdef"[digit(random)];
        Preferences::SetString(kWriterPreference, mark);
    }
    return mark;
}

/// This device's name for its save as it is now.
std::string ThisSave() {
    return fmt::format("{}:{}.{}", ThisDevicesMark(), Player::m_SaveCycle, Player::m_SaveIndex);
}

std::string TextOf(const KeyValues& copy, std::string_view key) {
    const auto found = copy.find(std::string(key));
    return found == copy.end() ? std::string() : found->second;
}

int VersionOf(const KeyValues& copy) {
    const auto found = copy.find(cloud::kVersionKey);
    const std::int64_t version = found == copy.end() ? 0 : cloud::WholeOrZero(found->second);
    return static_cast<int>(std::clamp<std::int64_t>(version, 0, std::numeric_limits<int>::max()));
}

void RunAll(std::vector<OnDone>& onDone, bool isTaken) {
    for (const OnDone& done : std::exchange(onDone, {}))
        if (done)
            done(isTaken);
}

/// The shop that this device played is replaced: what its grants handed out is gone with it, and what the backend
/// still lists comes back with the next login's settling.
void ForgetAppliedGrants() {
    std::erase_if(Player::m_Grants, [](const SavedGrant& grant) { return grant.isApplied; });
}

/// The shop is the copy's now.
void TakeCopy(const KeyValues& copy) {
    ForgetAppliedGrants();
    cloud::Restore(copy);
    Player::m_CloudCopyBase = TextOf(copy, kWriterKey);
    Player::m_HasPlayedSinceCloudCopy = false;
}

Strings AppliedGrants() {
    Strings keys;
    for (const SavedGrant& grant : Player::m_Grants)
        if (grant.isApplied && Grants::IsSaved(grant.key) && keys.size() < kMaxGrantsAtOnce)
            keys.push_back(grant.key);
    return keys;
}

void Send(ECloudSave mode, bool isOvertaking);

void OnCopyTaken(const CloudCopy& copy, const Strings& grants, bool isWhole, ECloudSave mode) {
    if (mode == ECloudSave::SetAside)
        return;
    Player::m_CloudVersion =
        static_cast<int>(std::clamp<std::int64_t>(copy.version, 0, std::numeric_limits<int>::max()));
    if (mode == ECloudSave::Replace)
        g_NextMode = ECloudSave::Newest;
    // The backend has acknowledged them with the copy.
    std::erase_if(Player::m_Grants, [&](const SavedGrant& grant) {
        return grant.isApplied && std::ranges::find(grants, grant.key) != grants.end();
    });
    // The next save keeps both. A device stopped before it knows its own copy by the save that the copy names.
    if (isWhole && g_Outbox.groups.empty())
        Player::m_HasPlayedSinceCloudCopy = false;
}

/// Another device has saved since this one's copy was made. The gate decides again, as at a launch.
void OnStale() {
    g_Outbox = {};
    PlayFabLogin::m_PlayLease.cloudVersion =
        std::max<std::int64_t>(PlayFabLogin::m_PlayLease.cloudVersion, Player::m_CloudVersion + 1);
    GameLife::RestartGame();
}

void Send(ECloudSave mode, bool isOvertaking = false) {
    const bool isWhole = mode != ECloudSave::Newest || g_Outbox.isWhole;
    std::set<cloud::EGroup> groups = std::move(g_Outbox.groups);
    if (mode != ECloudSave::Newest)
        groups.insert(kAllGroups.begin(), kAllGroups.end());
    CloudUpload upload{.version = Player::m_CloudVersion, .mode = mode};
    // The copy on its way makes the next version if it is taken, and this one takes the place of both.
    if (isOvertaking && g_InFlight) {
        g_Overtaken.insert(*g_InFlight);
        ++upload.version;
    }
    for (const cloud::EGroup group : groups)
        upload.values.merge(cloud::Collect(group));
    if (groups.contains(Counters))
        upload.values["GameVersion"] = Application::Version();
    upload.values[std::string(kWriterKey)] = ThisSave();
    upload.values[std::string(kBaseKey)] = Player::m_CloudCopyBase;
    // Set aside, the copy's goods are not the account's: its grants stay unacknowledged.
    if (isWhole && mode != ECloudSave::SetAside)
        upload.grants = AppliedGrants();
    std::vector<OnDone> onDone = std::exchange(g_Outbox.onDone, {});
    g_Outbox = {};

    const int sent = ++g_Sent;
    const int login = PlayFabLogin::m_LoginSerial;
    g_InFlight = sent;
    g_InFlightLogin = login;
    const auto shared = std::make_shared<std::vector<OnDone>>(std::move(onDone));
    const auto land = [sent, login] {
        if (g_InFlight == sent)
            g_InFlight.reset();
        return login == PlayFabLogin::m_LoginSerial;
    };
    const auto sendNext = [] {
        if (!g_Outbox.groups.empty() && !IsInFlight() && MaySend())
            Send(g_NextMode, false);
    };
    const auto onResult = [=, grants = upload.grants](const std::shared_ptr<const CloudCopy>& copy) {
        g_Overtaken.erase(sent);
        if (!land() || !copy) {
            RunAll(*shared, false);
            return;
        }
        SetBackendShortOfRoom(false);
        Log::Info("Successfully updated user data");
        OnCopyTaken(*copy, grants, isWhole, mode);
        // The backend is back after an outage: the points earned meanwhile go with the copy, rather than wait for the
        // next launch or a look at the ranking.
        if (std::exchange(PlayFabSaveData::m_HasPointsToSend, false) && Player::m_GlobalPointCached > 0)
            PlayFabLogin::Server_AddGlobalPoint(Player::m_GlobalPointCached);
        RunAll(*shared, true);
        sendNext();
    };
    const auto onError = [=](const BackendErrorPtr& error) {
        LogBackendError(error);
        if (!land()) {
            RunAll(*shared, false);
            return;
        }
        RunAll(*shared, false);
        if (error->code == EBackendError::StaleCloudCopy && !g_Overtaken.erase(sent)) {
            OnStale();
            return;
        }
        // Another device plays the shop now: there is nothing to send until this one has it back.
        if (error->code == EBackendError::LeaseLost) {
            g_Outbox = {};
            PlayFabLogin::OnPlayLeaseLost();
            return;
        }
        PlayFabSaveData::m_CopyWaits = true;
        sendNext();
    };
    Backend().Call<contract::SaveCloudCopy>({upload}, {onResult, onError});
}

/// Adds the groups to the next copy, which leaves now unless one is on its way.
void Ask(std::initializer_list<cloud::EGroup> groups, bool isWhole = false, OnDone onDone = {}) {
    PlayFabSaveData::NoteShopPlayed();
    if (!MaySend()) {
        if (onDone)
            onDone(false);
        return;
    }
    if (g_Outbox.login != PlayFabLogin::m_LoginSerial) {
        RunAll(g_Outbox.onDone, false);
        g_Outbox = {.login = PlayFabLogin::m_LoginSerial};
    }
    g_Outbox.groups.insert(groups);
    g_Outbox.isWhole |= isWhole;
    if (onDone)
        g_Outbox.onDone.push_back(std::move(onDone));
    // The game may be stopped before the answer comes: what it saves as it leaves doesn't wait for it.
    if (!IsInFlight())
        Send(g_NextMode);
    else if (PlayFabSaveData::m_IsLeaving && g_NextMode == ECloudSave::Newest)
        Send(g_NextMode, true);
}

/// A copy of this account's that the device has saved past. Another account's copy is never judged by this device's
/// save, and nor is one without a counter. A copy's version tells whether it is newer than the one the device has; a
/// device that never had one taken compares the save counters.
bool IsOlderThanTheDevicesSave(const KeyValues& copy) {
    const std::string& owner = CPlayerData::m_LastLoginPlayfabID;
    if (!owner.empty() && owner != PlayFabLogin::m_PlayerPlayFabID)
        return false;
    if (Player::m_CloudVersion > 0)
        return VersionOf(copy) <= Player::m_CloudVersion;
    const auto counter = [&](const char* key) {
        const auto found = copy.find(key);
        return found == copy.end() ? std::nullopt : ParseInt(found->second);
    };
    const std::optional<int> cycle = counter("m_SaveCycle");
    const std::optional<int> index = counter("m_SaveIndex");
    return cycle && index && std::pair(*cycle, *index) < std::pair(CPlayerData::m_SaveCycle, CPlayerData::m_SaveIndex);
}

} // namespace

void PlayFabSaveData::OnCreated() {
    KeepFirstInstance();
}

void PlayFabSaveData::OnActivated() {
    if (Instance() != this)
        return;
    CEventManager::ListenWhileActive(this, &PlayFabSaveData::OnFinishPlayfabDataLoading);
    CEventManager::ListenWhileActive(this, &PlayFabSaveData::OnGameDataReset);
    CEventManager::ListenWhileActive(this, &PlayFabSaveData::OnGhostCardAdded);
}

void PlayFabSaveData::OnGameDataReset(const CEventPlayer_GameDataReset& /*event*/) {
    ClearAllCloudData();
}

void PlayFabSaveData::OnGhostCardAdded(const CEventPlayer_GhostCardAdded& /*event*/) {
    SaveGhostCardData();
}

// The goods of the grants handed out at the gate are acknowledged with the first copy after it.
void PlayFabSaveData::OnFinishPlayfabDataLoading(const CFabEvent_FinishPlayfabDataLoading& /*event*/) {
    if (std::ranges::any_of(Player::m_Grants, &SavedGrant::isApplied))
        SaveCloudData();
}

bool PlayFabSaveData::PlayerLoginIsValid() {
    return PlayFabLogin::PlayerLoginIsValid();
}

void PlayFabSaveData::SendWaitingCopy() {
    if (!g_Outbox.groups.empty() && g_Outbox.login == PlayFabLogin::m_LoginSerial && PlayerLoginIsValid())
        Send(g_NextMode, IsInFlight());
}

bool PlayFabSaveData::IsSendingCopy() {
    return IsInFlight() || !g_Outbox.groups.empty();
}

void PlayFabSaveData::NoteShopPlayed() {
    // Before the gate the state is the one that the device last saved, unless the shop has opened without the backend.
    if (PlayFabLogin::m_FinishedAllDataLoading || m_CopyWaits)
        Player::m_HasPlayedSinceCloudCopy = true;
}

void PlayFabSaveData::SaveCloudData() {
    SaveCloudDataThen({});
}

void PlayFabSaveData::SaveCloudDataThen(std::function<void(bool taken)> onDone) {
    if (!PlayFabLogin::m_FinishedAllDataLoading) {
        NoteShopPlayed();
        if (onDone)
            onDone(false);
        return;
    }
    // Only a whole copy takes the place of one that waits; a failure of it makes it wait again.
    if (m_CloudLoadDataComplete && PlayerLoginIsValid() && std::exchange(m_CopyWaits, false))
        m_HasPointsToSend = true;
    // The stamp goes first in the copy's keys only once the guide is over; the counters carry it anyway.
    if (CPlayerData::m_HasFinishedTutorial)
        Ask({Stamp, Important, ToDo, Visitors, DestinyTutorial, Cards, Stock, Shelves, Quests, PlayTables, Counters},
            true, std::move(onDone));
    else
        Ask({Important, ToDo, Visitors, DestinyTutorial, Cards, Stock, Shelves, Quests, PlayTables, Counters}, true,
            std::move(onDone));
    PlayFabLogin::RenewGemVoucher();
}

void PlayFabSaveData::UpdateTimeStamp() {
    if (CPlayerData::m_HasFinishedTutorial)
        Ask({Stamp});
}

void PlayFabSaveData::SaveImportantGameData() {
    Ask({Important, ToDo});
}

void PlayFabSaveData::SaveSpecialNPCData() {
    Ask({Visitors, DestinyTutorial});
}

void PlayFabSaveData::SaveCardData() {
    Ask({Cards});
}

void PlayFabSaveData::SaveStockDataToCloud() {
    Ask({Stock});
}

void PlayFabSaveData::SaveShelfData() {
    Ask({Shelves});
}

void PlayFabSaveData::SaveQuestData() {
    Ask({Quests});
}

void PlayFabSaveData::SavePlayTableData() {
    Ask({PlayTables});
}

void PlayFabSaveData::SaveTutorialData() {
    Ask({Tutorial});
}

void PlayFabSaveData::SaveGhostCardData() {
    Ask({GhostCards});
}

void PlayFabSaveData::ClearAllCloudData() {
    if (PlayerLoginIsValid())
        Backend().Call<contract::RemoveUserData>({cloud::RestoredKeys()}, MakeReply<Done>());
}

void PlayFabSaveData::Init() {
    if (std::exchange(m_PlayerHasLoggedIn, true))
        return;
    LoadUserCloudData();
    GameInstance::m_CanStartLoadingScreen = true;
}

void PlayFabSaveData::LoadUserCloudData() {
    if (!PlayerLoginIsValid())
        return;
    // The shop was another account's: none of this account's copies was made from it, and its player chooses.
    if (const std::string& owner = Player::m_LastLoginPlayfabID;
        !owner.empty() && owner != PlayFabLogin::m_PlayerPlayFabID && !CPlayerData::m_CanCloudLoad) {
        Player::m_CloudVersion = 0;
        Player::m_CloudCopyBase.clear();
        Player::m_HasPlayedSinceCloudCopy = true;
        Player::m_LastLoginPlayfabID = PlayFabLogin::m_PlayerPlayFabID;
    }
    // A device that has progress of its own reads the copy only when another device has saved past it.
    const bool isBehind = Player::m_CloudVersion < PlayFabLogin::m_PlayLease.cloudVersion;
    if (!CPlayerData::m_CanCloudLoad && !isBehind) {
        Log::Info("Skipped cloudload");
        LoadCloudDataComplete();
        return;
    }
    Log::Info("start cloudload");
    const auto onAnswer = [](const std::shared_ptr<const UserDataResult>& answer) {
        if (!answer) {
            std::exchange(CPlayerData::m_CanCloudLoad, false);
            LoadCloudDataComplete();
            return;
        }
        // After a restart two loads can be in flight. The second must not undo what was played since the first.
        if (!std::exchange(CPlayerData::m_CanCloudLoad, false)) {
            TakeNewerCopy(answer->data);
            return;
        }
        if (IsOlderThanTheDevicesSave(answer->data))
            Log::Info("Skipped cloudload: the device has saved since");
        else
            TakeCopy(answer->data);
        // The state is this account's now, and so is the version, whatever the save said before.
        Player::m_CloudVersion = VersionOf(answer->data);
        Player::m_LastLoginPlayfabID = PlayFabLogin::m_PlayerPlayFabID;
        LoadCloudDataComplete();
    };
    const auto onError = [](const BackendErrorPtr&) {
        Log::Warning("Got error retrieving user data");
        m_ForceSyncSuccess = false;
        if (m_LoadAttempt < kLoadRetries) {
            ++m_LoadAttempt;
            LoadUserCloudData();
        }
    };
    Strings keys = cloud::RestoredKeys();
    keys.insert(keys.end(), {cloud::kVersionKey, cloud::kSavedAtKey, std::string(kWriterKey), std::string(kBaseKey)});
    Backend().Call<contract::GetUserData>({EUserData::Writable, PlayFabLogin::m_PlayerPlayFabID, keys},
                                          MakeReply<UserDataResult>(onAnswer, onError));
}

void PlayFabSaveData::TakeNewerCopy(const KeyValues& copy) {
    const int version = VersionOf(copy);
    // The player is choosing: the gate waits for the answer, and a newer copy read meanwhile is the one shown.
    if (m_OtherCopy) {
        if (version > VersionOf(*m_OtherCopy))
            m_OtherCopy = copy;
        return;
    }
    if (version <= Player::m_CloudVersion) {
        LoadCloudDataComplete();
        return;
    }
    if (std::exchange(g_TakesNextCopy, false)) {
        Log::Info("Loading the shop taken back");
        TakeCopy(copy);
        Player::m_CloudVersion = version;
        LoadCloudDataComplete();
        return;
    }
    // Only this device has saved since: what it played since goes with its next copy.
    if (IsThisDevicesLastCopy(copy)) {
        Log::Info("The cloud copy is the one this device sent last");
        Player::m_CloudVersion = version;
        LoadCloudDataComplete();
        return;
    }
    // The other device went on from this one's last copy, and this one has saved nothing since. A save from before
    // copies had versions may hold anything: its player chooses.
    const bool goesOnFromThisShop = TextOf(copy, kBaseKey) == ThisSave();
    if (goesOnFromThisShop || (!Player::m_HasPlayedSinceCloudCopy && Player::m_CloudVersion > 0)) {
        Log::Info("Loading the newer copy of another device");
        TakeCopy(copy);
        Player::m_CloudVersion = version;
        LoadCloudDataComplete();
        return;
    }
    Log::Info("Both this device and another have played since this one's copy");
    m_OtherCopy = copy;
    CEventManager::QueueEvent(CFabEvent_AskWhichShopToKeep());
}

bool PlayFabSaveData::IsThisDevicesLastCopy(const KeyValues& copy) {
    return TextOf(copy, kWriterKey).starts_with(ThisDevicesMark() + ":");
}

bool PlayFabSaveData::IsAskingWhichShop() {
    return m_OtherCopy.has_value();
}

std::optional<cloud::ShopSummary> PlayFabSaveData::OtherShop() {
    return m_OtherCopy ? std::optional(cloud::Summarize(*m_OtherCopy)) : std::nullopt;
}

void PlayFabSaveData::KeepThisShop() {
    if (!std::exchange(m_OtherCopy, std::nullopt))
        return;
    Log::Info("Keeping this device's shop; the other is kept aside");
    // Until the backend has taken it, every copy replaces the other shop's.
    g_NextMode = ECloudSave::Replace;
    if (!IsInFlight())
        Send(g_NextMode, false);
    LoadCloudDataComplete();
}

void PlayFabSaveData::KeepOtherShop() {
    const std::optional<KeyValues> other = std::exchange(m_OtherCopy, std::nullopt);
    if (!other)
        return;
    Log::Info("Keeping the other device's shop; this one is kept aside");
    g_NextMode = ECloudSave::Newest;
    // This shop's values leave before the other's replace them.
    Send(ECloudSave::SetAside, false);
    TakeCopy(*other);
    Player::m_CloudVersion = VersionOf(*other);
    LoadCloudDataComplete();
}

void PlayFabSaveData::ReadShopAside(std::function<void(std::optional<cloud::ShopSummary>)> onRead) {
    if (!PlayerLoginIsValid()) {
        onRead(std::nullopt);
        return;
    }
    const auto onAnswer = [onRead](const std::shared_ptr<const UserDataResult>& answer) {
        const bool isKept = answer && std::ranges::any_of(answer->data, [](const auto& entry) {
                                return entry.first != cloud::kSavedAtKey && entry.first != cloud::kVersionKey;
                            });
        onRead(isKept ? std::optional(cloud::Summarize(answer->data)) : std::nullopt);
    };
    Strings keys = cloud::RestoredKeys();
    keys.push_back(cloud::kSavedAtKey);
    Backend().Call<contract::GetUserData>(
        {EUserData::Aside, PlayFabLogin::m_PlayerPlayFabID, keys},
        MakeReply<UserDataResult>(onAnswer, [onRead](const BackendErrorPtr&) { onRead(std::nullopt); }));
}

void PlayFabSaveData::TakeBackShopAside(std::function<void()> onFailed) {
    // This shop goes aside in its place, with all that it holds.
    SaveCloudDataThen([onFailed](bool isTaken) {
        if (!isTaken) {
            onFailed();
            return;
        }
        const auto onSwapped = [onFailed](const std::shared_ptr<const CloudCopy>& copy) {
            if (!copy) {
                onFailed();
                return;
            }
            Log::Info("The shop kept aside is the account's again");
            // What this device played is in the copy that the swap set aside.
            Player::m_HasPlayedSinceCloudCopy = false;
            PlayFabLogin::m_PlayLease.cloudVersion = std::max(PlayFabLogin::m_PlayLease.cloudVersion, copy->version);
            g_TakesNextCopy = true;
            GameLife::RestartGame();
        };
        Backend().Call<contract::SwapCloudCopy>(
            {}, MakeReply<CloudCopy>(onSwapped, [onFailed](const BackendErrorPtr&) { onFailed(); }));
    });
}

void PlayFabSaveData::LoadCloudDataComplete() {
    m_LoadAttempt = 0;
    if (std::exchange(m_CloudLoadDataComplete, true))
        return;
    m_ForceSyncSuccess = true;
    PlayFabLogin::OnLoadCloudDataComplete();
    EvaluateTimePassedOnce();
}

void PlayFabSaveData::UpdateTimePassed(int timePassed) {
    m_LoadServerTimeComplete = true;
    // A restart is told that no time has passed, which must not wipe an absence that still waits for the load.
    if (timePassed != 0)
        m_TimePassed = timePassed;
    EvaluateTimePassedOnce();
}

void PlayFabSaveData::EvaluateTimePassedOnce() {
    if (!m_CloudLoadDataComplete || !m_LoadServerTimeComplete || std::exchange(m_LoadServerTimeEvaluated, true))
        return;
    CEventManager::QueueEvent(CFabEvent_EvaluateTimePassed(m_TimePassed));
    Log::Info("Cloud load CFabEvent_EvaluateTimePassed {}", m_TimePassed);
    m_TimePassed = 0;
}

void PlayFabSaveData::ResetLoad() {
    m_PlayerHasLoggedIn = false;
    m_OtherCopy.reset();
    m_CloudLoadDataComplete = false;
    m_LoadServerTimeComplete = false;
    m_LoadServerTimeEvaluated = false;
}

void PlayFabSaveData::StartForceLoadGame() {
    if (GameInstance::m_IsSyncingToCloud)
        return;
    ForceSyncCloud();
    Instance()->Start(EvaluateLoadCloudData());
}

void PlayFabSaveData::ForceSyncCloud() {
    m_ForceSyncSuccess = false;
    LoadUserCloudData();
    GameInstance::m_IsSyncingToCloud = true;
    Instance()->Start(FailSafeForceSync());
}

Routine PlayFabSaveData::EvaluateLoadCloudData() {
    do {
        co_await Wait(kSyncPollSeconds);
    } while (!m_ForceSyncSuccess && GameInstance::m_IsSyncingToCloud);
    if (m_ForceSyncSuccess)
        Instance()->Start(GoMainScreenLevelDelayed());
}

Routine PlayFabSaveData::FailSafeForceSync() {
    co_await Wait(kSyncTimeLimitSeconds);
    GameInstance::m_IsSyncingToCloud = false;
}

Routine PlayFabSaveData::GoMainScreenLevelDelayed() {
    co_await Wait(kSyncReloadDelaySeconds);
    CEventManager::QueueEvent(CEventPlayer_ChangeScene(ELevelName::Start));
}

} // namespace ff
