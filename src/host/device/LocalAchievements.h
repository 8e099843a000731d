// Stands in for the game services' achievements: progress is kept in the data folder, for each profile.
#pragma once

#include "platform/device/Achievements.h"

#include <map>

namespace ff::host {

class LocalAchievements final : public Achievements {
public:
    LocalAchievements();

    void Load(const std::vector<std::string>& ids, ListReply reply) override;
    void ReportProgress(const std::string& id, double percent, Completion completion) override;

private:
    /// Percentages by achievement id.
    using Progress = std::map<std::string, double>;

    /// None while nobody is signed in.
    Progress* SignedInProgress();
    std::string Raise(const std::string& id, double percent);
    bool Store() const;

    std::map<std::string, Progress> m_Profiles;
};

} // namespace ff::host
