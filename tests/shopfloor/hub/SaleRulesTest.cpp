/*
 * Checks two sale rules against tables of numbers: units sold turned into packs, and the extra buy
 * limit by item type.
 */
#include "shopfloor/hub/SaleRules.h"

#include <gtest/gtest.h>

namespace ff {
namespace {

TEST(SaleRules, EveryThousandSoldIsAPackUpToAHundredAtOnce) {
    // Beyond the cap whole thousands are dropped: 200'000 gives 100 packs and remainder 0, while
    // 100'999 keeps its 999.
    const struct {
        int sold, packs, remainder;
    } cases[] = {{999, 0, 999}, {1000, 1, 0}, {2500, 2, 500}, {100'999, 100, 999}, {200'000, 100, 0}};
    for (const auto& row : cases) {
        EXPECT_EQ(ConvertSoldToPacks(row.sold).packs, row.packs) << row.sold;
        EXPECT_EQ(ConvertSoldToPacks(row.sold).remainder, row.remainder) << row.sold;
    }
}

TEST(SaleRules, TheBuyMoreUpgradeAddsLessForDearerItems) {
    // 12.5 and 7.5 go to their even neighbours.
    const int atLevelTen[] = {40, 30, 20, 12, 8, 5, 2, 1};
    for (int item = 0; item < kItemTypeCount; ++item)
        EXPECT_EQ(BuyLimitExtraAmount(static_cast<EItemType>(item), 10), atLevelTen[item]) << item;
    // None gets the level itself, undiminished.
    EXPECT_EQ(BuyLimitExtraAmount(EItemType::None, 10), 10);
}

} // namespace
} // namespace ff
