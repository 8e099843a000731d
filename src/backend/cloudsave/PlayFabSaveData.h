// The cloud copy of the save: written after the local file, and restored on a device that has no progress of its own.
// Nothing is written until the loading gate has opened, so an empty device can't overwrite the copy it is about to
// load.
//
// The account has one shop. Each copy that the backend takes gets a new version, and a copy made from an older version
// than the newest is refused: another device has saved since. A device that hasn't played since its last copy then
// loads the newer one; one that has asks its player which shop to keep, and the other is kept aside for a while.
#pragma once

#include "backend/cloudsave/CloudFields.h"
#include "core/CSingleton.h"
#include "core/events/CEventManager.h"
#include "platform/backend/BackendRecords.h"

#include <functional>
#include <optional>
#include <string_view>

namespace ff {

struct CFabEvent_FinishPlayfabDataLoading;
struct CEventPlayer_GameDataReset;
struct CEventPlayer_GhostCardAdded;

/// Both this device and another have played the account's shop since this device's copy: one of the two is kept.
/// PlayFabSaveData::OtherShop tells the other one.
struct CFabEvent_AskWhichShopToKeep : CEvent {};

class PlayFabSaveData final : public CSingleton<PlayFabSaveData> {
public:
    /// Everything but the tutorial's progress.
    static void SaveCloudData();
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
    /// A whole copy, as SaveCloudData sends it, then `onDone` with whether the backend took it. False on any failure,
    /// and when no copy may be sent now.
    static void SaveCloudDataThen(std::function<void(bool taken)> onDone);
    static void ClearAllCloudData();
    /// Sends at once what waits for the copy on its way, which the account's next version is then to come from.
    static void SendWaitingCopy();
    /// A copy is on its way to the backend, or waits to follow the one that is.
    static bool IsSendingCopy();
    /// Before a save of the shop's state: that state is not in the cloud copy yet.
    static void NoteShopPlayed();

    /// The answers of the keep prompt, while it is shown.
    static bool IsAskingWhichShop();
    /// The other device's shop while the question stands.
    static std::optional<cloud::ShopSummary> OtherShop();
    static void KeepThisShop();
    static void KeepOtherShop();
    /// The shop that the backend keeps aside, if any: its summary, or nothing. Asks the backend each time.
    static void ReadShopAside(std::function<void(std::optional<cloud::ShopSummary>)> onRead);
    /// The shop kept aside becomes the account's, after this one has been sent; the game restarts with it.
    /// `onFailed` runs if that could not be done.
    static void TakeBackShopAside(std::function<void()> onFailed);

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
    /// The game saves as it is paused or closed, and may be stopped at any moment after.
    static inline bool m_IsLeaving = false;
    /// A copy that waited is on its way: the points go once it has been taken.
    static inline bool m_HasPointsToSend = false;

private:
    void OnCreated() override;
    void OnActivated() override;
    void OnFinishPlayfabDataLoading(const CFabEvent_FinishPlayfabDataLoading& event);
    void OnGameDataReset(const CEventPlayer_GameDataReset& event);
    void OnGhostCardAdded(const CEventPlayer_GhostCardAdded& event);

    static void EvaluateTimePassedOnce();
    /// The newer copy that the gate has read, for a device whose version is older.
    static void TakeNewerCopy(const KeyValues& copy);
    /// Whether it is as the device's last one went, because the backend took it and the device didn't hear.
    static bool IsThisDevicesLastCopy(const KeyValues& copy);
    static Routine EvaluateLoadCloudData();
    static Routine FailSafeForceSync();
    static Routine GoMainScreenLevelDelayed();

    static inline bool m_PlayerHasLoggedIn = false;
    static inline bool m_LoadServerTimeComplete = false;
    static inline bool m_LoadServerTimeEvaluated = false;
    static inline bool m_ForceSyncSuccess = false;
    /// The newer copy that the keep prompt shows, until the player has chosen.
    static inline std::optional<KeyValues> m_OtherCopy;
    static inline int m_LoadAttempt = 0;
    /// Seconds away, by the server's clock.
    static inline int m_TimePassed = 0;
};

} // namespace ff
