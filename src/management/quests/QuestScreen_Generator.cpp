// Drawing to-do targets that fit the player's progress.
#include "management/quests/QuestScreen.h"

#include <utility>

#include "core/state/CPlayerData.h"
#include "core/state/GameInstance.h"
#include "management/quests/QuestRules.h"
#include "platform/Numeric.h"
#include "platform/Random.h"
#include "shopfloor/inventory/InventoryBase.h"

namespace ff {

namespace {

// Shared by the targets that ask for a single unlock. Their amount is 1, so the reward can't
// follow from it and is set by this difficulty.
constexpr int kUnlockDifficulty = 4;
/// With shelf levels that add up to this, no target asks for more.
constexpr int kShelfLevelTargetLimit = 180;

// Generators return this when nothing fits the player, and GenerateToDoList removes it before the
// list is stored.
QuestToDoData NoTarget() {
    QuestToDoData target;
    target.todoType = EToDoType::None;
    return target;
}

// Gold and fame are drawn here once and kept in the target, so what it pays doesn't change as the
// player gets richer.
QuestToDoData MakeTarget(EToDoType kind, int amount, int difficulty) {
    QuestToDoData target;
    target.todoType = kind;
    target.targetAmount = static_cast<float>(amount);
    target.difficulty = difficulty;
    target.rewardGold = QuestScreen::GetTodoReward(difficulty);
    target.rewardFame = QuestScreen::GetTodoFame(difficulty);
    return target;
}

// A supply has the number of its item.
EUpgradeType HighestSupply() {
    // Searches from the top, so gaps don't matter: if supplies 0, 1 and 3 have levels and 2 has
    // none, the result is 3. It stops at 0 even when that supply has no level, so the result is a
    // valid item in any case.
    int supply = kItemTypeCount - 1;
    while (supply > 0 && CPlayerData::m_UpgradeList[supply] < 1)
        --supply;
    return static_cast<EUpgradeType>(supply);
}

BigNumberValue PriceOf(int itemIndex, float count) {
    BigNumberValue price = InventoryBase::GetItemPrice(static_cast<EItemType>(itemIndex), 0);
    price.MultiplyValue(count);
    return price;
}

/// Items that lie further back in the range sell faster, so they ask for more.
int DrawSellDifficulty(int supplyLevel, int itemsBehind) {
    // The draw starts two below the supply's level and ends at four times that level or the cap.
    // With level 3, one item behind and a cap of 10, it lies between 1 and 10, and a drawn 5
    // becomes 6. At level 0 the bounds are -2 and 1, and the clamp lifts the result to at least 1.
    const int cap = DifficultyCap(CPlayerData::m_HighestValueReached);
    const int low = supplyLevel - 2;
    const int high = supplyLevel <= 0 ? 1 : std::min(cap, SaturatingMultiply(4, supplyLevel));
    // Happens once the supply's level is at least two above the cap: level 12 with a cap of 10
    // gives the bounds 10 and 10.
    if (low >= high)
        return cap;
    return std::clamp(Random::Range(low, high) + std::min(itemsBehind, 3), 1, cap);
}

/// For an upgrade that lags behind the player's wealth.
QuestToDoData MakeCatchUpTarget(EToDoType kind, EUpgradeType upgrade) {
    constexpr int kFewest = 3;
    constexpr int kMost = 10;
    const int level = CPlayerData::m_UpgradeList[upgrade];
    // The gap is negative for an upgrade that is ahead of the ideal level, which also ends in no
    // target.
    const int gap = QuestScreen::GetIdealUpgradeLevel() - level;
    if (gap < kFewest)
        return NoTarget();
    // The bounds can't cross: the lower is a third of the gap and the upper the gap itself, both
    // cut at 10. A gap of 12 gives 4 and 10, a gap of 3 gives 1 and 3.
    const int drawn = std::clamp(Random::Range(std::clamp(gap / 3, 1, kMost), std::min(gap, kMost)), kFewest, kMost);
    const int amount = std::clamp(drawn - level, kFewest, kMost);
    QuestToDoData target = MakeTarget(kind, amount, std::min(amount, level >= kMost ? kMost : kFewest));
    target.targetUpgradeType = upgrade;
    return target;
}

} // namespace

// The sale and the open pack target are real targets in every case, so a new list has at least two
// entries and passes the check in EvaluateQuestToDoUI. With all of them present it has eight,
// which is kMaxToDoTargets.
List<QuestToDoData> QuestScreen::GenerateToDoList() {
    const EUpgradeType supply = HighestSupply();
    List<QuestToDoData> targets{GenerateSellItemQuest(supply), GenerateUpgradeRestockQuest(supply),
                                GenerateUpgradeEarningQuest(supply),
                                GenerateUnlockShelfQuest(GetCurrentAmount(EQuestType::UnlockedShelf))};
    // Tries twice for a second sale of another item. With one supply unlocked both draws give the
    // same item, and the list simply goes without.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const QuestToDoData sale = GenerateSellItemQuest(supply);
        if (sale.targetItemType != targets.front().targetItemType) {
            targets.push_back(sale);
            break;
        }
    }
    targets.push_back(GenerateUpgradeCustomerQuest());
    targets.push_back(GenerateUpgradeShelfQuest(GetCurrentAmount(EQuestType::UpgradedShelf)));
    targets.push_back(GenerateOpenPackQuest(supply));
    std::erase_if(targets, [](const QuestToDoData& target) { return target.todoType == EToDoType::None; });
    return targets;
}

