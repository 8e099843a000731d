// What the floors below the game's manager may ask of it: its clocks, whether the game can save, the saves themselves
// and a new start. The manager (`CGameManager`, which runs the game from launch to quit) derives from it and
// implements it, so each member here is also the manager's and is read as `CGameManager::...` above.
#pragma once

#include "core/enums/AppEnums.h"
#include "platform/Time.h"
#include "platform/storage/DataFolder.h"

#include <functional>
#include <string_view>

namespace ff {

enum class ESaveResult {
    Saved,
    Skipped, ///< Too soon after the last save, or after the scene's start.
    Failed,  ///< The file could not be written; the old one is whole.
};

class GameLife {
public:
    GameLife(const GameLife&) = delete;
    GameLife& operator=(const GameLife&) = delete;

    /// The running manager, made on first use like any manager's instance. Asked for after the game has quit, it is a
    /// fault.
    static GameLife& Current();

    /// Preference keys.
    static constexpr std::string_view kResetGameKey = "ResetGame";
    static constexpr std::string_view kFinishedTutorialKey = "HasFinishedTutorial";

    // ---- Saving

    /// Shortly saves the main file, the cloud copy and the backup; unforced, at most every five minutes.
    /// `onFinished` learns how the main file fared.
    virtual void SaveGame(bool forceSave = false, std::function<void(ESaveResult)> onFinished = {}) = 0;
    /// Saves the main file, the cloud copy and the backup for a change that can't be had twice, such as a reward that
    /// the backend has ticked off: in this frame, once what is queued has been delivered. No recent save stands in.
    virtual void SaveLastingChange() = 0;
    /// Saves the main file now, without the cloud copy, for what the backend must not hear of before it is on the disk:
    /// a grant before it is sent, and its goods before they are acknowledged (see Grants.h). False if it was not
    /// written.
    virtual bool SaveForBackend() = 0;
    /// Saves the main file and the cloud copy now. Without the cloud copy, a recent save is no reason to skip. A save
    /// for a lasting change doesn't wait for a new scene to settle either.
    virtual ESaveResult SaveGameData(bool ignoreCloudSave = false, bool isLasting = false) = 0;

    /// Why the game can't save at present: None while it can. While it can't, it tries again every few seconds.
    static EFileProblem SaveProblem() { return m_SaveProblem; }
    /// Whether what the player gets now would be kept. Spends and rewards wait until it would.
    static bool CanSave() { return m_SaveProblem == EFileProblem::None; }

    // ---- The application

    /// Logs in again and reloads the scene.
    static void RestartGame();
    /// Boosts that were taken count for less as time passes, down to none.
    static void FadeBoostCount(int minutes);
    static bool HasNotchPhone() { return false; }
    virtual void GoToStoreLink() = 0;
    virtual void ResetPushNotification() = 0;

    /// Set by the scene.
    bool m_IsShowingBlackGhost = true;

    // ---- Read across the game. Times are in seconds.

    static inline bool m_IsMobile = false;
    static inline float m_TotalGameSceneTime = 0;
    /// Played and away.
    static inline double m_TotalTimePassed = 0;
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

protected:
    GameLife() = default;
    ~GameLife() = default;

    static inline EFileProblem m_SaveProblem = EFileProblem::None;
};

} // namespace ff
