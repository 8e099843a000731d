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
    int ratingGems = 0;
    int newsletterGems = 0;
    int questLevelsPerGem = 1;
    int questMaxGems = 0;
    std::vector<MonthlyTier> monthly;
    std::vector<SpecialEventPrices> specialEvents;
};

} // namespace ff
