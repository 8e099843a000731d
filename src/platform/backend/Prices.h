// What costs gems and what pays them, from data/prices.json. The backend charges and pays by this list and the
// screens show it, so the two can't disagree.
#pragma once

#include <vector>

namespace ff {

struct GoldOffer {
    int item = 0; ///< The shop item's number.
    int gemCost = 0;
    int multiplier = 1; ///< The coins come to this many times the player's highest spending.
    int minimumCoins = 0;
};

struct PackOffer {
    int item = 0;
    int gemCost = 0;
    int packKind = 0;
};

/// What a special-event update reports to the backend.
enum class ESpecialEventStep { Join = 0, AddPoints = 1, ClaimMilestone = 2, Finish = 3, ClaimGemMilestone = 4 };

struct SpecialEventPrices {
    int pointsPerCard = 1;
    int gemsPerCard = 0;            ///< Paid when the event ends.
    std::vector<int> milestoneGems; ///< One entry a milestone; 0 where the reward is something else.
    /// A point for each gem spent, which the backend counts itself. Otherwise a point for each tap on a guest.
    bool countsGemsSpent = false;
    /// Of taps: the most that the fastest finger could earn a second while the event runs, with room to spare.
    int mostPointsPerSecond = 0;
};

/// How long a boost's button stays hidden once it was used: its own seconds, and more for each boost of the day. The
/// day's count fades by the minute, so that a long session doesn't hide the buttons for ever.
struct BoostTimes {
    float customerSeconds = 0;
    float restockSeconds = 0;
    /// The money boost and the gem boost share their buttons.
    float currencySeconds = 0;
    float secondsPerBoostToday = 0;
    /// Taken off the day's count for each minute, one after the other.
    std::vector<float> fadePerMinute;
};

/// Where the backend finds, in the game's cloud save, what scales and names its rewards.
inline constexpr const char* kSavedRebornCount = "m_RebornCount";
inline constexpr const char* kSavedUpgradeLevels = "m_UpgradeList";
/// The place of the power that raises gem rewards in the saved upgrade levels.
inline constexpr int kGemPowerUpgrade = 33;

struct Prices {
    struct MonthlyTier {
        int upToPlace = 0;
        int gems = 0;
    };

    /// Read on first use.
    static const Prices& Get();

    /// Null for an item that isn't such an offer.
    const GoldOffer* FindGoldOffer(int item) const;
    const PackOffer* FindPackOffer(int item) const;
    /// `eventId` counts from 1.
    const SpecialEventPrices& SpecialEvent(int eventId) const;

    /// `gems` with the bonus of the destiny power that raises gem rewards.
    int WithDestinyBonus(int gems, int destinyLevel) const;
    int QuestGems(int questLevel) const;
    /// `rank` is 0 for the first place. A rank outside the table, such as -1, earns nothing.
    int MonthlyGems(int rank) const;

    float destinyBonusPerLevel = 0;
    std::vector<GoldOffer> goldOffers;
    std::vector<PackOffer> packOffers;
    int dailyGems = 0; ///< Before doubling.
    int boostGems = 0;
    BoostTimes boosts;
    int ratingGems = 0;
    int newsletterGems = 0;
    int questLevelsPerGem = 1;
    int questMaxGems = 0;
    std::vector<MonthlyTier> monthly;
    std::vector<SpecialEventPrices> specialEvents;
};

} // namespace ff
