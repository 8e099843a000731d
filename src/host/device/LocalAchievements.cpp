/*
 * Keeps the highest percentage reported for each achievement, by profile, and rewrites one JSON
 * file when one rises. Loads and reports both work on the map of whoever is signed in at the time
 * of the call, and their replies are posted to the engine instead of being called at once.
 */
#include "host/device/LocalAchievements.h"

#include "host/device/StoredJson.h"
#include "platform/Engine.h"
#include "platform/Service.h"
#include "platform/backend/GameServices.h"
#include "platform/storage/DataFolder.h"

#include <fmt/format.h>

namespace ff::host {
namespace {

constexpr std::string_view kFileName = "achievements.json";
constexpr const char* kSignedOut = "Nobody is signed in.";

} // namespace

LocalAchievements::LocalAchievements() {
    // The file is a flat list, and if a profile and id occur twice the later entry counts.
    ReadStoredJson(kFileName, [this](const JsonReader& file) {
        for (const JsonReader& entry : file.Items())
            m_Profiles[entry["profile"].AsString()][entry["id"].AsString()] = entry["percent"].AsDouble();
    });
}

LocalAchievements::Progress* LocalAchievements::SignedInProgress() {
    const GameServices* services = Service<GameServices>::Find();
    // A new player gets an empty map here, so null only means that nobody is signed in.
    return services && services->IsAuthenticated() ? &m_Profiles[services->LocalPlayerId()] : nullptr;
}

void LocalAchievements::Load(const std::vector<std::string>& ids, ListReply reply) {
    Progress* progress = SignedInProgress();
    if (!progress) {
        Engine::Post([reply] { reply({}, kSignedOut); });
        return;
    }
    std::vector<Achievement> achievements;
    // An id that was never reported is listed at 0. Looking it up also enters it in the map, so
    // the next Store writes it too.
    for (const std::string& id : ids)
        achievements.push_back({id, (*progress)[id]});
    Engine::Post([reply, achievements] { reply(achievements, {}); });
}

void LocalAchievements::ReportProgress(const std::string& id, double percent, Completion completion) {
    Engine::Post(
        [completion, error = Raise(id, std::min(percent, Achievement::kCompletePercent))] { completion(error); });
}

/// Returns the error, if any.
std::string LocalAchievements::Raise(const std::string& id, double percent) {
    Progress* progress = SignedInProgress();
    if (!progress)
        return kSignedOut;
    double& reached = (*progress)[id];
    // Put this way round, the test also turns away NaN, which compares false with everything. With
    // 40 reached, a report of 30 or 40 changes nothing and counts as a success.
    if (!(percent > reached))
        return {};
    reached = percent;
    return Store() ? "" : "It could not be stored.";
}

bool LocalAchievements::Store() const {
    std::vector<std::string> entries;
    for (const auto& [profile, progress] : m_Profiles)
        for (const auto& [id, percent] : progress)
            entries.push_back(
                fmt::format(R"({{"profile":{},"id":{},"percent":{}}})", JsonText(profile), JsonText(id), percent));
    return DataFolder::Write(kFileName, fmt::format("[{}]\n", fmt::join(entries, ",\n")));
}

} // namespace ff::host
