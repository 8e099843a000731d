// The replay of time away against the real restock rows and play tables.
#include "management/restock/RestockItemUI.h"
#include "management/restock/RestockScreen.h"
#include "platform/Numeric.h"
#include "support/BusyShopTest.h"

namespace ff {
namespace {

using OfflineRestockTest = BusyShopTest;

TEST_F(OfflineRestockTest, WhatWasOrderedArrivesOnceAndTheManagerPaysForTheRest) {
    Playtest& game = OpenBusyShop(0);
    // The high supply levels are there to unlock enough rows, as the test needs three of them.
    CPlayerData::m_UpgradeList[EUpgradeType::BasicCardPackSupply] = 100;
    CPlayerData::m_UpgradeList[EUpgradeType::BasicCardBoxSupply] = 100;
    List<RestockItemUI*> rows;
    for (const auto& row : ShopGameMode::Instance()->m_RestockManager->m_ActiveRestockItemUIList) {
        // Automatic restocking is off for every row, so the first absence can deliver only the two
        // orders marked as under way.
        row->m_CanAutoRestock = false;
        if (row->IsUnlocked())
            rows.push_back(row);
    }
    ASSERT_GE(rows.Count(), 3);
    const auto inWarehouse = [] {
        return InventoryBase::GetStockAmount(EItemType::BasicCardPack) +
               InventoryBase::GetStockAmount(EItemType::BasicCardBox);
    };
    const int before = inWarehouse();
    // The flags are kept by stock index, not by the row's position in the list.
    for (RestockItemUI* row : {rows[0], rows[1]})
        CPlayerData::m_IsStockProcessingList[row->m_StockIndex] = true;
    game.Away(10 * 3600);
    const int delivered = rows[0]->m_StockCount + rows[1]->m_StockCount;
    EXPECT_EQ(inWarehouse() - before, delivered);
    // Going on playing must not deliver the same two orders a second time.
    game.Wait(1);
    EXPECT_EQ(inWarehouse() - before, delivered);

    RestockItemUI& standing = *rows[2];
    standing.m_CanAutoRestock = true;
    CPlayerData::m_AutoBuyEnabled = true;
    CPlayerData::m_CoinValue = standing.m_CostValue;
    // Coins for two and a half orders pay for two. The remaining half is 0.5 / 2.5, a fifth of the
    // coins at the start, which is what the check below expects. Time is no limit in ten hours.
    CPlayerData::m_CoinValue.MultiplyValue(2.5f);
    const double coins = Coins();
    game.Away(10 * 3600);
    game.Step(2);
    EXPECT_EQ(inWarehouse() - before, delivered + 2 * standing.m_StockCount);
    // The tolerance is relative to the amount, because the balance is a scaled floating-point
    // value.
    EXPECT_NEAR(Coins(), coins / 5, coins * 1e-4);
    EXPECT_FALSE(CPlayerData::m_IsStockProcessingList[standing.m_StockIndex]);
}

TEST_F(OfflineRestockTest, AnOrderIsKnownByItsStockIndexWhereverItsRowStands) {
    Playtest& game = OpenBusyShop(0);
    CPlayerData::m_UpgradeList[EUpgradeType::BasicCardPackSupply] = 2;
    // As if the table's first order were disabled, and somehow still saved as under way.
    auto& rows = ShopGameMode::Instance()->m_RestockManager->m_ActiveRestockItemUIList;
    rows.RemoveAt(0);
    // After the removal the row at position 0 has stock index 1, so code that mixed up position
    // and index would be caught here.
    ASSERT_EQ(rows.front()->m_StockIndex, 1);
    // This order has no row any more. It must bring no goods, and its timer must end at 0.
    CPlayerData::m_IsStockProcessingList[0] = true;
    CPlayerData::m_AutoBuyEnabled = true;
    CPlayerData::m_CoinValue = {ENumberNotation::Qi, 1};

    game.Away(3601);
    game.Step(2);
    // A repeat takes its process time plus 60 seconds: with a process time of 40 that makes 3600 /
    // 100 = 36 repeats. One more order is placed at the end and also arrives.
    const int repeats = RoundToInt(3600 / (rows.front()->m_ProcessTime + 60));
    EXPECT_EQ(InventoryBase::GetStockAmount(EItemType::BasicCardPack), (repeats + 1) * rows.front()->m_StockCount)
        << "the last one was placed with all the spare time behind it";
    EXPECT_EQ(CPlayerData::m_StockTimerList[0], 0);
}

TEST_F(OfflineRestockTest, TableGamesEndWhileAwayAndTheirPlayersLeave) {
    Playtest& game = OpenBusyShop(0, true);
    for (int i = 0; i < 50; ++i)
        Spawner().CustomerEnterShop();
    const auto gamesOn = [] { return std::ranges::count(CPlayerData::m_PlayTableChairReachedIndexList, 3); };
    // Each table has to be in a game before leaving, so that the absence has games to end and a
    // seated customer is sure to be found below.
    ASSERT_TRUE(game.WaitUntil([&] { return gamesOn() == kPlayTableCount; }, 150));
    const auto& customers = Spawner().GetCustomerList();
    // The reference is to the customer itself, not to the list entry, so it can still be asked
    // after the player has left.
    const Customer& player = **std::ranges::find_if(customers, [](const auto& c) { return c->GetCurrentPlayTable(); });

    game.Away(3600);
    game.Step(2);
    const int earnedAway = CPlayerData::m_StorePoint;
    EXPECT_GT(earnedAway, 0);
    // Points come in two parts: some are there right after the return, and more follow once play
    // has gone on for a moment and the games are over.
    game.Wait(1);
    EXPECT_EQ(gamesOn(), 0);
    EXPECT_GT(CPlayerData::m_StorePoint, earnedAway);
    EXPECT_TRUE(game.WaitUntil([&] { return !player.m_IsActive; }, 90));
    // The spawner's own count must agree with the customers on show, so those who left were
    // counted off exactly once.
    EXPECT_EQ(Spawner().m_TotalCurrentCustomerCount, ShownCustomers());
}

} // namespace
} // namespace ff
