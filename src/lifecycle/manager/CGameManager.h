// The manager that lives as long as the game runs: it loads the save, decides when to write it,
// handles pause, resume and quit, reloads the scene, and keeps the game's clocks.
#pragma once

#include "core/CSingleton.h"
#include "core/manager/GameLife.h"

#include <functional>
#include <string>
#include <string_view>

namespace ff {

struct CEventPlayer_ChangeScene;
struct CFabEvent_EvaluateTimePassed;
struct CFabEvent_GetPlayerTagsSuccess;

class CGameManager final : public CSingleton<CGameManager>, public GameLife {
public:
    /// Preference keys, besides the ones in `GameLife`.
    static constexpr std::string_view kTotalTimePassedKey = "TotalTimePassed";

    // ---- Saving

    void SaveGame(bool forceSave = false, std::function<void(ESaveResult)> onFinished = {}) override;
    void SaveLastingChange() override;
    bool SaveForBackend() override;
    ESaveResult SaveGameData(bool ignoreCloudSave = false, bool isLasting = false) override;
    ESaveResult SaveBackupData(bool isLasting = false);
    /// Loads the main file, else the backup, else starts a new game.
    void LoadData();
    void LoadBackupData();
    /// Nothing is ever held back for the server.
    void SendPooledServerData() {}

    // ---- Time away

    void EvaluateTimePassed(int timePassed);
    void ResetLastPauseTime();
    void StartPushNotification();
    void ResetPushNotification() override;

    // ---- The application

    static void OpenCloseGameScreen();
    static void ExitCloseGameScreen();
    static bool CanChangeScene();
    void GoToStoreLink() override;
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

    // ---- Read across the game, besides the clocks in `GameLife`. Times are in seconds.

    bool m_IsOpenCloseGameScreen = false;
    static inline bool m_InitLoaded = false;
    /// The last time away that was booked.
    static inline double m_LastTimePassed = 0;
    static inline float m_TutorialManagerTimer = 0;
    static inline float m_TutorialSubGrpTimer = 0;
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
