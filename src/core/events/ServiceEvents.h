// Adverts, boosts, the device's game services, and the prompts that outside services ask for.
#pragma once

#include "core/enums/ServiceEnums.h"
#include "core/events/CEventManager.h"

#include <string>
#include <utility>

namespace ff {

struct CEventPlayer_LoadAdComplete : CEvent {
    explicit CEventPlayer_LoadAdComplete(bool isSuccess) : m_IsSuccess(isSuccess) {}

    bool m_IsSuccess;
};

struct CEventPlayer_AppOpenAdComplete : CEvent {
    explicit CEventPlayer_AppOpenAdComplete(bool isSuccess) : m_IsSuccess(isSuccess) {}

    bool m_IsSuccess;
};

/// A boost's advert counts as watched: the button of that index grants its reward.
struct CEventPlayer_FinishedCorvelWatchAd : CEvent {
    explicit CEventPlayer_FinishedCorvelWatchAd(int adIndex) : m_AdIndex(adIndex) {}

    int m_AdIndex;
};

/// An interstitial advert has ended.
struct CEventPlayer_FinishedWatchAd : CEvent {
    explicit CEventPlayer_FinishedWatchAd(int adIndex) : m_AdIndex(adIndex) {}

    int m_AdIndex;
};

/// A boost button was used and hides for a while.
struct CEventPlayer_CloseWatchAdScreen : CEvent {
    explicit CEventPlayer_CloseWatchAdScreen(int adIndex) : m_AdIndex(adIndex) {}

    int m_AdIndex;
};

struct CEventPlayer_OnGameServiceLoginSuccess : CEvent {};

/// The player asked for the achievements before the game service had signed in, and now it has. It is delivered at
/// once with `OnNotify`.
struct CEventPlayer_ShowAchievements : CEvent {};

/// Progress towards an achievement, for the device's game services: `currentAmount` of its target, or with
/// `instantUnlock` all of it. It is delivered at once with `OnNotify`.
struct CEventPlayer_AchievementProgress : CEvent {
    CEventPlayer_AchievementProgress(EAchievementID id, int currentAmount, bool instantUnlock)
        : m_Id(id), m_CurrentAmount(currentAmount), m_InstantUnlock(instantUnlock) {}

    EAchievementID m_Id;
    int m_CurrentAmount;
    bool m_InstantUnlock;
};

struct CEventPlayer_OpenCrashReportScreen : CEvent {
    explicit CEventPlayer_OpenCrashReportScreen(std::string text) : m_Text(std::move(text)) {}

    std::string m_Text;
};

/// The game must be updated.
struct CEventUI_GameVersionNotLatest : CEvent {
    CEventUI_GameVersionNotLatest(float currentVersion, float latestVersion, std::string latestVersionString)
        : m_CurrentVersion(currentVersion), m_LatestVersion(latestVersion),
          m_LatestVersionString(std::move(latestVersionString)) {}

    float m_CurrentVersion;
    float m_LatestVersion;
    std::string m_LatestVersionString;
};

/// The monthly maintenance break is on for that many more minutes.
struct CEventUI_ShowMaintenanceBreak : CEvent {
    explicit CEventUI_ShowMaintenanceBreak(int breakTimeMinute) : m_BreakTimeMinute(breakTimeMinute) {}

    int m_BreakTimeMinute;
};

/// A web page or a mail draft could not be opened, as on a device without a browser.
struct CEventPlayer_LinkNotOpened : CEvent {};

struct CEventUI_OpenRateScreen : CEvent {
    explicit CEventUI_OpenRateScreen(int eventCount) : m_EventCount(eventCount) {}

    int m_EventCount;
};

} // namespace ff
