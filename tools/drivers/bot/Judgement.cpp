/*
 * Decides which purchases are worth their price, from the player's data and the price tables,
 * without changing either. Nearly every rule sets a price against a share of the coins or fame in
 * hand, and the share depends on what the purchase serves: a new supply may take most of the
 * coins, the newest items less, the rest little. The number of unlocked supplies underlies much of
 * this, as it tells which items are the best and what the next goal is. Nothing is remembered
 * between calls, so an answer holds only until the next purchase.
 */
#include "bot/Judgement.h"

#include "core/state/CPlayerData.h"
#include "core/tables/Tables.h"
#include "management/shelves/ShelfRules.h"
#include "management/upgrades/UpgradeRules.h"
#include "shopfloor/inventory/InventoryBase.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

namespace ff::bot {
namespace {

constexpr int kFirstTable = static_cast<int>(EShelfType::Room4TableA);
constexpr int kItemsOnShelves = 3;

// The most that one purchase may take of the coins in hand.
constexpr double kShareForNews = 0.9;
// Of 1000 coins, a new supply may take 900, an upgrade for the best items 300 and another one 80.
constexpr double kShareForBestItems = 0.3;
constexpr double kShareForOthers = 0.08;
// The same for fame. While it is fame that keeps the next goal away, the share is of that goal's price.
constexpr double kShareOfFame = 0.2;
constexpr double kShareOfFameWhileSaving = 0.02;

int LevelOf(EUpgradeType type) {
    return CPlayerData::m_UpgradeList[type];
}

bool IsAmongBest(int item, int count) {
    // The best are the last ones unlocked: with 10 supplies and a count of 3, these are items 7, 8
    // and 9. With fewer supplies than the count, all unlocked ones qualify.
    return item < SupplyCount() && item >= SupplyCount() - count;
}

bool IsAskedFor(const std::function<bool(const QuestToDoData&)>& matches) {
    return std::ranges::any_of(CPlayerData::m_QuestToDoDataList, [&](const QuestToDoData& target) {
        // A target that has reached its amount no longer steers the spending, even before its
        // reward is claimed.
        return static_cast<float>(target.currentCount) < target.targetAmount && matches(target);
    });
}

bool HasUpgradedATable() {
    return std::ranges::max(CPlayerData::m_PlayTableLevelList) > 1;
}

/// The next supply; after the last, a table's first upgrade.
std::optional<UpgradeData> NextGoal() {
    // The supplies come first in the upgrade list and in order, so their count is also the index
    // of the next one.
    if (SupplyCount() < kItemTypeCount)
        return UpgradePrice(Tables::Stock().m_UpgradeDataList[SupplyCount()], 0, false);
    if (HasUpgradedATable())
        return std::nullopt;
    const PlayTableUpgradeCostData price = PlayTableUpgradePrice(1);
    return UpgradeData{.goldCost = price.money, .fameCost = price.fame};
}

double FameToSpare() {
    const double fame = CPlayerData::m_FamePoint;
    // Saving starts once half the goal's coins are there and fame is below twice its price. For a
    // goal of 100 fame, 150 in hand leaves 2 to spare, while 250 leaves 50, a fifth of it.
    if (const auto goal = NextGoal(); goal && Coins() >= Plain(goal->goldCost) / 2 && fame < 2.0 * goal->fameCost)
        return std::min(fame, goal->fameCost * kShareOfFameWhileSaving);
    return fame * kShareOfFame;
}

bool ServesBestItems(const UpgradeDataList& upgrade) {
    // An upgrade of the supply itself counts for the three best items, but one tied to an item's
    // selling price only for the very newest.
    if (upgrade.upgradeIndex == UpgradeDataList::kSupplyGroup)
        return IsAmongBest(static_cast<int>(upgrade.upgradeType), kItemsOnShelves);
    return upgrade.useItemTypeGetSellPrice && IsAmongBest(static_cast<int>(upgrade.itemTypeGetSellPrice), 1);
}

/// Most points go to the powers that make the shop grow.
int DestinyLevelWanted(EUpgradeType power) {
    using enum EUpgradeType;
    const bool isGrowth = power == DestinyExtraGold || power == DestinyExtraFame || power == DestinyCustomerSpending ||
                          power == DestinyDoubleCustomerChance;
    return isGrowth ? 20 : 3;
}

bool WantsTableLevel(int table) {
    const int level = CPlayerData::m_PlayTableLevelList[table];
    const PlayTableUpgradeCostData price = PlayTableUpgradePrice(level);
    // Tables wait until every supply is unlocked, so that their fame cost can't delay the next
    // supply. Fame and DP may be spent to the last point, coins only up to the share.
    return level < kMaxPlayTableLevel && SupplyCount() == kItemTypeCount &&
           Plain(price.money) <= Coins() * kShareForNews && price.fame <= CPlayerData::m_FamePoint &&
           price.DP <= CPlayerData::m_DestinyPoint;
}

} // namespace

double Coins() {
    return Plain(CPlayerData::m_CoinValue);
}

int SupplyCount() {
    int count = 0;
    // Stops at the first item without a level, so it relies on supplies being unlocked in order.
    while (count < kItemTypeCount && LevelOf(static_cast<EUpgradeType>(count)) > 0)
        ++count;
    return count;
}

int UnlockedPieceCount() {
    return static_cast<int>(std::ranges::count(CPlayerData::m_IsShelfUnlocked, true));
}

bool HasGhostToPlace() {
    const auto isSome = [](int value) { return value > 0; };
    // One ghost card on display is enough: after that the answer is no, however many more are
    // owned.
    return (std::ranges::any_of(CPlayerData::m_GhostCardList, isSome) ||
            std::ranges::any_of(CPlayerData::m_GhostBlackCardList, isSome)) &&
           std::ranges::none_of(CPlayerData::m_GhostCardDisplayedList, isSome);
}

bool WantsUpgrade(const UpgradeDataList& upgrade, bool isDestinyPower) {
    const int level = LevelOf(upgrade.upgradeType);
    // The level cap and the unlock condition come before any price, for all kinds of upgrade
    // alike.
    if (level >= MaxUpgradeLevel(upgrade) ||
        !HasUpgradeLevel(upgrade.unlockConditionType, upgrade.unlockConditionLevel))
        return false;
    const UpgradeData price = UpgradePrice(upgrade, level, isDestinyPower);
    if (isDestinyPower)
        return level < DestinyLevelWanted(upgrade.upgradeType) && price.fameCost <= CPlayerData::m_DestinyPoint;
    // A price in gems is settled here, and coins and fame are not looked at. Pack index 4 stands
    // for item 8, which is among the best with 10 supplies (7 to 9) but not with 12 (9 to 11).
    if (price.gemCost > 0)
        return price.gemCost <= CPlayerData::m_GemAmount && IsAmongBest(2 * upgrade.cardPackIndex, kItemsOnShelves);

    const double coins = Plain(price.goldCost);
    // A supply's first level is the next goal itself, so it may use all the fame that the other
    // upgrades had to spare.
    if (upgrade.upgradeIndex == UpgradeDataList::kSupplyGroup && level == 0)
        return coins <= Coins() * kShareForNews && price.fameCost <= CPlayerData::m_FamePoint;
    const bool isTarget = IsAskedFor([&](const QuestToDoData& target) {
        // Depends on the order of EToDoType: the kinds from UpgradeEarning onwards are matched by
        // their upgrade type.
        return target.todoType >= EToDoType::UpgradeEarning && target.targetUpgradeType == upgrade.upgradeType;
    });
    // Three times the usual fame is allowed here, but never more than there is. While saving for a
    // goal of 100 fame, that makes 6 instead of 2.
    if (isTarget || ServesBestItems(upgrade))
        return coins <= Coins() * kShareForBestItems &&
               price.fameCost <= std::min<double>(CPlayerData::m_FamePoint, 3 * FameToSpare());
    // An item that has left the shelves earns nothing by a better price, so its upgrade is refused
    // however cheap it is.
    const bool isOffTheShelves = upgrade.useItemTypeGetSellPrice &&
                                 !IsAmongBest(static_cast<int>(upgrade.itemTypeGetSellPrice), kItemsOnShelves);
    return !isOffTheShelves && coins <= Coins() * kShareForOthers && price.fameCost <= FameToSpare();
}

bool WantsNewPiece() {
    const StockItemData_Datatome& table = Tables::Stock();
    const int count = UnlockedPieceCount();
    // With everything unlocked there is no next price to look up, and without a supply there is
    // nothing to put on a shelf.
    if (count == kShelfTypeCount || SupplyCount() == 0)
        return false;
    // The price follows from how many pieces are unlocked, not from which. From kFirstTable on it
    // is read from the tables' own list, counted from 0 again.
    const BigNumberValue price =
        count >= kFirstTable ? table.m_PlayTableUnlockCost[count - kFirstTable]
                             : ShelfUnlockPrice(table.m_ShelfUnlockBaseCost, table.m_ShelfUnlockCostMultiplier, count);
    return Plain(price) <= Coins() * kShareForNews;
}

bool WantsLevel(EShelfType piece, int room) {
    if (!InventoryBase::IsShelfUnlocked(piece))
        return false;
    if (piece >= EShelfType::Room4TableA)
        return WantsTableLevel(static_cast<int>(piece) - kFirstTable);
    const StockItemData_Datatome& table = Tables::Stock();
    const BigNumberValue price = ShelfUpgradePrice(
        table.m_ShelfUpgradeData[piece].baseCost, room, CPlayerData::m_ShelfInventoryData[piece].level,
        table.m_ShelfUpgradeCostMultiplier, LevelOf(EUpgradeType::DestinyCheaperShelfUpgrade));
    // The share shrinks as pieces are added, so that many cheap levels don't eat up the savings:
    // 16% of the coins with one piece, 4% with four.
    return Plain(price) <= Coins() * kShareForOthers / UnlockedPieceCount() * 2;
}

bool WantsOnShelves(EItemType item) {
    return IsAmongBest(static_cast<int>(item), kItemsOnShelves) || IsAskedFor([item](const QuestToDoData& target) {
               return target.todoType == EToDoType::SellPack && target.targetItemType == item;
           });
}

bool WantsReborn() {
    constexpr int kArtifacts = 4;
    // Only the first reborn is wanted. After it the count is above 0 and the answer stays no.
    return CPlayerData::m_RebornCount == 0 && CPlayerData::GetUnlockedAncientArtifactAmount() == kArtifacts &&
           HasUpgradedATable() && std::ranges::max(CPlayerData::m_GhostCardDisplayedList) > 0;
}

} // namespace ff::bot
