// The manager that lives as long as the game runs: it loads the save, decides when to write it,
// handles pause, resume and quit, reloads the scene, and keeps the game's clocks.
#pragma once

#include "core/CSingleton.h"
#include "core/enums/AppEnums.h"
#include "platform/Time.h"
#include "platform/storage/DataFolder.h"

#include <functional>
#include <string>
#include <string_view>

namespace ff {

struct CEventPlayer_ChangeScene;
struct CFabEvent_EvaluateTimePassed;
struct CFabEvent_GetPlayerTagsSuccess;

enum class ESaveResult {
    Saved,
    Skipped, ///< Too soon after the last save, or after the scene's start.
    Failed,  ///< The file could not be written; the old one is whole.
};

class CGameManager final : public CSingleton<CGameManager> {
public:
    /// Preference keys.
    static constexpr std::string_view kResetGameKey = "ResetGame";
    static constexpr std::string_view kFinishedTutorialKey = "HasFinishedTutorial";
    static constexpr std::string_view kTotalTimePassedKey = "TotalTimePassed";

    // ---- Saving

    /// Shortly saves the main file, the cloud copy and the backup; unforced, at most every five minutes.
    /// `onFinished` learns how the main file fared.
    void SaveGame(bool forceSave = false, std::function<void(ESaveResult)> onFinished = {});
    /// Saves the main file, the cloud copy and the backup for a change that can't be had twice, such as a reward that
    /// the backend has ticked off: in this frame, once what is queued has been delivered. No recent save stands in.
    void SaveLastingChange();
    /// Saves the main file now, without the cloud copy, for what the backend must not hear of before it is on the disk:
    /// a grant before it is sent, and its goods before they are acknowledged (see Grants.h). False if it was not
    /// written.
    bool SaveForBackend();
    /// Saves the main file and the cloud copy now. Without the cloud copy, a recent save is no reason to skip. A save
    /// for a lasting change doesn't wait for a new scene to settle either.
    ESaveResult SaveGameData(bool ignoreCloudSave = false, bool isLasting = false);
    ESaveResult SaveBackupData(bool isLasting = false);
    /// Loads the main file, else the backup, else starts a new game.
    void LoadData();
    void LoadBackupData();
    /// Nothing is ever held back for the server.
    void SendPooledServerData() {}

    // ---- When saving fails

    /// Why the game can't save at present: None while it can. While it can't, it tries again every few seconds.
    static EFileProblem SaveProblem() { return m_SaveProblem; }
    /// Whether what the player gets now would be kept. Spends and rewards wait until it would.
    static bool CanSave() { return m_SaveProblem == EFileProblem::None; }

    // ---- Time away

    void EvaluateTimePassed(int timePassed);
    void ResetLastPauseTime();
    void StartPushNotification();
    void ResetPushNotification();

    // ---- The application

    static void OpenCloseGameScreen();
    static void ExitCloseGameScreen();
    /// Logs in again and reloads the scene.
    static void RestartGame();
    /// Boosts that were taken count for less as time passes, down to none.
    static void FadeBoostCount(int minutes);
    static bool CanChangeScene();
    static bool HasNotchPhone() { return false; }
    void GoToStoreLink();
    static double DateTimeToUnixTimestamp(UtcTime time);
    /// Developer mode is on and carries the access code.
    bool IsCheatMode() const;

    // ---- Set by the scene

    bool m_DeveloperModeEnabled = false;
    std::string m_SpecialGameMode;
    bool m_ForceFinishTutorial = false;
    bool m_ForceResetTutorial = false;
    bool m_DebugForceOfflineMode = false;
    /// The space key saves a screenshot, at this many times the screen's size.
    bool m_EnableScreenshotTaking = false;
    int m_ScreenshotScaling = 2;
    bool m_IsShowingBlackGhost = true;

    // ---- Read across the game. Times are in seconds.

    bool m_IsOpenCloseGameScreen = false;
    static inline bool m_InitLoaded = false;
    static inline bool m_IsMobile = false;
    static inline float m_TotalGameSceneTime = 0;
    /// Played and away.
    static inline double m_TotalTimePassed = 0;
    /// The last time away that was booked.
    static inline double m_LastTimePassed = 0;
    static inline float m_TutorialManagerTimer = 0;
    static inline float m_TutorialSubGrpTimer = 0;
    /// By the server's clock.
    static inline UtcTime m_LoginTime;
    /// Countdowns that the backend link sets. They run on below zero.
    static inline double m_TimeTillNextDay = 0;
    static inline double m_TimeTillNextMonth = 0;
    static inline double m_TimeTillNextSpecialEvent = 0;
    static inline double m_TimeTillSpecialEventStart = 0;
    static inline double m_TimeTillSpecialEventEnd = 0;
    /// In days, and not counted down.
    static inline double m_DayTimeTillSpecialEventStart = 0;
    /// A save ran within the last few seconds. Clearing one lets the next save through.
    static inline bool m_HasSavedGame = false;
    static inline bool m_HasSavedBackupGame = false;

private:
    void OnCreated() override;
    void OnActivated() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnApplicationPause(bool isPaused) override;
    void OnApplicationQuit() override;

    void CPlayer_OnChangeScene(const CEventPlayer_ChangeScene& event);
    void CPlayer_OnEvaluateTimePassed(const CFabEvent_EvaluateTimePassed& event);
    void OnGetPlayerTagsSuccess(const CFabEvent_GetPlayerTagsSuccess& event);
    void OnLevelFinishedLoading();

    void Init();
    void StartLoading();
    Routine LoadDelay();
    Routine DelaySave(std::function<void(ESaveResult)> onFinished);
    void SaveBeforeLeaving();
    void Resume();
    void AdvanceClocks(float seconds);
    void AdvanceSaveTimers(float seconds);
    /// After each attempt to write a save.
    static void NoteSave(bool isWritten);
    /// Whether a file can be written at all, before there is anything to save.
    static void TryWriting();
    void TryAgain();
    void ReadAgain();

    static inline float m_HasSavedGameTimer = 0;
    static inline float m_HasSavedBackupGameTimer = 0;
    static inline EFileProblem m_SaveProblem = EFileProblem::None;
    /// A save is there that may not be read. Nothing is written over it until it can be, and then it is loaded.
    static inline bool m_IsSaveUnreadable = false;
    float m_RetryTimer = 0;
    bool m_CanSaveGame = false;
    float m_CanSaveGameTimer = 0;
    int m_LastScreenIndex = 0;
    UtcTime m_LastPauseDateTime;
    float m_SecondTimer = 0;
    float m_MinuteTimer = 0;
};

} // namespace ff
