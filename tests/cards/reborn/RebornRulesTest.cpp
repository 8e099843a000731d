/*
 * Pins the points a reborn pays for one fixed run while the number of earlier reborns and the
 * ghost bonus vary.
 */
#include "cards/reborn/RebornRules.h"

#include <gtest/gtest.h>

namespace ff {
namespace {

TEST(RebornRules, DestinyPointsGrowWithTheRunEarlierRebornsAndGhosts) {
    const RunSummary run{ENumberNotation::M, ENumberNotation::M, 100, 500, 42, 10};
    EXPECT_EQ(RebornDestinyPoints(run, 0, 0), 381);
    EXPECT_EQ(RebornDestinyPoints(run, 1, 0), 389);
    // 389 * 1.15 is 447.35, paid as 447.
    EXPECT_EQ(RebornDestinyPoints(run, 1, 0.15f), 447);
    EXPECT_LT(RebornDestinyPoints(run, 30, 0), RebornDestinyPoints(run, 31, 0));
    // Reborns past the 31st no longer raise the payout.
    EXPECT_EQ(RebornDestinyPoints(run, 99, 0), RebornDestinyPoints(run, 31, 0));
}

} // namespace
} // namespace ff
