/*
 * Checks the arithmetic behind time away with plain numbers: how much of an absence counts, what
 * play tables earn, and which standing orders are delivered, started and paid for.
 */
#include "shopfloor/offline/OfflineRules.h"

#include <gtest/gtest.h>

namespace ff {
namespace {

constexpr BigNumberValue Coins(float amount) {
    return {ENumberNotation::None, amount};
}

TEST(OfflineRules, TheCapLimitsEarningButNotTimers) {
    // The cap comes first and the one second off after it: 9000 gives 3600 - 1 = 3599 for earning,
    // but 8999 for timers. A span of 0.5 is shorter than that second and stays whole. A negative
    // span earns nothing, while the timers still get it as it is.
    const struct {
        double away, earning, timers;
    } cases[] = {{100, 99, 99}, {9000, 3599, 8999}, {0.5, 0.5, 0.5}, {-20, 0, -20}};
    for (const auto& row : cases) {
        const OfflineSpan span = MeasureOfflineSpan(row.away, 3600, 1);
        EXPECT_EQ(span.earning, row.earning) << row.away;
        EXPECT_EQ(span.timers, row.timers) << row.away;
    }
}

TEST(OfflineRules, TablesEarnByLevelAndUse) {
    const OfflineStorePoints earned = EarnedStorePoints(3600, 25, 5, 50);
    EXPECT_EQ(earned.points, 138);
    EXPECT_EQ(earned.players, 56);

    const struct {
        int level, lowest, highest;
    } bands[] = {{10, 50, 89}, {11, 50, 79}, {20, 50, 79}, {21, 40, 69}, {41, 30, 59}, {60, 30, 59}, {61, 30, 49}};
    for (const auto& band : bands) {
        // A band spans at most 40 values, so 2000 draws practically always hit both of its ends.
        List<int> draws(2000);
        std::ranges::generate(draws, [&] { return DrawTableUsePercent(band.level); });
        EXPECT_EQ(std::ranges::min(draws), band.lowest) << band.level;
        EXPECT_EQ(std::ranges::max(draws), band.highest) << band.level;
    }
}

TEST(OfflineRules, OrdersAreBoundByTimeAndCoins) {
    const List<StandingOrder> orders{
        {.stockIndex = 9, .item = EItemType::EpicCardPack, .count = 1, .cost = Coins(990), .processTime = 40},
        {.stockIndex = 7, .item = EItemType::RareCardPack, .count = 10, .cost = Coins(100), .processTime = 140},
        {.stockIndex = 3, .item = EItemType::BasicCardPack, .count = 50, .cost = Coins(150), .processTime = 40}};
    // The first is too dear, time allows five of the second, and what is left pays for two of the third.
    const OfflineOrders plan = PlanOfflineOrders(orders, Coins(920), 1000);
    ASSERT_EQ(plan.delivered.Count(), 2);
    EXPECT_EQ(plan.delivered[0].item, EItemType::RareCardPack);
    EXPECT_EQ(plan.delivered[0].count, 50);
    EXPECT_EQ(plan.delivered[1].count, 100);
    // An order of 140 seconds takes 200 with the 60 added to each, so five fit into 1000. Only the
    // processing counts as busy: 5 * 140 = 700.
    EXPECT_EQ(plan.busySeconds, 700);
    EXPECT_EQ(plan.started, List<int>{7});
    // The deliveries cost 5 * 100 + 2 * 150 = 800. The 120 left start one more of the second
    // order, which is paid at once; the 20 after that start nothing.
    EXPECT_EQ(plan.spent, Coins(900));

    // One order that outlasts the absence leaves no time to start another.
    EXPECT_TRUE(PlanOfflineOrders({orders[1]}, Coins(920), 120).started.empty());
    EXPECT_TRUE(PlanOfflineOrders(orders, Coins(-5), 1000).spent.IsEqualZero());
}

} // namespace
} // namespace ff
