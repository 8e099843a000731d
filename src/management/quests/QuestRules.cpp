#include "management/quests/QuestRules.h"

#include <algorithm>
#include <array>

#include "core/tables/QuestData.h"
#include "core/tables/StockItemData_Datatome.h"
#include "core/tables/Tables.h"
#include "platform/Numeric.h"

namespace ff {

namespace {

// Puts complete quests ahead of the others: 12 of 10 ranks at -2 - 100,000 = -100,002.
constexpr int kCompleteRankBonus = 100'000;
constexpr int kFirstHiddenRank = 10'000;

float PercentDone(int current, int goal) {
    return static_cast<float>(current) / static_cast<float>(goal) * 100;
}

float GoldFactor(BigNumberValue gold) {
    switch (gold.notation) {
    case ENumberNotation::None: return 20;
    case ENumberNotation::K: return gold.value < 10 ? 5 : (gold.value < 100 ? 1.5f : 1.1f);
    case ENumberNotation::M: return 1;
    case ENumberNotation::B: return 0.9f;
    case ENumberNotation::T: return 0.7f;
    default: return 0.6f;
    }
}

struct ToDoKind {
    int mostAmount;
    /// For the kinds that ask for an upgrade: the table that has it.
    List<UpgradeDataList> StockItemData_Datatome::*upgrades = nullptr;
};

// The type is used directly as the index, so the rows must keep the enum's order and a new type
// needs a row here. A row without a table pointer is a kind that asks for no upgrade.
const ToDoKind& KindOf(const QuestToDoData& target) {
    using Stock = StockItemData_Datatome;
    // By EToDoType.
    static const List<ToDoKind> kKinds{
        {kIntMax},
        {20, &Stock::m_UpgradeDataList},
        {200},
        {5},
        {100},
        {20, &Stock::m_UpgradeEarningDataList},
        {20, &Stock::m_UpgradeCustomerDataList},
    };
    return kKinds[target.todoType];
}

} // namespace

// With 30 of 40 done, the percentage measure adds 100 - 75 = 25 to the offset and the plain one
// adds 10. The card supply measure adds 10 * 40 = 400 whatever the progress.
int QuestRank(const QuestData& quest, int current, int goal) {
    if (current >= goal)
        return SaturatingSubtract(goal - current, kCompleteRankBonus);
    if (quest.usePercentageCheckGap)
        return quest.gapOffsetAmount + 100 - RoundToInt(PercentDone(current, goal));
    return quest.gapOffsetAmount + (quest.cardSupplyCheckGap ? 10 * goal : goal - current);
}

// Sorts positions, not ranks, so callers can index their own list. Ranks {30, 12000, 5, 30} with
// `most` 2 give {2, 0}: the second is hidden, and the stable sort puts position 0 before 3.
List<int> PickLowestRanks(const List<int>& ranks, int most) {
    List<int> picked;
    for (int position = 0; position < ranks.Count(); ++position)
        if (ranks[position] < kFirstHiddenRank)
            picked.push_back(position);
    std::ranges::stable_sort(picked, {}, [&](int position) { return ranks[position]; });
    // Without the clamp, a `most` above the number found would pad the result with false zeros.
    picked.resize(std::clamp(most, 0, picked.Count()));
    return picked;
}

// 1 of 300 gives 1 and not 0, while 299 of 300 rounds up to 100 and is held at 99. A goal of 0
// with nothing done counts as reached, before the division.
int QuestPercent(int current, int goal) {
    return current >= goal ? 100 : std::clamp(CeilToInt(100.0 * current / goal), 0, 99);
}

// Notation 0 gives 2 and notation 3 gives 8; from 4 on the cap is 10.
int DifficultyCap(BigNumberValue highestBalance) {
    return std::clamp(2 * static_cast<int>(highestBalance.notation) + 2, 1, 10);
}

int IdealUpgradeLevel(BigNumberValue highestBalance) {
    struct Levels {
        int below50, from50;
    };
    // By notation; the last row holds from there on.
    constexpr std::array<Levels, 7> kLevels{{{3, 3}, {6, 10}, {15, 20}, {25, 30}, {40, 55}, {65, 75}, {89, 89}}};
    const Levels& row = kLevels[std::min(static_cast<std::size_t>(highestBalance.notation), kLevels.size() - 1)];
    // In the row of notation 1, a value of 49 gives level 6 and 50 gives level 10.
    return highestBalance.value < 50 ? row.below50 : row.from50;
}

int SellTargetAmount(int itemIndex, int supplyLevel, int difficulty, ENumberNotation wealth) {
    const double levels = std::max(supplyLevel, 1);
    // Below zero for a dear item in a poor shop, which then keeps the base amount.
    const double step = 1000.0 * static_cast<int>(wealth) - 700.0 * itemIndex + 1000;
    // Item index 2, supply level 3, difficulty 2 and wealth 1 give a step of 600 and a growth of 3
    // * 2 / 2 * 2 * 600 = 3600, so the target is 800 + 3600 = 4400. At supply level 1 the growth
    // is 0 and the base of 800 remains.
    const double growth = levels * (levels - 1) / 2 * difficulty * step;
    return TruncateToInt(1000 - 100 * itemIndex + std::max(growth, 0.0));
}

BigNumberValue ToDoGold(BigNumberValue highestSpending, float share) {
    BigNumberValue gold = highestSpending;
    gold.MultiplyValue(share);
    gold.MultiplyValue(GoldFactor(gold));
    return gold;
}

// ---- To-do progress

int ToDoGoal(const QuestToDoData& target) {
    // The fraction is dropped before the minimum applies: 2.9 counts as 2, and 0.4 as 1.
    return std::max(TruncateToInt(target.targetAmount), 1);
}

void FitToDoTarget(QuestToDoData& target) {
    const int most = KindOf(target).mostAmount;
    // The amount is cut first because the count is then held to the new goal. With a limit of 20,
    // a stored 25 of 30 becomes 20 of 20, which is complete.
    if (ToDoGoal(target) > most)
        target.targetAmount = static_cast<float>(most);
    target.currentCount = std::clamp(target.currentCount, 0, ToDoGoal(target));
}

// Null means either that the kind has no table or that no row matches, so callers must check.
// Among rows of the same type the last one wins.
const UpgradeDataList* ToDoUpgrade(const QuestToDoData& target) {
    const UpgradeDataList* match = nullptr;
    if (const auto upgrades = KindOf(target).upgrades)
        for (const UpgradeDataList& upgrade : Tables::Stock().*upgrades)
            if (upgrade.upgradeType == target.targetUpgradeType)
                match = &upgrade;
    return match;
}

bool IsToDoUpgradeAtEnd(const QuestToDoData& target, const UpgradeDataList& upgrade, int level) {
    const int lastLevel = target.todoType == EToDoType::Upgrade ? upgrade.upgradeDataList.Count() : upgrade.maxLevel;
    return level >= lastLevel;
}

bool IsCountedFor(const ToDoStep& step, const QuestToDoData& target) {
    if (target.todoType != step.kind || target.hasClaimedReward)
        return false;
    switch (step.kind) {
    case EToDoType::SellPack: return target.targetItemType == step.item;
    case EToDoType::OpenPack: return target.targetCardPackIndex == step.packIndex;
    case EToDoType::Upgrade:
    case EToDoType::UpgradeEarning:
    case EToDoType::UpgradeCustomer: return target.targetUpgradeType == step.upgrade;
    default: return true;
    }
}

bool AddToDoProgress(QuestToDoData& target, int amount) {
    if (target.hasClaimedReward)
        return false;
    // Remembered before the count changes, so that true is returned only on crossing the goal: 18
    // of 20 plus 5 stops at 20 and returns true, and the next step returns false.
    const bool wasComplete = IsToDoComplete(target);
    target.currentCount = std::clamp(SaturatingAdd(target.currentCount, amount), 0, ToDoGoal(target));
    return !wasComplete && IsToDoComplete(target);
}

ToDoCounted CountToDoStep(List<QuestToDoData>& targets, int shown, const ToDoStep& step) {
    ToDoCounted counted;
    for (int place = 0; place < std::min(shown, targets.Count()); ++place) {
        if (!IsCountedFor(step, targets[place]))
            continue;
        // A target that is complete but unclaimed is still listed here, though it no longer raises
        // `completed`.
        counted.places.push_back(place);
        if (AddToDoProgress(targets[place], step.amount))
            ++counted.completed;
    }
    return counted;
}

int ClaimableToDoCount(const List<QuestToDoData>& targets, int shown) {
    // The clamp keeps the end within the list when `shown` is negative or larger than the list.
    const auto end = targets.begin() + std::clamp(shown, 0, targets.Count());
    return static_cast<int>(std::count_if(targets.begin(), end, [](const QuestToDoData& target) {
        return !target.hasClaimedReward && IsToDoComplete(target);
    }));
}

} // namespace ff
