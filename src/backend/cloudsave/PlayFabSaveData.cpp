#include "backend/cloudsave/PlayFabSaveData.h"

#include "backend/calls/Requests.h"
#include "backend/calls/ServerText.h"
#include "backend/cloudsave/CloudFields.h"
#include "core/events/AppEvents.h"
#include "core/state/CPlayerData.h"
#include "core/state/GameInstance.h"
#include "platform/Application.h"
#include "platform/Log.h"

#include <memory>
#include <utility>

namespace ff {

using enum cloud::EGroup;

namespace {

constexpr int kLoadRetries = 2;
constexpr float kSyncPollSeconds = 1;
constexpr float kSyncTimeLimitSeconds = 10;
constexpr float kSyncReloadDelaySeconds = 0.1f;

void SaveGroups(std::initializer_list<cloud::EGroup> groups) {
    for (const cloud::EGroup group : groups)
        PlayFabSaveData::SetUserData(cloud::Collect(group));
}

/// A copy of this account's that the device has saved past. Another account's copy is never judged by this device's
/// counter, and nor is one without a counter.
bool IsOlderThanTheDevicesSave(const KeyValues& copy) {
    const std::string& owner = CPlayerData::m_LastLoginPlayfabID;
    if (!owner.empty() && owner != PlayFabLogin::m_PlayerPlayFabID)
        return false;
    const auto counter = [&](const char* key) {
        const auto found = copy.find(key);
        return found == copy.end() ? std::nullopt : ParseInt(found->second);
    };
    const std::optional<int> cycle = counter("m_SaveCycle");
    const std::optional<int> index = counter("m_SaveIndex");
    return cycle && index && std::pair(*cycle, *index) < std::pair(CPlayerData::m_SaveCycle, CPlayerData::m_SaveIndex);
}

/// The parts of one cloud copy, sent each in a call of its own, and who waits until the backend has answered them all.
struct CopyParts {
    std::function<void(bool taken)> onDone;
    int unanswered = 0;
    bool isTaken = true;

    void Answered(bool isPartTaken) {
        isTaken = isTaken && isPartTaken;
        if (--unanswered == 0)
            onDone(isTaken);
    }
};

/// The copy whose parts are being sent now, if anyone waits for it.
std::shared_ptr<CopyParts> g_SendingParts;

} // namespace

void PlayFabSaveData::OnCreated() {
    KeepFirstInstance();
}

bool PlayFabSaveData::PlayerLoginIsValid() {
    return PlayFabLogin::PlayerLoginIsValid();
}

void PlayFabSaveData::SaveCloudData() {
    if (!PlayFabLogin::m_FinishedAllDataLoading)
        return;
    // Only a whole copy takes the place of one that waits; a failure of any part of it makes it wait again.
    if (m_CloudLoadDataComplete && PlayerLoginIsValid() && std::exchange(m_CopyWaits, false))
        m_HasPointsToSend = true;
    UpdateTimeStamp();
    SaveImportantGameData();
    SaveSpecialNPCData();
    SaveCardData();
    SaveStockDataToCloud();
    SaveShelfData();
    SaveQuestData();
    SavePlayTableData();

    KeyValues counters = cloud::Collect(Counters);
    counters["GameVersion"] = Application::Version();
    SetUserData(counters);
    PlayFabLogin::RenewGemVoucher();
}

void PlayFabSaveData::SaveCloudDataThen(std::function<void(bool taken)> onDone) {
    const auto parts = std::make_shared<CopyParts>(CopyParts{std::move(onDone)});
    g_SendingParts = parts;
    SaveCloudData();
    g_SendingParts.reset();
    // Nothing to send: the backend has all there is.
    if (parts->unanswered == 0)
        parts->onDone(true);
}

void PlayFabSaveData::UpdateTimeStamp() {
    if (CPlayerData::m_HasFinishedTutorial)
        SaveGroups({Stamp});
}

void PlayFabSaveData::SaveImportantGameData() {
    SaveGroups({Important, ToDo});
}

void PlayFabSaveData::SaveSpecialNPCData() {
    SaveGroups({Visitors, DestinyTutorial});
}

void PlayFabSaveData::SaveCardData() {
    SaveGroups({Cards});
}

void PlayFabSaveData::SaveStockDataToCloud() {
    SaveGroups({Stock});
}

void PlayFabSaveData::SaveShelfData() {
    SaveGroups({Shelves});
}

void PlayFabSaveData::SaveQuestData() {
    SaveGroups({Quests});
}

void PlayFabSaveData::SavePlayTableData() {
    SaveGroups({PlayTables});
}

void PlayFabSaveData::SaveTutorialData() {
    SaveGroups({Tutorial});
}

void PlayFabSaveData::SaveGhostCardData() {
    SaveGroups({GhostCards});
}

void PlayFabSaveData::SetUserData(const KeyValues& data) {
    if (!m_CloudLoadDataComplete || !PlayFabLogin::m_FinishedAllDataLoading || !PlayerLoginIsValid())
        return;
    const std::shared_ptr<CopyParts> parts = g_SendingParts;
    if (parts)
        ++parts->unanswered;
    const auto onSaved = [parts](const auto&) {
        if (parts)
            parts->Answered(true);
        SetBackendShortOfRoom(false);
        Log::Info("Successfully updated user data");
        // The backend is back after an outage: the points earned meanwhile go with the copy, rather than wait for the
        // next launch or a look at the ranking.
        if (std::exchange(m_HasPointsToSend, false) && CPlayerData::m_GlobalPointCached > 0)
            PlayFabLogin::Server_AddGlobalPoint(CPlayerData::m_GlobalPointCached);
    };
    Backend().UpdateUserData(data, MakeReply<Done>(onSaved, [parts](const BackendErrorPtr&) {
                                 m_CopyWaits = true;
                                 if (parts)
                                     parts->Answered(false);
                             }));
}

void PlayFabSaveData::ClearAllCloudData() {
    if (PlayerLoginIsValid())
        Backend().RemoveUserData(cloud::RestoredKeys(), MakeReply<Done>());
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
    if (!CPlayerData::m_CanCloudLoad) {
        Log::Info("Skipped cloudload");
        LoadCloudDataComplete();
        return;
    }
    Log::Info("start cloudload");
    const auto onAnswer = [](const std::shared_ptr<const UserDataResult>& answer) {
        // After a restart two loads can be in flight. The second must not undo what was played since the first.
        const bool mayLoad = std::exchange(CPlayerData::m_CanCloudLoad, false) && answer;
        if (mayLoad && IsOlderThanTheDevicesSave(answer->data))
            Log::Info("Skipped cloudload: the device has saved since");
        else if (mayLoad)
            cloud::Restore(answer->data);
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
    Backend().GetUserData(EUserData::Writable, PlayFabLogin::m_PlayerPlayFabID, cloud::RestoredKeys(),
                          MakeReply<UserDataResult>(onAnswer, onError));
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
