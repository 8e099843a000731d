/*
 * Checks the arithmetic behind quests and to-do targets with plain values, without opening a shop.
 * The first half covers how quests are ranked, shown as a percentage, and given sell targets and
 * gold. The second half builds targets by hand and checks how steps are counted on them, how
 * stored ones are brought into range, and where an upgrade ends.
 */
#include "management/quests/QuestRules.h"

#include <gtest/gtest.h>

#include "core/tables/QuestData.h"
#include "core/tables/UpgradeDataList.h"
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
    // byGap at 3 of 20 is 17 short, plus its offset of 3, which makes 20. byPercent at 7 of 8
    // lacks 12.5 percent, cut to 12. Complete quests start at -100'000 and sink further by what
    // they have beyond the goal, so 9 of 5 gives -100'004.
    EXPECT_EQ(ranks, (List<int>{20, 10'000, 12, 20, -100'000, -100'004}));
    // Six are asked for but five come back: place 1, with its rank of 10'000, is left out. Places
    // 0 and 3 tie at 20 and keep their order in the list.
    EXPECT_EQ(PickLowestRanks(ranks, 6), (List<int>{5, 4, 2, 0, 3}));
    EXPECT_EQ(PickLowestRanks(ranks, 2), (List<int>{5, 4}));
    EXPECT_TRUE(PickLowestRanks(ranks, -1).empty());
}

TEST(QuestRules, OnlyAReachedGoalReadsAHundredPercent) {
    // A third is rounded up from 33.3 to 34, but 99.9 stays at 99, so that 100 is kept for a goal
    // that has been reached.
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
    // The last row goes far beyond the range of int and has to stop at kIntMax instead of wrapping
    // round.
    for (const auto& c : cases)
        EXPECT_EQ(SellTargetAmount(c.item, c.level, c.difficulty, c.wealth), c.amount);
}

TEST(QuestRules, GoldIsRaisedForThePoorAndDampedForTheRich) {
    // With a factor of 0.5, 1K of spending gives 10K, far above its half. 8M gives exactly half,
    // and 20T gives 7T where half would be 10T.
    const std::pair<BigNumberValue, BigNumberValue> cases[]{{{K, 1}, {K, 10}},   {{K, 10}, {K, 25}},
                                                            {{K, 100}, {K, 75}}, {{K, 400}, {K, 220}},
                                                            {{M, 8}, {M, 4}},    {{T, 20}, {T, 7}}};
    for (const auto& [spending, gold] : cases) {
        // The notation is compared apart from the value, since 4 in K and 4 in M would otherwise
        // look the same.
        EXPECT_EQ(ToDoGold(spending, 0.5f).notation, gold.notation);
        EXPECT_NEAR(ToDoGold(spending, 0.5f).value, gold.value, 0.01);
    }
}

QuestToDoData Target(EToDoType kind, float amount, int count = 0) {
    QuestToDoData target;
    target.todoType = kind;
    target.targetAmount = amount;
    target.currentCount = count;
    return target;
}

TEST(QuestRules, AStepCountsOnlyForTheShownUnclaimedTargetsItIsAboutAndNeverPastTheGoal) {
    using enum EToDoType;
    // The first target stands at 8 of 10, so a step of 5 must stop at 10 and not reach 13.
    List<QuestToDoData> list{Target(SellPack, 10, 8),      Target(SellPack, 5),    Target(OpenPack, 3),
                             Target(UpgradeEarning, 2, 1), Target(UnlockShelf, 1), Target(UpgradeShelf, 2),
                             Target(SellPack, 4)};
    list[1].targetItemType = EItemType::RareCardPack;
    list[2].targetCardPackIndex = 1;
    list[3].targetUpgradeType = EUpgradeType::CommonPackEarningUp;
    // Already claimed, so the UnlockShelf step below must pass it by.
    list[4].hasClaimedReward = 1;
    // One less than the list holds: the SellPack target at place 6 is not shown and has to stay at
    // 0.
    const int shown = 6;

    // For each step: the places it counted for, how many targets it completed, and the counts of
    // the whole list afterwards. The last step takes 20 from a count of 8, which must end at 0 and
    // not at -12.
    const struct {
        ToDoStep step;
        List<int> places;
        int completed;
        List<int> counts;
    } cases[]{
        {{.kind = SellPack, .amount = 5}, {0}, 1, {10, 0, 0, 1, 0, 0, 0}},
        {{.kind = SellPack, .amount = 5, .item = EItemType::RareCardPack}, {1}, 1, {8, 5, 0, 1, 0, 0, 0}},
        {{.kind = SellPack, .amount = 2, .item = EItemType::EpicCardPack}, {}, 0, {8, 0, 0, 1, 0, 0, 0}},
        {{.kind = OpenPack, .amount = 2, .packIndex = 1}, {2}, 0, {8, 0, 2, 1, 0, 0, 0}},
        {{.kind = OpenPack, .amount = 2, .packIndex = 0}, {}, 0, {8, 0, 0, 1, 0, 0, 0}},
        {{.kind = Upgrade, .upgrade = EUpgradeType::CommonPackEarningUp}, {}, 0, {8, 0, 0, 1, 0, 0, 0}},
        {{.kind = UpgradeEarning, .upgrade = EUpgradeType::CommonPackEarningUp}, {3}, 1, {8, 0, 0, 2, 0, 0, 0}},
        {{.kind = UpgradeEarning, .upgrade = EUpgradeType::RareBoxEarningUp}, {}, 0, {8, 0, 0, 1, 0, 0, 0}},
        {{.kind = UnlockShelf}, {}, 0, {8, 0, 0, 1, 0, 0, 0}},
        {{.kind = UpgradeShelf}, {5}, 0, {8, 0, 0, 1, 0, 1, 0}},
        {{.kind = SellPack, .amount = -20}, {0}, 0, {0, 0, 0, 1, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        // CountToDoStep changes the targets in place, so each case works on a fresh copy.
        List<QuestToDoData> targets = list;
        const ToDoCounted counted = CountToDoStep(targets, shown, c.step);
        EXPECT_EQ(counted.places, c.places) << static_cast<int>(c.step.kind);
        EXPECT_EQ(counted.completed, c.completed) << static_cast<int>(c.step.kind);
        List<int> counts;
        for (const QuestToDoData& target : targets)
            counts.push_back(target.currentCount);
        EXPECT_EQ(counts, c.counts) << static_cast<int>(c.step.kind);
    }
    // A shown count beyond the end of the list covers the whole list, and place 6 now counts.
    EXPECT_TRUE(CountToDoStep(list, 99, {.kind = SellPack}).places.Contains(6));
}

TEST(QuestRules, AStoredTargetIsBroughtWithinWhatItsKindMayAskFor) {
    QuestToDoData tooMany = Target(EToDoType::OpenPack, 250, 300);
    FitToDoTarget(tooMany);
    // The goal of 250 is cut to 200 for this kind, and the count of 300 comes down with it.
    EXPECT_EQ(tooMany.targetAmount, 200);
    EXPECT_EQ(tooMany.currentCount, 200);

    QuestToDoData empty = Target(EToDoType::UnlockShelf, 0, -3);
    FitToDoTarget(empty);
    // A goal of 0 is read as 1, so that the target still needs one step to be completed.
    EXPECT_EQ(ToDoGoal(empty), 1);
    EXPECT_EQ(empty.currentCount, 0);
    EXPECT_TRUE(AddToDoProgress(empty, 1));
    EXPECT_FALSE(AddToDoProgress(empty, 1)) << "complete only once";
}

TEST(QuestRules, AnUpgradeEndsAtItsLastRowWhenUnlockedAndAtItsHighestLevelOtherwise) {
    UpgradeDataList upgrade;
    // Three rows but a highest level of 10, so the two kinds of target must give different ends: 3
    // for Upgrade and 10 for UpgradeEarning.
    upgrade.upgradeDataList.resize(3);
    upgrade.maxLevel = 10;
    const QuestToDoData unlock = Target(EToDoType::Upgrade, 1), earning = Target(EToDoType::UpgradeEarning, 1);
    EXPECT_FALSE(IsToDoUpgradeAtEnd(unlock, upgrade, 2));
    EXPECT_TRUE(IsToDoUpgradeAtEnd(unlock, upgrade, 3));
    EXPECT_FALSE(IsToDoUpgradeAtEnd(earning, upgrade, 9));
    EXPECT_TRUE(IsToDoUpgradeAtEnd(earning, upgrade, 10));
}

} // namespace
} // namespace ff
