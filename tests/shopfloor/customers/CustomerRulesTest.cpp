/*
 * Checks the rules for what customers buy and who comes in, as plain function calls without a
 * scene. Big and Buyer build the input. Where a rule draws at random, either the ranges are closed
 * to one value, so the result is exact, or SpreadOf draws many times and the ends of the range are
 * compared. The last test also sets static player data, which the profile draw reads.
 */
#include "core/state/CPlayerData.h"
#include "core/state/GameInstance.h"
#include "core/tables/CustomerProfile.h"
#include "shopfloor/customers/PurchaseRules.h"
#include "shopfloor/customers/SpawnRules.h"

#include <gtest/gtest.h>

namespace ff {
namespace {

BigNumberValue Big(float value) {
    return GameInstance::FloatToBigNumberValue(value);
}

// Both ends of the item limit are the same, and the wish is 100 percent unless a caller opens it.
// With those defaults a purchase has one possible result.
CustomerProfile Buyer(float budget, float limit, int wantMin = 100, int wantMax = 100) {
    CustomerProfile profile;
    profile.maxMoney = Big(budget);
    profile.maxItemCountRangeMin = profile.maxItemCountRangeMax = Big(limit);
    profile.itemWantRandomPercentMin = wantMin;
    profile.itemWantRandomPercentMax = wantMax;
    return profile;
}

/// The lowest and the highest of many draws.
std::pair<int, int> SpreadOf(const std::function<int()>& draw) {
    // With 3000 draws from a few dozen values, the chance of missing either end is tiny, so the
    // tests can ask for the exact ends.
    List<int> draws(3000);
    std::ranges::generate(draws, draw);
    return {std::ranges::min(draws), std::ranges::max(draws)};
}

TEST(PurchaseRules, TheLeastOfBudgetStockAndLimitIsBought) {
    using enum EItemType;
    const struct {
        const char* what;
        float budget, limit;
        EItemType item;
        int extra, stock;
        // Empty and 0 differ: a customer without money makes no purchase at all, while a limit
        // that rounds down to none gives a count of 0.
        std::optional<int> count;
    } cases[] = {
        {"the budget", 70, 100, BasicCardPack, 0, 50, 7},
        {"the stock", 900, 100, BasicCardPack, 0, 50, 50},
        {"the limit", 900, 30, BasicCardPack, 0, 50, 30},
        {"a dear item's limit", 900, 30, LegendaryCardBox, 0, 50, 2},
        {"the upgrade on top", 900, 30, LegendaryCardBox, 5, 50, 7},
        {"a limit of none", 900, 3, LegendaryCardBox, 0, 50, 0},
        {"no money", 0, 30, BasicCardPack, 0, 50, std::nullopt},
        {"a fortune and thousands in stock", 5e9f, 1e6f, BasicCardPack, 0, 2500, 2500},
    };
    // At a price of 10, a budget of 70 buys 7, under both the limit and the stock. For the dear
    // box a limit of 30 shrinks to 2, and the 5 extra are added after that, giving 7.
    for (const auto& row : cases)
        EXPECT_EQ(DrawPurchaseCount(Buyer(row.budget, row.limit), {row.item, Big(10), row.extra}, row.stock), row.count)
            << row.what;
}

TEST(PurchaseRules, TheWishSpreadsBothWaysButNeverPastTheStock) {
    const ItemOffer offer{EItemType::BasicCardPack, Big(10)};
    const auto spread = [&](const CustomerProfile& buyer, int stock) {
        return SpreadOf([&] { return DrawPurchaseCount(buyer, offer, stock).value(); });
    };
    // 200 buys 20 at 10 each. The lowest wish is half of that, 10, and the highest is 25, so a
    // wish may go beyond the budget. The stock does cap it: with 22 left, the top falls to 22.
    EXPECT_EQ(spread(Buyer(200, 100, 50, 75), 100), std::pair(10, 25));
    EXPECT_EQ(spread(Buyer(200, 100, 50, 75), 22), std::pair(10, 22));
    // Thousands affordable: the lower bound must not collapse to nothing.
    EXPECT_GE(spread(Buyer(40'000, 1e6f, 50), 9000).first, 2000);
}

TEST(PurchaseRules, DearAndScornedItemsAreNotConsidered) {
    CustomerProfile buyer = Buyer(30, 10);
    const ItemOffer offer{EItemType::RareCardPack, Big(10)};
    // Two at 10 leave 10 of the 30. An item that costs exactly what is left is still considered,
    // one at 11 is not, and the ignore list overrules a price that would fit.
    PayFor(buyer, offer, 2);
    EXPECT_TRUE(WouldConsider(buyer, offer));
    EXPECT_FALSE(WouldConsider(buyer, {offer.item, Big(11)}));
    buyer.ignoreItemList = {offer.item};
    EXPECT_FALSE(WouldConsider(buyer, offer));
}

TEST(SpawnRules, TheStartCrowdThinsWithTimeAwayButKeepsItsRegulars) {
    // A row gives the input and the expected lowest and highest count. Raising the second value
    // from 1000 to a million cuts 9 to 18 down to 1 to 2, but with 7 in place of 8 as the third, 6
    // to 12 remain. A first value of 500 gives no more than 32.
    const std::pair<StartCrowdInput, std::pair<int, int>> cases[] = {
        {{20, 1000, 8, 0}, {9, 18}}, {{20, 1000, 7, 0}, {10, 20}},   {{20, 1e6, 8, 0}, {1, 2}},
        {{20, 1e6, 7, 0}, {6, 12}},  {{0, 0, 8, 13 * 12}, {12, 12}}, {{500, 0, 8, 0}, {16, 32}},
    };
    for (const auto& [input, spread] : cases)
        EXPECT_EQ(SpreadOf([&input = input] { return DrawStartCustomerCount(input); }), spread);
}

TEST(SpawnRules, BoostsAndUpgradesDecideWhoComesAndWithHowMuch) {
    // The player data is static, so defaults come first to clear what an earlier test left in it.
    CPlayerData::CreateDefaultData();
    List<CustomerProfile> table(kCustomerTypeCount);
    for (int type = 0; type < kCustomerTypeCount; ++type) {
        table[type].type = static_cast<ECustomerType>(type);
        // With a rate of -1 no type is drawn on its own merit, and the draw falls back to Peasant.
        // The 101 added for Shark below lifts it to 100, which makes it certain.
        table[type].appearRate = -1;
        table[type].maxMoneyRangeMin = table[type].maxMoneyRangeMax = Big(100);
    }
    EXPECT_EQ(DrawCustomerProfile(table).type, ECustomerType::Peasant);
    CPlayerData::m_CustomerPercentageAdd[ECustomerType::Shark] = 101;
    EXPECT_EQ(DrawCustomerProfile(table).type, ECustomerType::Shark);
    EXPECT_EQ(DrawCustomerProfile(table, ETypeBoosts::Ignored).type, ECustomerType::Peasant);
    // The Shark boost is still set, so this also shows that the super collector goes before it.
    CPlayerData::m_UpgradeList[EUpgradeType::CustomerSuperCollectorSpawnRate] = 1010;
    EXPECT_EQ(DrawCustomerProfile(table).type, ECustomerType::SuperCollector);

    CPlayerData::m_UpgradeList[EUpgradeType::CustomerSpendingPower] = 20;
    CPlayerData::m_UpgradeList[EUpgradeType::DestinyCustomerSpending] = 5;
    // The money range is closed at 100, so the 300 comes from the two spending upgrades together.
    EXPECT_EQ(DrawCustomerProfile(table).maxMoney, Big(300));
}

} // namespace
} // namespace ff
