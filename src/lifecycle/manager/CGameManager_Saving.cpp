// When the game loads and saves.

#include "backend/calls/Requests.h"
#include "backend/cloudsave/PlayFabSaveData.h"
#include "backend/login/PlayFabLogin.h"
#include "core/events/AppEvents.h"
#include "core/save/CGameData.h"
#include "core/save/CSaveLoad.h"
#include "core/state/CPlayerData.h"
#include "core/state/GameInstance.h"
#include "lifecycle/manager/CGameManager.h"
#include "platform/Log.h"
#include "platform/storage/Preferences.h"

#include <fmt/format.h>

namespace ff {
namespace {

/// Lets the rest of the scene be created, the default state among it.
constexpr float kSecondsBeforeLoading = 0.0001f;
constexpr float kSecondsBeforeAnnouncing = 0.1f;
/// Lets the events that go with a save's cause be delivered first.
constexpr float kSecondsBeforeSaving = 0.02f;
constexpr float kSecondsBetweenSaves = 5;
constexpr float kSecondsBetweenUnforcedSaves = 300;
constexpr float kSecondsBetweenRetries = 5;
/// Written and deleted to learn whether the folder takes a file as large as a save.
constexpr std::string_view kTrialFileName = "write-test";
constexpr std::size_t kTrialBytes = 64 * 1024;

/// What can't be had twice doesn't wait for the scene to settle: once the save has been loaded, nothing is written over
/// it.
bool IsReadyToSave(bool isLasting = false) {
    const bool isSettled = isLasting ? CGameManager::m_InitLoaded : CGameManager::CanChangeScene();
    return isSettled && GameInstance::m_CanStartLoadingScreen;
}

/// A preference that disagrees with the save means that the save is not the last one played.
void ReconcileTutorialPreference() {
    const int finished = CPlayerData::m_HasFinishedTutorial ? 1 : 0;
    if (!Preferences::HasKey(CGameManager::kFinishedTutorialKey)) {
        if (finished)
            Preferences::SetInt(CGameManager::kFinishedTutorialKey, finished);
    } else if (Preferences::GetInt(CGameManager::kFinishedTutorialKey) != finished) {
        CPlayerData::m_CanCloudLoad = true;
    }
}

void AdvanceCooldown(bool& isRunning, float& timer, float seconds) {
    if (!isRunning)
        return;
    timer += seconds;
    if (timer > kSecondsBetweenSaves) {
        isRunning = false;
        timer = 0;
    }
}

} // namespace

void CGameManager::StartLoading() {
    if (Preferences::GetInt(kResetGameKey) == 1) {
        CSaveLoad::Delete();
        Preferences::SetInt(kResetGameKey, 0);
    }
    Start(LoadDelay());
}

Routine CGameManager::LoadDelay() {
    co_await Wait(kSecondsBeforeLoading);
    if (!m_InitLoaded) {
        LoadData();
        if (!m_IsSaveUnreadable)
            TryWriting();
    }
    co_await Wait(kSecondsBeforeAnnouncing);
    CEventManager::QueueEvent(CEventPlayer_GameDataFinishLoaded());
    m_InitLoaded = true;
    ReconcileTutorialPreference();
}

void CGameManager::LoadData() {
    if (CSaveLoad::Load())
        CGameData::PropagateLoadData();
    else
        LoadBackupData();
}

void CGameManager::LoadBackupData() {
    const bool isMainUnreadable = CSaveLoad::m_LoadProblem == EFileProblem::NotPermitted;
    const bool isBackupRead = CSaveLoad::LoadBackup();
    // The newest save that is there counts. While it can't be read, the game goes on without writing over it.
    m_IsSaveUnreadable =
        isMainUnreadable || (!isBackupRead && CSaveLoad::m_BackupLoadProblem == EFileProblem::NotPermitted);
    if (m_IsSaveUnreadable) {
        Log::Error("A save can't be read for want of permission. Nothing is saved until it can be read.");
        m_SaveProblem = EFileProblem::NotPermitted;
    }
    if (isBackupRead) {
        CGameData::PropagateLoadData();
        return;
    }
    CPlayerData::CreateDefaultData(false);
    CGameData::instance.SetLoadData();
    if (!m_IsSaveUnreadable)
        NoteSave(CSaveLoad::Save());
}

void CGameManager::NoteSave(bool isWritten) {
    if (m_IsSaveUnreadable)
        return;
    m_SaveProblem = isWritten ? EFileProblem::None : DataFolder::LastProblem();
}

void CGameManager::TryWriting() {
    const bool isWritten =
        DataFolder::Write(kTrialFileName, std::string(kTrialBytes, '\0')) && DataFolder::Delete(kTrialFileName);
    NoteSave(isWritten);
}

void CGameManager::TryAgain() {
    m_RetryTimer = 0;
    if (m_IsSaveUnreadable) {
        ReadAgain();
    } else if (m_SaveProblem == EFileProblem::None) {
        // The save is on the disk; only the backend waits, for room or to be reached, and the cloud copy finds out when
        // it has it.
        PlayFabSaveData::SaveCloudData();
    } else if (IsReadyToSave()) {
        m_HasSavedGame = m_HasSavedBackupGame = false;
        SaveGameData();
        SaveBackupData();
    } else {
        TryWriting();
    }
}

void CGameManager::ReadAgain() {
    const bool isMain = CSaveLoad::m_LoadProblem == EFileProblem::NotPermitted;
    const bool isRead = isMain ? CSaveLoad::Load() : CSaveLoad::LoadBackup();
    const EFileProblem problem = isMain ? CSaveLoad::m_LoadProblem : CSaveLoad::m_BackupLoadProblem;
    if (problem == EFileProblem::NotPermitted)
        return;
    // Read, or else gone or damaged: either way there is nothing left to keep from being written over.
    m_IsSaveUnreadable = false;
    m_SaveProblem = EFileProblem::None;
    if (!isRead)
        return;
    Log::Info("The save can be read again");
    CGameData::PropagateLoadData();
    CEventManager::QueueEvent(CEventPlayer_ChangeScene(ELevelName::Start));
}

void CGameManager::SaveGame(bool forceSave, std::function<void(ESaveResult)> onFinished) {
    if (forceSave || m_CanSaveGame)
        Start(DelaySave(std::move(onFinished)));
    else if (onFinished)
        onFinished(ESaveResult::Skipped);
}

// In the frame of the change, so that no kill can come between it and the save: once the records that go with it
// have been delivered.
void CGameManager::SaveLastingChange() {
    CEventManager::WhenDelivered([] {
        m_HasSavedGame = m_HasSavedBackupGame = false;
        Instance()->m_CanSaveGame = false;
        Instance()->SaveGameData(false, true);
        Instance()->SaveBackupData(true);
    });
}

// Without the cloud copy, so the next save that writes one is not held back by this one.
bool CGameManager::SaveForBackend() {
    const bool hasSaved = m_HasSavedGame;
    const float sinceSaved = m_HasSavedGameTimer;
    const bool isSaved = SaveGameData(true, true) == ESaveResult::Saved;
    m_HasSavedGame = hasSaved;
    m_HasSavedGameTimer = sinceSaved;
    return isSaved;
}

Routine CGameManager::DelaySave(std::function<void(ESaveResult)> onFinished) {
    co_await Wait(kSecondsBeforeSaving);
    m_CanSaveGame = false;
    const ESaveResult result = SaveGameData();
    SaveBackupData();
    if (onFinished)
        onFinished(result);
}

ESaveResult CGameManager::SaveGameData(bool ignoreCloudSave, bool isLasting) {
    if (m_IsSaveUnreadable)
        return ESaveResult::Failed;
    if ((m_HasSavedGame && !ignoreCloudSave) || !IsReadyToSave(isLasting))
        return ESaveResult::Skipped;
    if (CPlayerData::m_SubscribedEmail && !CPlayerData::m_ClaimedNewsletterGemReward)
        PlayFabLogin::SetCustomCall("NewsletterReward");

    CPlayerData::m_LastLocalExitTime = WallClock::Now();
    CPlayerData::m_LastLoginPlayfabID = PlayFabLogin::m_PlayerPlayFabID;
    if (!ignoreCloudSave)
        PlayFabSaveData::NoteShopPlayed();
    const bool isWritten = CGameData::instance.SaveGameData(false);
    NoteSave(isWritten);
    if (!isWritten)
        return ESaveResult::Failed;
    Preferences::SetString(kTotalTimePassedKey, fmt::to_string(m_TotalTimePassed));

    if (!ignoreCloudSave) {
        PlayFabLogin::SetGameStartTimestamp();
        PlayFabSaveData::SaveCloudData();
    }
    m_HasSavedGame = true;
    m_HasSavedGameTimer = 0;
    return ESaveResult::Saved;
}

ESaveResult CGameManager::SaveBackupData(bool isLasting) {
    if (m_IsSaveUnreadable)
        return ESaveResult::Failed;
    if (m_HasSavedBackupGame || !IsReadyToSave(isLasting))
        return ESaveResult::Skipped;
    const bool isWritten = CGameData::instance.SaveGameData(true);
    NoteSave(isWritten);
    if (!isWritten)
        return ESaveResult::Failed;
    m_HasSavedBackupGame = true;
    m_HasSavedBackupGameTimer = 0;
    return ESaveResult::Saved;
}

/// There may be no later chance, so a recent save doesn't stand in for this one.
void CGameManager::SaveBeforeLeaving() {
    // A sale in this very frame has emptied its shelf already, and its coins wait in the queue.
    CEventManager& bus = *CEventManager::Instance();
    bus.DeliverQueued();
    bus.OnNotify(CEventPlayer_SettleRewards());
    bus.DeliverQueued();
    m_HasSavedGame = false;
    PlayFabSaveData::m_IsLeaving = true;
    SaveGameData();
    PlayFabSaveData::m_IsLeaving = false;
    SaveBackupData();
}

void CGameManager::AdvanceSaveTimers(float seconds) {
    // A copy that the host keeps of the folder can fail after the save it follows was written.
    if (m_SaveProblem == EFileProblem::None && !m_IsSaveUnreadable)
        m_SaveProblem = DataFolder::CopyProblem();
    const bool isWaiting =
        m_SaveProblem != EFileProblem::None || IsBackendShortOfRoom() || PlayFabSaveData::m_CopyWaits;
    if (isWaiting && (m_RetryTimer += seconds) >= kSecondsBetweenRetries)
        TryAgain();
    AdvanceCooldown(m_HasSavedGame, m_HasSavedGameTimer, seconds);
    AdvanceCooldown(m_HasSavedBackupGame, m_HasSavedBackupGameTimer, seconds);
    if (m_CanSaveGame)
        return;
    m_CanSaveGameTimer += seconds;
    if (m_CanSaveGameTimer >= kSecondsBetweenUnforcedSaves) {
        m_CanSaveGameTimer = 0;
        m_CanSaveGame = true;
    }
}

} // namespace ff
