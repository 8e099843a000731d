/*
 * Turns the record of one game into JSON and back, and judges it against the pacing targets. Times
 * are kept as minutes of play, from which days are derived, and 0 stands for a milestone that was
 * not reached. The checks build on those readings and return a sentence for each miss, so an empty
 * list means that all targets were met.
 */
#include "bot/Diary.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace ff::bot {

// The member names become the JSON keys. A member left out here is lost in saving, and reading
// throws when a listed key is absent, so a new member makes older diaries unreadable.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Visit, liveSales, awaySales, gifts, purchases, packsOpened, fameEarned, gemsEarned,
                                   rankingPoints, awayRankingPoints, stumbles, coins, fame, supplies, pieces)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Diary, seed, visits, minutes)

std::optional<double> Diary::MinutesTo(EMilestone milestone) const {
    const double found = minutes.at(static_cast<std::size_t>(milestone));
    return found > 0 ? std::optional(found) : std::nullopt;
}

std::optional<int> Diary::DayOf(EMilestone milestone) const {
    // 5 visits of 600 seconds make 50 minutes a day. Rounding up puts minute 50 on day 1 and
    // minute 51 on day 2.
    constexpr double kMinutesPerDay = kVisitsPerDay * kVisitSeconds / 60;
    const auto found = MinutesTo(milestone);
    return found ? std::optional(static_cast<int>(std::ceil(*found / kMinutesPerDay))) : std::nullopt;
}

double Diary::SalesShare() const {
    double sum = 0;
    // A visit without income counts as 0 and pulls the mean down. Shares of 900 in 1000 and 10 in
    // 100 give (0.9 + 0.1) / 2, so 50%, where a plain sum would say 83%.
    for (const Visit& visit : visits)
        sum += visit.Income() > 0 ? visit.Sales() / visit.Income() : 0;
    return visits.empty() ? 0 : sum / static_cast<double>(visits.size());
}

std::string Diary::ToJson() const {
    return nlohmann::json(*this).dump();
}

Diary Diary::FromJson(const std::string& text) {
    return nlohmann::json::parse(text).get<Diary>();
}

std::vector<std::string> MissedEverydayTargets(const Diary& diary) {
    constexpr double kLeastSalesShare = 0.5;
    std::vector<std::string> missed;
    // A room that never opened counts as infinitely late, so it is missed too.
    if (diary.MinutesTo(EMilestone::Room1).value_or(INFINITY) > 60)
        missed.emplace_back("room 1 opens within the first hour of play");
    if (diary.SalesShare() < kLeastSalesShare)
        missed.push_back(fmt::format("sales bring half of the coins (it was {:.0f}%)", 100 * diary.SalesShare()));
    for (int number = 1; const Visit& visit : diary.visits) {
        if (visit.purchases == 0)
            missed.push_back(fmt::format("visit {} has something worth buying", number));
        ++number;
    }
    return missed;
}

std::vector<std::string> MissedTargets(const Diary& diary) {
    struct Window {
        EMilestone milestone;
        const char* what;
        int firstDay, lastDay;
    };
    constexpr Window kWindows[] = {{EMilestone::Room2, "room 2 opens", 1, 3},
                                   {EMilestone::Room3, "room 3 opens", 3, 12},
                                   {EMilestone::AllSupplies, "the last supply is unlocked", 4, 21},
                                   {EMilestone::TableUpgraded, "a play table is upgraded", 4, 21},
                                   {EMilestone::GhostPlaced, "a ghost card stands on a pedestal", 4, 21},
                                   {EMilestone::Reborn, "the first reborn comes", 4, 21}};
    std::vector<std::string> missed = MissedEverydayTargets(diary);
    // Too early is a miss as well as too late. An unreached milestone becomes day 0, which lies
    // before every window.
    for (const Window& window : kWindows)
        if (const int day = diary.DayOf(window.milestone).value_or(0); day < window.firstDay || day > window.lastDay)
            missed.push_back(fmt::format("{} between days {} and {}", window.what, window.firstDay, window.lastDay));

    const auto again = diary.MinutesTo(EMilestone::Room2Again);
    // The second run is timed from the reborn: room 2 at 120, reborn at 700 and room 2 again at
    // 790 make 90 against 120, which passes. Equal times miss. If Room2 has no time, the
    // comparison with the empty optional is true, and that is a miss too.
    if (!again || *again - *diary.MinutesTo(EMilestone::Reborn) >= diary.MinutesTo(EMilestone::Room2))
        missed.emplace_back("the second run reaches room 2 sooner than the first");
    return missed;
}

} // namespace ff::bot
