/*
 * Checks the rules for the visitors who lend items, offer money for cards and trade cards. Trust
 * is compared case by case, while the random draws are repeated many times and judged by their
 * smallest and largest results or by how often something turns up. The fixture creates the default
 * data for each test, and the tests then change the player's cards, reborns and records directly
 * to set up a case.
 */
#include "core/state/CPlayerData.h"
#include "core/tables/MonsterData_Datatome.h"
#include "core/tables/Tables.h"
#include "management/visitors/LoanRules.h"
#include "management/visitors/TradeRules.h"
#include "platform/Random.h"
#include "playtest/Plain.h"

#include <gtest/gtest.h>
#include <map>

namespace ff {
namespace {

using enum ENumberNotation;

class VisitorRulesTest : public testing::Test {
protected:
    VisitorRulesTest() {
        // A fixed seed makes the draws repeatable, so the tolerances below cannot fail by chance
        // from one run to the next.
        Random::Seed(1);
        CPlayerData::CreateDefaultData();
    }

    // Takes the first monster of the rarity, leaving out the table's first entry. The result of
    // the search is used unchecked, so the rarity has to occur in the table.
    static CardVariant CardOf(ERarity rarity, ECardBorderType border = ECardBorderType::Base, bool isFoil = false) {
        const auto& monsters = Tables::Monsters().m_DataList;
        return {std::ranges::find(monsters.begin() + 1, monsters.end(), rarity, &MonsterData::Rarity)->MonsterType,
                border, isFoil};
    }
};

TEST_F(VisitorRulesTest, EachLevelOfTrustTakesItsOwnNumberOfLoans) {
    // With steps of 3 and 5 loans, 7 repaid are the 3 of the first level and 4 of the next 5. At 8
    // both are done, and further loans change nothing.
    const std::pair<int, Trust> cases[] = {{0, {0, 0, 3}}, {2, {0, 2, 3}}, {3, {1, 0, 5}},
                                           {7, {1, 4, 5}}, {8, {2, 0, 0}}, {99, {2, 0, 0}}};
    for (const auto& [repaid, trust] : cases)
        EXPECT_EQ(TrustAfter(repaid, {3, 5}), trust) << repaid;
}

TEST_F(VisitorRulesTest, LoansGrowWithTrustButOnlyInItemsThatTheShopSells) {
    using Spreads = std::map<int, std::pair<int, int>>;
    const auto amountsByItem = [](int trustLevel) {
        Spreads spreads;
        for (int draw = 0; draw < 20'000; ++draw) {
            // Only the first two of the eight items are on sale, so no other item may turn up
            // among the draws.
            const Loan loan = DrawLoan(trustLevel, {1, 1, 0, 0, 0, 0, 0, 0});
            // The first draw of an item sets its low to that amount and its high to 0, which the
            // lines below raise at once. Later draws find the entry and only widen it.
            auto& [low, high] = spreads.try_emplace(static_cast<int>(loan.item), loan.amount, 0).first->second;
            low = std::min(low, loan.amount);
            high = std::max(high, loan.amount);
        }
        return spreads;
    };
    // At the lowest trust only the first item is lent. At trust 4 the second joins it, and its low
    // of 11'000 is an eighth of 90'000, 11'250, cut to whole thousands.
    EXPECT_EQ(amountsByItem(0), (Spreads{{0, {50'000, 89'000}}}));
    // A draw of the dearest item falls back to the second, but keeps its eighth of the amount.
    EXPECT_EQ(amountsByItem(4), (Spreads{{0, {90'000, 289'000}}, {1, {11'000, 144'000}}}));
}

TEST_F(VisitorRulesTest, MoneyOffersFollowTheCardAndThePlayersWealth) {
    constexpr auto kThirdBorder = static_cast<ECardBorderType>(2);
    const struct {
        const char* what;
        CardVariant card;
        int amount;
        BigNumberValue highest;
        // Bounds for the whole offer. In the last case a single card is capped at 30K and then
        // multiplied by 3; a cap on the total would give 30K instead of 90K.
        double low, high;
    } cases[] = {
        {"plain", CardOf(ERarity::Common), 1, {K, 400}, 100, 2'000},
        {"border, rarity, foil", CardOf(ERarity::Rare, kThirdBorder, true), 1, {K, 400}, 31 * 2e3, 31 * 19e3},
        {"wealth", CardOf(ERarity::Rare, kThirdBorder, true), 2, {B, 900}, 2 * 4163 * 4e5, 2 * 4163 * 38e5},
        {"capped before the amount", CardOf(ERarity::Epic), 3, {K, 4}, 3 * 30e3, 3 * 30e3},
    };
    for (const auto& [what, card, amount, highest, low, high] : cases) {
        // With 2000 draws the extremes come close to the true bounds, but need not hit them, hence
        // the tolerances.
        List<double> offers(2000);
        std::ranges::generate(offers, [&] { return Plain(DrawMoneyOffer(card, amount, highest, {K, 1})); });
        EXPECT_NEAR(std::ranges::min(offers), low, low * 0.05) << what;
        EXPECT_NEAR(std::ranges::max(offers), high, high * 0.01) << what;
    }
}

TEST_F(VisitorRulesTest, DestinyCardsAreOfferedOnlyAfterARebornAndForEnoughFame) {
    // Counts the destiny cards among 500 offers. A draw without an offer throws at value() and
    // fails the test.
    const auto destinyOffers = [](int reborns, int amount) {
        CPlayerData::m_RebornCount = reborns;
        int count = 0;
        for (int draw = 0; draw < 500; ++draw)
            count += DrawCardOffer(CardOf(ERarity::Common), amount).value().isDimension;
        return count;
    };
    EXPECT_EQ(destinyOffers(0, 100), 0);
    EXPECT_EQ(destinyOffers(1, 1), 0);
    // About one offer in five after the first reborn, and two in five after ninety, so the chance
    // grows far more slowly than the reborns.
    EXPECT_NEAR(destinyOffers(1, 100), 100, 30);
    EXPECT_NEAR(destinyOffers(90, 100), 200, 35);
}

TEST_F(VisitorRulesTest, ThereIsNoDealWithoutACardOrWithoutAPrize) {
    // The default data holds no cards, so there is nothing to ask the player for.
    EXPECT_FALSE(DrawTradeDeal());

    // No card comes near the fame of these, and the legend is never offered back. Nor has the player ever had money.
    const CardVariant legend{static_cast<EMonsterType>(kMonsterCount), ECardBorderType::FullArt, true};
    CPlayerData::m_CardCollectedList[legend.Index()] = 500;
    CPlayerData::m_HighestValueReached = CPlayerData::m_HighestSpendingReached = {};
    EXPECT_FALSE(DrawCardOffer(legend, 100));
    // A draw may bring no deal at all, but one that comes must offer a card, since without any
    // wealth there is no money to offer.
    for (int draw = 0; draw < 40; ++draw)
        if (const auto deal = DrawTradeDeal()) {
            EXPECT_TRUE(deal->card && deal->amount <= 100);
        }

    const CardVariant owned = CardOf(ERarity::Common);
    CPlayerData::m_CardCollectedList[owned.Index()] = 1;
    // The same request now succeeds, because there is a card to fall back on: the owned monster in
    // the border and foil of the legend.
    const OfferedCard fallback = DrawCardOffer(legend, 100).value();
    EXPECT_EQ(fallback.card, (CardVariant{owned.monster, legend.border, true}));
    EXPECT_FALSE(fallback.isNew);
}

} // namespace
} // namespace ff
