// The arithmetic of quests and to-do targets, free of the player's state and of chance.
#pragma once

#include "core/numbers/BigNumberValue.h"
#include "core/state/SavedRecords.h"
#include "platform/List.h"

namespace ff {

struct QuestData;
struct UpgradeDataList;

// ---- Quests

/// Quests are listed from the lowest rank up: the complete ones first, then each by its own measure of what is left.
int QuestRank(const QuestData& quest, int current, int goal);
/// The positions of the lowest ranks, in order; of equal ones the earlier comes first. Far-off quests are left out.
List<int> PickLowestRanks(const List<int>& ranks, int most);
/// Rounded up, but 100 only once the goal is reached.
int QuestPercent(int current, int goal);

// ---- To-do targets

/// With so many pieces of furniture, no target asks for another.
inline constexpr int kShelfUnlockTargetLimit = 15;

/// The hardest a target may be for a player whose balance has been this high.
int DifficultyCap(BigNumberValue highestBalance);
/// The level that such a player's upgrades should have.
int IdealUpgradeLevel(BigNumberValue highestBalance);
/// How many of an item to sell.
int SellTargetAmount(int itemIndex, int supplyLevel, int difficulty, ENumberNotation wealth);
/// `share` of the highest spending, with small rewards raised and large ones damped.
BigNumberValue ToDoGold(BigNumberValue highestSpending, float share);

// ---- To-do progress. It is counted in the stored list; the rows only show it.

/// What a target counts up to: its amount, and at least 1.
int ToDoGoal(const QuestToDoData& target);
inline bool IsToDoComplete(const QuestToDoData& target) {
    return target.currentCount >= ToDoGoal(target);
}
/// Brings a stored target within what its kind may ask for, and its count within its goal.
void FitToDoTarget(QuestToDoData& target);
/// The table's row of the upgrade that the target asks for, if its kind asks for one.
const UpgradeDataList* ToDoUpgrade(const QuestToDoData& target);
/// Whether the upgrade that the target asks for can go no higher than `level`: past its last row for the kind that
/// unlocks it, at its highest level for the others. Such a target is then complete.
bool IsToDoUpgradeAtEnd(const QuestToDoData& target, const UpgradeDataList& upgrade, int level);

/// Something done in the shop that targets count: so many of an item sold, of a pack opened, a shelf unlocked or
/// upgraded, an upgrade bought. Only the item, pack or upgrade that its kind is about is compared.
struct ToDoStep {
    EToDoType kind{};
    int amount = 1;
    EItemType item{};
    int packIndex = 0;
    EUpgradeType upgrade{};
};
/// Whether the step counts for the target: of its kind, about its item, pack or upgrade, and not yet claimed.
bool IsCountedFor(const ToDoStep& step, const QuestToDoData& target);
/// Adds to a target that is not yet claimed, up to its goal. Returns whether that completed it.
bool AddToDoProgress(QuestToDoData& target, int amount);

/// The targets that a step counted for, by their places in the list, and how many of them it completed.
struct ToDoCounted {
    List<int> places;
    int completed = 0;
};
/// Counts the step for each of the first `shown` targets that it is for.
ToDoCounted CountToDoStep(List<QuestToDoData>& targets, int shown, const ToDoStep& step);
/// How many of the first `shown` targets are complete and wait to be claimed.
int ClaimableToDoCount(const List<QuestToDoData>& targets, int shown);

} // namespace ff
