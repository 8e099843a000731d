#include "management/quests/QuestRules.h"

#include <gtest/gtest.h>

#include "core/tables/QuestData.h"
#include "platform/Numeric.h"

namespace ff {
namespace {

using enum ENumberNotation;

TEST(QuestRules, CompleteQuestsComeFirstThenTheClosestByTheirOwnMeasure) {
    QuestData byGap, byPercent, bySupply;
    byGap.gapOffsetAmount = 3;
    byPercent.usePercentageCheckGap = true;
    bySupply.cardSupplyCheckGap = true;
    const List<int> ranks{QuestRank(byGap, 3, 20),   QuestRank(bySupply, 0, 1000), QuestRank(byPercent, 7, 8),
                          QuestRank(bySupply, 1, 2), QuestRank(byGap, 5, 5),       QuestRank(byPercent, 9, 5)};
    EXPECT_EQ(ranks, (List<int>{20, 10'000, 12, 20, -100'000, -100'004}));
    EXPECT_EQ(PickLowestRanks(ranks, 6), (List<int>{5, 4, 2, 0, 3}));
    EXPECT_EQ(PickLowestRanks(ranks, 2), (List<int>{5, 4}));
    EXPECT_TRUE(PickLowestRanks(ranks, -1).empty());
}

TEST(QuestRules, OnlyAReachedGoalReadsAHundredPercent) {
    EXPECT_EQ(QuestPercent(1, 3), 34);
    EXPECT_EQ(QuestPercent(999, 1000), 99);
    EXPECT_EQ(QuestPercent(1200, 1000), 100);
}

TEST(QuestRules, ASellTargetNeverFallsBelowItsBaseNorOverflows) {
    const struct {
        int item, level, difficulty;
        ENumberNotation wealth;
        int amount;
    } cases[]{
        {0, 0, 1, None, 1000}, {0, 3, 2, K, 13'000}, {2, 2, 3, M, 5600}, {7, 4, 4, K, 300}, {0, 9999, 10, T, kIntMax}};
    for (const auto& c : cases)
        EXPECT_EQ(SellTargetAmount(c.item, c.level, c.difficulty, c.wealth), c.amount);
}

TEST(QuestRules, GoldIsRaisedForThePoorAndDampedForTheRich) {
    const std::pair<BigNumberValue, BigNumberValue> cases[]{{{K, 1}, {K, 10}},   {{K, 10}, {K, 25}},
                                                            {{K, 100}, {K, 75}}, {{K, 400}, {K, 220}},
                                                            {{M, 8}, {M, 4}},    {{T, 20}, {T, 7}}};
    for (const auto& [spending, gold] : cases) {
        EXPECT_EQ(ToDoGold(spending, 0.5f).notation, gold.notation);
        EXPECT_NEAR(ToDoGold(spending, 0.5f).value, gold.value, 0.01);
    }
}

} // namespace
} // namespace ff
