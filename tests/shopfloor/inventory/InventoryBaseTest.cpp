/*
 * Exercises the static inventory functions against the shared player data and the design tables.
 * Most tests write levels, copies or flags straight into the player data and then ask
 * InventoryBase for the derived value. The first one goes through the changing functions instead
 * and listens for their events. Expected prices and capacities are computed from the tables, so a
 * change of design numbers does not break them.
 */
#include "shopfloor/inventory/InventoryBase.h"

#include <gtest/gtest.h>

#include "core/events/ShopEvents.h"
#include "core/state/CPlayerData.h"
#include "core/tables/MonsterData_Datatome.h"
#include "core/tables/StockItemData_Datatome.h"
#include "core/tables/Tables.h"
#include "lifecycle/manager/CGameManager.h"

namespace ff {
namespace {

using enum EItemType;

class Inventory : public testing::Test {
protected:
    // Members are built before this body runs, so the engine already exists when the player data
    // instance is asked for.
    Inventory() { CPlayerData::Instance(); }

    Engine m_Engine;
};

// Counts announcements, not units: adding 5 boxes raises the stock count by one.
struct ChangeCounter : Tracked {
    void OnStock(const CEventPlayer_StockUpdated&) { ++stock; }
    void OnShelf(const CEventPlayer_ShelfAmountUpdated&) { ++shelf; }

