/*
 * Checks the pure rules behind restocking, shelves and upgrades, mostly from tables of inputs and
 * expected results. The rules take plain values and return prices, amounts, indices or texts, so
 * no engine or scene is needed. Many rows sit on either side of a limit, and a changed formula
 * shows up as the row that no longer fits.
 */
#include "management/restock/RestockRules.h"
#include "management/shelves/ShelfRules.h"
#include "management/upgrades/UpgradeRules.h"
#include "platform/Numeric.h"

#include <gtest/gtest.h>

namespace ff {
namespace {

BigNumberValue Coins(float value) {
    return {ENumberNotation::None, value};
}

// Only the first level is listed; the prices of later levels come from multiplying it by the three
// factors.
UpgradeDataList Growing(UpgradeData first, float gold, float gems, float fame) {
    UpgradeDataList upgrade;
    upgrade.upgradeDataList = {first};
    upgrade.useIncrementalMath = true;
    upgrade.goldMultiplier = gold;
    upgrade.gemMultiplier = gems;
    upgrade.fameMultiplier = fame;
    return upgrade;
}

TEST(RestockRules, AnOrderTakesBothDiscounts) {
    RestockItemData order;
    order.itemCount = 10;
    order.m_BaseCostDiscount = Coins(1);
    order.m_TotalCostDiscount = Coins(5);
    // The first discount comes off each unit and the second off the order, once for each of the
    // 100: 3 * 1000 - 500 = 2500.
    EXPECT_EQ(RestockPrice(order, Coins(4), 100).ToInt(), (4 - 1) * 1000 - 5 * 100);
}

TEST(RestockRules, TheManagerSkipsWhatNoLongerFitsAndGoesOn) {
    // After 60 there are 40 left, so 50 is passed over, but 30 still fits and brings the sum to
    // 90. The result holds indices into the list, not prices.
    const ManagerOrders orders = ChooseManagerOrders({Coins(60), Coins(50), Coins(30)}, Coins(100));
    EXPECT_EQ(orders.chosen, (List<int>{0, 2}));
    EXPECT_EQ(orders.spent, Coins(90));
}

TEST(ShelfRules, PricesGrowWithRoomLevelAndShelvesOwned) {
    EXPECT_EQ(ShelfUpgradePrice(Coins(4), 0, 0, 2, 0), Coins(4));
    // Each destiny level takes half a percent off, up to half the price: level 50 makes 600 of
    // 800, and levels 100 and 300 both make 400.
    for (const auto& [destinyLevel, price] : {std::pair{0, 800}, {50, 600}, {100, 400}, {300, 400}})
        EXPECT_EQ(ShelfUpgradePrice(Coins(4), 2, 3, 2, destinyLevel).ToInt(), price) << destinyLevel;
    // The price doubles up to the third shelf owned and then rises faster, from 200 to 440.
    for (const auto& [owned, price] : {std::pair{1, 50}, {2, 100}, {3, 200}, {4, 440}})
        EXPECT_EQ(ShelfUnlockPrice(Coins(50), 2, owned).ToInt(), price) << owned;
}

TEST(ShelfRules, APlayTableAsksForDestinyPointsFromLevelFifteen) {
    // Levels 14 and 15 stand on either side of the start of destiny points, which go from 0 to 26
    // while fame rises on.
    for (const auto& [level, fame, destiny] :
         {std::tuple{1, 10'550, 0}, {14, 21'170, 0}, {15, 22'335, 26}, {25, 38'158, 318}, {26, 40'257, 338}}) {
        EXPECT_EQ(PlayTableUpgradePrice(level).fame, fame) << level;
        EXPECT_EQ(PlayTableUpgradePrice(level).DP, destiny) << level;
    }
    EXPECT_EQ(PlayTableUpgradePrice(1).money.notation, ENumberNotation::Qa);
    EXPECT_FLOAT_EQ(PlayTableUpgradePrice(1).money.value, 6.65f);
}

TEST(ShelfRules, ARefillStopsAtTheTightestLimit) {
    // In the first row 80 percent of 1000 is the goal and 237 are there, so 563 are lacking, which
    // is rounded up to 570. The next three rows each lower one limit, to 100, 40 and 60, and that
    // limit is the answer without rounding. The last two have already reached their goal, 800 of
    // 800 and a goal of 0 percent.
    const std::pair<RefillCase, int> cases[] = {
        {{237, 1000, 763, 9000, 80, 9000}, 570}, {{237, 1000, 100, 9000, 80, 9000}, 100},
        {{237, 1000, 763, 40, 80, 9000}, 40},    {{237, 1000, 763, 9000, 80, 60}, 60},
        {{800, 1000, 200, 9000, 80, 9000}, 0},   {{0, 1000, 1000, 9000, 0, 9000}, 0},
    };
    for (const auto& [refill, amount] : cases)
        EXPECT_EQ(RefillAmount(refill), amount);
}

TEST(ShelfRules, SteppingGoesRoundTheOpenRoomsInBothDirections) {
    // Each entry is the room of the shelf at that index, and a shelf is open if its room is no
    // higher than the unlocked one. With room 1 unlocked, a step on from index 5 wraps round,
    // skips rooms 3 and 2 at indices 0 and 1, and lands on 2.
    const List<int> rooms{3, 2, 1, 1, 0, 0};
    for (const auto& [index, reverse, unlocked, next] : {std::tuple{4, false, 0, 5},
                                                         {5, false, 0, 4},
                                                         {5, false, 1, 2},
                                                         {5, false, 3, 0},
                                                         {4, true, 0, 5},
                                                         {4, true, 1, 3},
                                                         {0, true, 3, 5}})
        EXPECT_EQ(NextShelfIndex(rooms, index, reverse, unlocked), next) << index << reverse << unlocked;
}

TEST(ShelfRules, FillingGoesToTheShelfWithTheMostRoomThenToOneToBuy) {
    const FillCase full{.isUnlocked = true};
    const FillCase roomy{.isUnlocked = true, .room = 400};
    const FillCase roomier{.isUnlocked = true, .room = 500};
    const FillCase locked{};
    const FillCase emptyCounter{.isShelf = false, .isUnlocked = true, .room = 900};
    const FillCase closedRoom{.isUnlocked = true, .isInOpenRoom = false, .room = 900};
    // The second number is the current piece and the third the one chosen. Among equals the
    // current one stays, as with the two of 500 in the second case. Counters and closed rooms
    // don't count, however much room they have. If no shelf has room, a locked one is chosen, and
    // without one of those the choice stays where it is.
    const std::vector<std::tuple<List<FillCase>, int, int>> cases{
        {{full, roomy, roomier}, 0, 2},     {{roomier, roomy, roomier}, 2, 2}, {{emptyCounter, full, roomy}, 0, 2},
        {{closedRoom, locked, full}, 2, 1}, {{locked, full, locked}, 2, 2},    {{emptyCounter, full}, 0, 0},
        {{full, emptyCounter}, 1, 1},
    };
    for (const auto& [pieces, current, chosen] : cases)
        EXPECT_EQ(ShelfToFill(pieces, current), chosen) << pieces.Count() << " pieces from " << current;
}

TEST(UpgradeRules, PricesGrowLevelByLevelAndSaturate) {
    // Three levels multiply three times: 100, 150, 225, 337.5, which is rounded to 338.
    EXPECT_EQ(UpgradePrice(Growing({Coins(100)}, 1.5f, 1, 1), 3, false).goldCost, Coins(338));
    EXPECT_EQ(UpgradePrice(Growing({{}, 20, 0}, 1, 10, 1), 50, false).gemCost, kIntMax);

    // Fame goes from 1000 to 2,000,000 and would be 4,000,000,000 at the second step, so it is
    // held at 999,999,999. Growth ends there for coins too: 1, 2, 4, although level 9 was asked
    // for.
    const UpgradeDataList famous = Growing({Coins(1), 0, 1000}, 2, 1, 2000);
    EXPECT_EQ(UpgradePrice(famous, 9, false).fameCost, 999'999'999);
    EXPECT_EQ(UpgradePrice(famous, 9, false).goldCost, Coins(4)) << "coins stop where fame does";

    // With the last argument true the cost follows another scale, where a first cost of 3 gives 5
    // at level 0. Growing by 1.2 over 400 levels would leave the range of an int, so the 500 is a
    // ceiling.
    for (const auto& [level, points] : {std::pair{0, 5}, {1, 10}, {2, 18}, {400, 500}})
        EXPECT_EQ(UpgradePrice(Growing({{}, 0, 3}, 1, 1, 1.2f), level, true).fameCost, points) << level;
}

TEST(UpgradeRules, ASupplyLevelIsShownAsTheOrderThatItAdds) {
    constexpr EUpgradeType kPacks = EUpgradeType::BasicCardPackSupply;
    constexpr EUpgradeType kBoxes = EUpgradeType::BasicCardBoxSupply;
    const List<SupplyOrder> orders{{kPacks, 1, 1000}, {kBoxes, 1, 300}, {kPacks, 2, 2500}, {kPacks, 3, 800}};
    // An empty result means that no order comes after this level, and the caller shows plain
    // levels instead.
    const auto change = [&](EUpgradeType supply, int level) {
        const std::optional<StatChange> stat = SupplyOrderChange(orders, supply, level);
        return stat ? stat->before + " > " + stat->after : "levels";
    };
    EXPECT_EQ(change(kPacks, 0), "- > X1000");
    EXPECT_EQ(change(kPacks, 1), "X1000 > X2500");
    EXPECT_EQ(change(kPacks, 2), "X2500 > X800") << "the biggest order so far, and the one that comes next";
    EXPECT_EQ(change(kPacks, 3), "levels") << "no further order";
    EXPECT_EQ(change(kBoxes, 0), "- > X300");
}

TEST(UpgradeRules, AStatIsWrittenWithItsDecimals) {
    UpgradeDataList upgrade;
    upgrade.prefixStat = "+";
    upgrade.postfixStat = "%";
    upgrade.statBase = 1;
    upgrade.statIncrementEachLevel = 0.5f;
    // At level 3 the stat is 1 + 3 * 0.5 = 2.5 and the next is 3. Without decimals the 2.5 is
    // written as 2, not 3.
    for (const auto& [decimals, change] : {std::pair{0, "+2% +3%"}, {1, "+2.5% +3.0%"}, {2, "+2.50% +3.00%"}}) {
        upgrade.decimalCount = decimals;
        const StatChange stat = UpgradeStatChange(upgrade, 3);
        EXPECT_EQ(stat.before + " " + stat.after, change);
    }
}

TEST(UpgradeRules, AStatOfNothingHasNoSign) {
    UpgradeDataList upgrade;
    upgrade.prefixStat = "-";
    upgrade.postfixStat = "%";
    upgrade.statIncrementEachLevel = 1;
    // At level 0 the stat is 0 and loses both its minus and its decimals, while the next level
    // keeps them.
    for (const auto& [decimals, change] : {std::pair{0, "0% -1%"}, {1, "0% -1.0%"}}) {
        upgrade.decimalCount = decimals;
        const StatChange stat = UpgradeStatChange(upgrade, 0);
        EXPECT_EQ(stat.before + " " + stat.after, change);
    }
    // decimalCount is still 1 from the loop's last pass. With a prefix that isn't a sign, zero is
    // written like any other value, decimals included.
    upgrade.prefixStat = "$";
    EXPECT_EQ(UpgradeStatChange(upgrade, 0).before, "$0.0%") << "a sign is all that goes";
}

} // namespace
} // namespace ff