QuestToDoData QuestScreen::GenerateSellItemQuest(EUpgradeType highestSupply) {
    const int highest = static_cast<int>(highestSupply);
    // The highest supply can be drawn only if the highest spending covers 100 of that item. If the
    // drawn item fails the test, the second draw leaves the highest one out and isn't tested
    // again.
    int item = Random::Range(0, highest + 1);
    if (!CPlayerData::m_HighestSpendingReached.IsMoreThanOrEqual(PriceOf(item, 100)))
        item = Random::Range(0, highest);

    const int level = CPlayerData::m_UpgradeList[item];
    int difficulty = DrawSellDifficulty(level, highest - item);
    // Reading the flag also clears it, so just the first sale drawn after the tutorial is forced
    // to the easiest difficulty. This has to come before the amount and the reward, which both
    // depend on it.
    if (std::exchange(GameInstance::m_NewlyFinishedTutorial, false))
        difficulty = 1;

    const int amount = SellTargetAmount(item, level, difficulty, CPlayerData::m_HighestValueReached.notation);
    QuestToDoData target = MakeTarget(EToDoType::SellPack, amount, difficulty);
    target.targetItemType = static_cast<EItemType>(item);
    return target;
}

QuestToDoData QuestScreen::GenerateUpgradeRestockQuest(EUpgradeType highestSupply) {
    // Asks for the supply right after the highest one, if there is one, it is still at level 0 and
    // the highest value reached exceeds the price of 33 of its items.
    const int next = static_cast<int>(highestSupply) + 1;
    if (next >= kItemTypeCount || CPlayerData::m_UpgradeList[next] != 0 ||
        !CPlayerData::m_HighestValueReached.IsMoreThan(PriceOf(next, 33)))
        return NoTarget();
    return GenerateUpgradeQuest(static_cast<EUpgradeType>(next));
}

QuestToDoData QuestScreen::GenerateUpgradeQuest(EUpgradeType upgradeType) {
    QuestToDoData target = MakeTarget(EToDoType::Upgrade, 1, kUnlockDifficulty);
    target.targetUpgradeType = upgradeType;
    return target;
}

QuestToDoData QuestScreen::GenerateUpgradeEarningQuest(EUpgradeType highestSupply) {
    // One is added to the upper bound because the draw leaves its end out, and the highest supply
    // should be among the choices.
    const auto item = static_cast<EItemType>(Random::Range(0, static_cast<int>(highestSupply) + 1));
    return MakeCatchUpTarget(EToDoType::UpgradeEarning, InventoryBase::GetEarningUpgrade(item));
}

QuestToDoData QuestScreen::GenerateUpgradeCustomerQuest() {
    // Draws from a block of neighbouring upgrades, both ends included. An upgrade put between
    // these two in the enum becomes a possible target here.
    const int upgrade = Random::Range(static_cast<int>(EUpgradeType::TapPowerLevel),
                                      static_cast<int>(EUpgradeType::CustomerCollectorSpawnRate) + 1);
    return MakeCatchUpTarget(EToDoType::UpgradeCustomer, static_cast<EUpgradeType>(upgrade));
}

QuestToDoData QuestScreen::GenerateUnlockShelfQuest(int unlockedShelves) {
    // The same limit makes EvaluateQuestToDoUI drop such a target from a kept list, so the two
    // have to agree.
    if (unlockedShelves >= kShelfUnlockTargetLimit)
        return NoTarget();
    return MakeTarget(EToDoType::UnlockShelf, 1, kUnlockDifficulty);
}

QuestToDoData QuestScreen::GenerateUpgradeShelfQuest(int shelfLevels) {
    if (shelfLevels >= kShelfLevelTargetLimit)
        return NoTarget();
    const int difficulty = Random::Range(1, DifficultyCap(CPlayerData::m_HighestValueReached));
    // The difficulty doubles as the number of shelf upgrades: difficulty 3 asks for three.
    return MakeTarget(EToDoType::UpgradeShelf, difficulty, difficulty);
}

QuestToDoData QuestScreen::GenerateOpenPackQuest(EUpgradeType highestSupply) {
    const BigNumberValue balance = CPlayerData::m_HighestValueReached;
    const bool isBeginner = balance.notation == ENumberNotation::K && balance.value < 100;
    const int difficulty = Random::Range(1, isBeginner ? 1 : DifficultyCap(balance));
    // Items come in pairs, a pack and its box.
    const int packKinds = static_cast<int>(highestSupply) / 2 + 1;
    const int pack = Random::Range(0, packKinds);

    // Later packs ask for fewer. With supply 5 there are 3 kinds; at difficulty 2, pack 0 asks for
    // 3 * 3 * 2 / 1 = 18 and pack 1 for 9. The result stays between 3 and 50.
    const int amount = std::clamp(3 * packKinds * difficulty / (pack + 1), 3, 50);
    QuestToDoData target = MakeTarget(EToDoType::OpenPack, amount, difficulty);
    target.targetCardPackIndex = pack;
    // A pack has the even item number of its pair, so pack 1 is item 2.
    target.targetItemType = static_cast<EItemType>(2 * pack);
    return target;
}

BigNumberValue QuestScreen::GetTodoReward(int difficulty) {
    // About 0.004 to 0.011 of the highest spending for each point of difficulty. Difficulty 4 thus
    // draws a share between 0.016 and 0.044.
    const float share = (Random::Range(0.003f, 0.01f) + 0.001f) * static_cast<float>(difficulty);
    return ToDoGold(CPlayerData::m_HighestSpendingReached, share);
}

int QuestScreen::GetTodoFame(int difficulty) {
    // The difficulty counts twice, so fame grows with its square: the draw starts at 1 * 6 + 100 =
    // 106 for difficulty 1 and at 3 * 18 + 100 = 154 for difficulty 3.
    return difficulty * Random::Range(6 * difficulty, 8 * difficulty) + 100;
}

int QuestScreen::GetIdealUpgradeLevel() {
    return IdealUpgradeLevel(CPlayerData::m_HighestValueReached);
}

} // namespace ff