    int stock = 0;
    int shelf = 0;
};

TEST_F(Inventory, EveryChangeOfACountIsAnnouncedOnce) {
    ChangeCounter changes;
    CEventManager::AddListener(&changes, &ChangeCounter::OnStock);
    CEventManager::AddListener(&changes, &ChangeCounter::OnShelf);
    constexpr auto kShelf = EShelfType::ShelfFrontB;

    InventoryBase::AddStock(RareCardBox, 5);
    InventoryBase::ReduceStock(BasicCardPack, 3);
    InventoryBase::AddShelfItem(kShelf, LegendaryCardBox, 10);
    InventoryBase::AddShelfItem(kShelf, BasicCardBox, 4);
    InventoryBase::RemoveShelfItem(kShelf, LegendaryCardBox, 1);
    // Removing zero is announced like any other change, which makes four shelf events rather than
    // three.
    InventoryBase::RemoveShelfItem(kShelf, EpicCardBox, 0);
    // The counts are read only after the engine has stepped.
    m_Engine.Step(0.02f);

    EXPECT_EQ(changes.stock, 2);
    EXPECT_EQ(changes.shelf, 4);
    // Stock may go below zero, and an item with a negative amount is not listed as available.
    EXPECT_EQ(InventoryBase::GetStockAmount(BasicCardPack), -3);
    EXPECT_EQ(InventoryBase::GetAvailableItem(), List<EItemType>{RareCardBox});
    // The basic box comes first although it was added second, so the list does not follow the
    // order of stocking. The capacity in use is 10 + 4 - 1 = 13.
    EXPECT_EQ(InventoryBase::GetAvailableShelfItem(kShelf), (List<EItemType>{BasicCardBox, LegendaryCardBox}));
    EXPECT_EQ(InventoryBase::GetShelfCurrentCapacity(kShelf), 13);
    EXPECT_TRUE(InventoryBase::GetAvailableShelfItem(EShelfType::ShelfFrontA).empty());
}

TEST_F(Inventory, ShelvesGrowWithTheirLevelAndUnknownOnesStayLocked) {
    const ShelfUpgradeData& design = Tables::Stock().m_ShelfUpgradeData[EShelfType::CounterFront];
    CPlayerData::m_ShelfInventoryData[EShelfType::CounterFront].level = 3;
    EXPECT_EQ(InventoryBase::GetShelfMaxCapacity(EShelfType::CounterFront),
              design.baseCapacity + 3 * design.capacityIncreasePerLevel);

    // Neither value stands for a shelf that can be stored, so the unlock must leave no trace.
    for (const auto shelf : {EShelfType::None, EShelfType{CPlayerData::kShelfSlots}}) {
        InventoryBase::SetShelfUnlock(shelf, true);
        EXPECT_FALSE(InventoryBase::IsShelfUnlocked(shelf));
    }
}

TEST_F(Inventory, APriceFollowsItsOwnUpgradeAndGhostCardOnly) {
    const ItemData& item = Tables::Stock().m_ItemDataList[RareCardBox];
    const auto base = static_cast<float>(item.sellPrice.ToInt());
    const auto step = static_cast<float>(item.priceIncreasePerLevel.ToInt());
    const auto price = [](int offset) { return InventoryBase::GetItemPrice(RareCardBox, offset).ToInt(); };
    EXPECT_EQ(InventoryBase::GetItemPrice(RareCardBox, 0), item.sellPrice);

    CPlayerData::m_UpgradeList[EUpgradeType::RareBoxEarningUp] = 2;
    EXPECT_NEAR(price(0), base + 2 * step, 1);
    // The offset is added to the upgrade level: level 2 with offset 1 is priced as level 3. The
    // tolerance of 1 allows for rounding to whole numbers.
    EXPECT_NEAR(price(1), base + 3 * step, 1);

    constexpr auto kEffect = EGhostCardEffect::RareBoxOverCharge;
    CPlayerData::m_GhostCardActiveEffectLevelList[kEffect] = 2;
    // The card's percentage is taken once per level and applies to the price with upgrades
    // included, not to the base price alone.
    const auto percent = static_cast<float>(2 * InventoryBase::GetGhostCardEffectPercentage(kEffect));
    EXPECT_NEAR(price(0), (base + 2 * step) * (1 + percent / 100), 1);

    for (const EItemType other : {RareCardPack, EpicCardPack})
        EXPECT_EQ(InventoryBase::GetItemPrice(other, 0), Tables::Stock().m_ItemDataList[other].sellPrice);
    EXPECT_TRUE(InventoryBase::GetItemPrice(None, 1).IsEqualZero());
}

TEST_F(Inventory, GhostCardsLevelUpByCopiesAndBlackOnesCountApart) {
    const List<int>& needed = Tables::Monsters().m_GhostCardLevelUpRequirementList;
    // One copy short of needed[4] leaves the card at level 4, with needed[4] as its next goal.
    // Index 2 has no copies and stays at level 0.
    CPlayerData::m_GhostCardList[3] = needed[4] - 1;
    CPlayerData::m_GhostBlackCardList[3] = needed.back();

    EXPECT_EQ(InventoryBase::GetGhostCardCurrentLevel(2), 0);
    EXPECT_EQ(InventoryBase::GetGhostCardCurrentLevel(3), 4);
    EXPECT_EQ(InventoryBase::GetGhostCardNextLevelRequiredExp(3), needed[4]);
    // Indices from 1000 up read the black list, so 1003 is entry 3 there and shares its monster
    // type with plain card 3. At the last level the next requirement is given as 1.
    EXPECT_EQ(InventoryBase::GetGhostCardCurrentLevel(1003), 30);
    EXPECT_EQ(InventoryBase::GetGhostCardNextLevelRequiredExp(1003), 1);
    EXPECT_EQ(InventoryBase::GetGhostCardIndex(InventoryBase::GetGhostCardDataUsingIndex(1003).MonsterType), 3);
    EXPECT_EQ(InventoryBase::GetGhostCardIndex(EMonsterType::Snortlet), 0);

    // With black ghosts hidden, the same index reports no copies and no monster, though the stored
    // copies were not touched.
    CGameManager::Instance()->m_IsShowingBlackGhost = false;
    EXPECT_EQ(InventoryBase::GetGhostCardCurrentExp(1003), 0);
    EXPECT_EQ(InventoryBase::GetGhostCardDataUsingIndex(1003).MonsterType, EMonsterType::None);
}

} // namespace
} // namespace ff
