// The cloud copy of the save: written after the local file, and restored on a device that has no progress of its own.
// Nothing is written until the loading gate has opened, so an empty device can't overwrite the copy it is about to
// load.
#pragma once

#include "core/CSingleton.h"
#include "platform/backend/BackendRecords.h"

#include <functional>
#include <string_view>

namespace ff {

class PlayFabSaveData final : public CSingleton<PlayFabSaveData> {
public:
    /// Everything but the tutorial's progress.
    static void SaveCloudData();
    /// The same, and then `onDone`, once with whether the backend took the copy.
    static void SaveCloudDataThen(std::function<void(bool taken)> onDone);
    static void UpdateTimeStamp();
    static void SaveImportantGameData();
    static void SaveSpecialNPCData();
    static void SaveCardData();
    static void SaveStockDataToCloud();
    static void SaveShelfData();
    static void SaveQuestData();
    static void SavePlayTableData();
    static void SaveTutorialData();
    static void SaveGhostCardData();
    static void SetUserData(const KeyValues& data);
    static void ClearAllCloudData();

    /// Starts the load, once a login.
    static void Init();
    static void LoadUserCloudData();
    static void LoadCloudDataComplete();
    /// The time away is evaluated once both it and the load are in, whichever comes second.
    static void UpdateTimePassed(int timePassed);
    /// For a restart: the next `Init` starts over.
    static void ResetLoad();

    /// Starts a load, and reloads the scene if that is the one to complete this login's. Does nothing while such a sync
    /// is running.
    static void StartForceLoadGame();
    static void ForceSyncCloud();
    /// The game has no teams, so there is nothing to send.
    static void ForceSaveTeamSetDataToCloud() {}

    static bool PlayerLoginIsValid();
    static bool IsNotNullString(std::string_view text) { return !text.empty(); }

    /// The cloud copy has been applied, or wasn't needed.
    static inline bool m_CloudLoadDataComplete = false;
    /// The shop has been played since the last copy that the backend took: its call failed, or the shop opened
    /// without the backend. The copy is sent again until it is taken, and the points earned meanwhile go with it.
    static inline bool m_CopyWaits = false;

private:
    void OnCreated() override;

    static void EvaluateTimePassedOnce();
    static Routine EvaluateLoadCloudData();
    static Routine FailSafeForceSync();
    static Routine GoMainScreenLevelDelayed();

    static inline bool m_PlayerHasLoggedIn = false;
    /// A copy that waited is on its way: the points go once a part of it has been taken.
    static inline bool m_HasPointsToSend = false;
    static inline bool m_LoadServerTimeComplete = false;
    static inline bool m_LoadServerTimeEvaluated = false;
    static inline bool m_ForceSyncSuccess = false;
    static inline int m_LoadAttempt = 0;
    /// Seconds away, by the server's clock.
    static inline int m_TimePassed = 0;
};

} // namespace ff
