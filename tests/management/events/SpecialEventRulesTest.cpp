/*
 * Checks the verdicts on claiming a milestone against a table of cases, then walks the loaded
 * milestones of the events for mistakes in the data.
 */
#include "management/events/SpecialEventRules.h"

#include <gtest/gtest.h>

namespace ff {
namespace {

TEST(SpecialEventRules, MilestonesAreClaimedInOrderFromTheirDayOn) {
    using enum EClaimVerdict;
    // Several rows break more than one rule and so fix which verdict wins: the first has neither
    // the day nor the cards, yet reads AlreadyClaimed.
    const struct {
        int milestone, claimed, day;
        bool hasCards;
        EClaimVerdict verdict;
    } cases[]{{1, 2, 0, false, AlreadyClaimed}, {2, 2, 1, true, NotOpenYet},      {3, 2, 5, true, EarlierOneFirst},
              {3, 2, 5, false, NotEnoughCards}, {2, 2, 2, false, NotEnoughCards}, {2, 2, 2, true, Allowed}};
    for (const auto& c : cases)
        EXPECT_EQ(JudgeClaim(c.milestone, c.claimed, c.day, c.hasCards), c.verdict);
}

TEST(SpecialEventRules, EveryMilestoneHasOneRewardAndAsksForMoreThanTheLast) {
    for (int eventId = SpecialEventId::kGemGala; eventId <= SpecialEventId::kSnowFestival; ++eventId) {
        int cards = 0;
        for (const Milestone& m : LoadMilestones(eventId)) {
            // Each comparison adds 0 or 1, so a sum of 1 means exactly one kind of reward.
            EXPECT_EQ((m.gems > 0) + (m.packs > 0) + (m.storePoints > 0) + (m.specialCard > 0), 1);
            EXPECT_GT(m.cardsRequired, cards);
            cards = m.cardsRequired;
        }
    }
}

} // namespace
} // namespace ff
