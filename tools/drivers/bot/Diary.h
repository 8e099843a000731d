// What happened in one bot's game: a line for each visit, and when it reached each milestone.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace ff::bot {

inline constexpr int kVisitsPerDay = 5;
inline constexpr double kVisitSeconds = 600;

enum class EMilestone {
    Room1,
    Room2,
    FourArtifacts,
    Room3,
    AllSupplies,
    TableUpgraded,
    GhostPlaced,
    Reborn,
    Room2Again,
    Count
};
inline constexpr int kMilestoneCount = static_cast<int>(EMilestone::Count);

struct Visit {
    // Coins earned since the visit before.
    double liveSales = 0;
    double awaySales = 0;
    /// The coin boost, and the rewards of targets.
    double gifts = 0;

    int purchases = 0;
    int packsOpened = 0;
    int fameEarned = 0;
    int gemsEarned = 0;
    /// Ranking points, confirmed or still cached: earned while playing, and by the time away before it.
    int rankingPoints = 0;
    int awayRankingPoints = 0;
    /// Errands that a control out of reach cut short.
    int stumbles = 0;

    // As the visit ended.
    double coins = 0;
    int fame = 0;
    int supplies = 0;
    int pieces = 0;

    double Sales() const { return liveSales + awaySales; }
    double Income() const { return Sales() + gifts; }
};

struct Diary {
    /// Minutes of play before it; none if it wasn't reached.
    std::optional<double> MinutesTo(EMilestone milestone) const;
    /// The first day is 1.
    std::optional<int> DayOf(EMilestone milestone) const;
    /// What part of the coins came from sales, as a mean of the visits: in a sum only the richest would count.
    double SalesShare() const;

    std::string ToJson() const;
    static Diary FromJson(const std::string& text);

    int seed = 0;
    std::vector<Visit> visits;
    /// By EMilestone; 0 until it is reached.
    std::array<double, kMilestoneCount> minutes{};
};

/// A line for each of the game's pacing targets that the diary misses.
std::vector<std::string> MissedTargets(const Diary& diary);
/// The same for those that the first day can show.
std::vector<std::string> MissedEverydayTargets(const Diary& diary);

} // namespace ff::bot
