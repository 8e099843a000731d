// The arithmetic of quests and to-do targets, free of the player's state and of chance.
#pragma once

#include "core/numbers/BigNumberValue.h"
#include "platform/List.h"

namespace ff {

struct QuestData;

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

} // namespace ff
