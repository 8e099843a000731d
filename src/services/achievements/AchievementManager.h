// Reports achievements to the device's game services, and opens their view. Nothing is reported, or
// kept for later, while the player is signed out.
#pragma once

#include "core/CSingleton.h"
#include "core/enums/ServiceEnums.h"
#include "platform/device/Achievements.h"

#include <string>
#include <vector>

namespace ff {

struct CEventPlayer_AchievementProgress;
struct CEventPlayer_OnGameServiceLoginSuccess;
struct CEventPlayer_ShowAchievements;

class AchievementManager final : public CSingleton<AchievementManager> {
public:
    /// Reports `currentAmount` as a share of the achievement's target, or with `instantUnlock` all of it.
    static void UpdateAchievement(EAchievementID id, int currentAmount, bool instantUnlock);
    /// A player who is signed out is signed in first.
    static void ShowAchievementsUI();

    static int GetTarget(EAchievementID id);
    /// In the order of `EAchievementID`.
    static std::vector<std::string> GetAllIds();

private:
    void OnCreated() override { KeepFirstInstance(); }
    void OnActivated() override;
    void OnGameServiceLoginSuccess(const CEventPlayer_OnGameServiceLoginSuccess& event);
    void OnShowAchievements(const CEventPlayer_ShowAchievements& event);
    /// What the floors below report, as they can't call here.
    void OnAchievementProgress(const CEventPlayer_AchievementProgress& event);
    void OnAchievementsLoaded(const std::vector<Achievement>& achievements, const std::string& error);
    bool WantsProgress(const std::string& id) const;

    /// As they stood at the last sign-in.
    std::vector<Achievement> m_Achievements;
};

} // namespace ff
