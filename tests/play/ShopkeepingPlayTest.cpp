/*
 * Plays the shop through its interface, from the first order to shelves, manager, rooms and
 * upgrades, and compares the player data and the texts on screen with what the taps should have
 * brought about. The taps run in order, each from the screen that the one before it left open, so
 * a path can't be moved on its own. Coins and fame are set directly where earning them would take
 * too long. Several tests count packs over warehouse, shelves and sales together, so that a pack
 * lost or doubled on its way shows in the sum.
 */
#include "management/shelves/ShelfScreen.h"
#include "playtest/ArrangedGame.h"
#include "scene/kit/Stage.h"
#include "shopfloor/furniture/ShelfSelector.h"
#include "support/ShopkeeperTest.h"

namespace ff {
namespace {

constexpr double kHour = 3600;

class Shopkeeping : public ShopkeeperTest {
protected:
    /// From the shelf screen: buys what is locked, stepping on until the next room is offered.
    void BuyEveryShelfAndOpenTheNextRoom() {
        constexpr std::string_view kUnlock = "Shelf/Locked/Unlock";
        // The bound ends the loop even if the next room is never offered; each pass either buys
        // the shelf on show or moves on to the next one.
        for (int step = 0; step < kShelfTypeCount && !Game().CanTap("Body/Open"); ++step)
            Tap({Game().CanTap(kUnlock) ? kUnlock : "Frame/Next"});
        Tap({"Body/Open"});
        Game().Wait(3);
    }

    // The assertion in the loop returns from this function alone, so a caller has to wrap the call
    // in ASSERT_NO_FATAL_FAILURE to stop as well.
    void OpenAllRooms() {
        // Set once ahead of the loop, so it has to pay for the shelves and rooms of every pass.
        SetWealth({ENumberNotation::Qi, 900});
        for (int room = 1; room <= ShelfSelector::kPlayRoom; ++room) {
            Tap({"BottomBar/Restock", "FillShelves"});
            BuyEveryShelfAndOpenTheNextRoom();
            ASSERT_EQ(CPlayerData::m_UnlockedRoom, room);
        }
    }

    /// Every thousand that is sold turns into a collection pack.
    static int PacksSold() {
        // With 2,300 sold, the list holds 300 and there are two collection packs: 300 + 1000 * 2.
        // An opened collection pack would drop out of the sum, so tests that use it leave them
        // closed.
        return CPlayerData::m_StockSoldList[kPack] + 1000 * CPlayerData::m_CollectionCardPackCountList[0];
    }
    // Filling a shelf and selling from it only move packs between the three terms. The sum grows
    // when an order is delivered, by 1000 for the first kind of order.
    static int PacksAnywhere() { return InventoryBase::GetStockAmount(kPack) + OnShelves(kPack) + PacksSold(); }
};

TEST_F(Shopkeeping, FromTheFirstOrderToTheAwayReport) {
    Playtest& game = OpenEmptyShop();
    // Taken as a base, so that the check at the end holds whatever the shop starts with.
    const int packsAtFirst = PacksAnywhere();
    UnlockBasicPacks();

    double coins = Coins();
    Tap({"BottomBar/Restock", "Order0/Buttons/Order"});
    EXPECT_NEAR(Coins(), coins - FirstOrderPrice(), 1);
    Tap({"Order0/Buttons/Collect"});
    ASSERT_EQ(InventoryBase::GetStockAmount(kPack), 1000);

    Tap({"FillShelves", "Shelf/Locked/Unlock", "BasicCardPack/Buttons/Add", "Frame/Close"});
    EXPECT_EQ(InventoryBase::GetStockAmount(kPack), 500) << "the shelf holds no more than 500";
    coins = Coins();
    ASSERT_TRUE(game.WaitUntil([&] { return Coins() > coins; }, 120)) << "nobody bought anything";
    EXPECT_LT(OnShelves(kPack), 500);

    // The larger counter takes what was left in the warehouse, which is why exactly one order's
    // 1000 packs are there after the absence.
    Tap({"Furniture/CounterFront", "Top/Upgrade", "BasicCardPack/Buttons/Add"});
    EXPECT_GT(InventoryBase::GetShelfMaxCapacity(kCounter), 500);
    // Ordered but not collected, so that the delivery falls into the time away.
    Tap({"BottomBar/Restock", "Order0/Buttons/Order", "Frame/Close"});

    // Read just before leaving, so that earlier sales don't count towards what the absence earned.
    coins = Coins();
    const int onShelves = OnShelves(kPack);
    game.Away(8 * kHour);
    ASSERT_TRUE(game.WaitUntil([&] { return game.IsVisible("AwayReport/Prompt"); }));
    game.Wait(3);
    Tap({"AwayReport/Prompt/Frame/Close"});
    EXPECT_EQ(OnShelves(kPack), 0);
    // Each pack brings at least 5 coins, and 1 is allowed for rounding: 900 packs on the shelves
    // have to bring 4,499 or more.
    EXPECT_GE(Coins(), coins + onShelves * 5 - 1);
    EXPECT_EQ(InventoryBase::GetStockAmount(kPack), 1000) << "the order arrived meanwhile";
    EXPECT_EQ(PacksAnywhere(), packsAtFirst + 2000);

    // Fame comes from opening packs, which has play-throughs of its own.
    SetWealth(CPlayerData::m_CoinValue, 5);
    Tap({"BottomBar/Upgrades", "Tabs/Prices", "Row0/Buy"});
    EXPECT_EQ(InventoryBase::GetItemPrice(kPack, 0).ToInt(), 6);
    // The upgrade costs all of the 5 fame set above.
    EXPECT_EQ(CPlayerData::m_FamePoint, 0);
}

TEST_F(Shopkeeping, FillShelvesOpensTheShelfThatHasTheMostRoom) {
    Playtest& game = Game();
    ArrangeGame(game, EGameStage::Middle);
    constexpr EShelfType kEmptied = EShelfType::ShelfFrontC;
    ASSERT_TRUE(InventoryBase::IsShelfUnlocked(kEmptied));
    // Both this shelf and the counter are emptied, so the button has to choose the shelf although
    // the counter has nothing on it either.
    std::ranges::fill(CPlayerData::m_ShelfInventoryData[kEmptied].itemCount, 0);
    // As after a visit to the counter.
    std::ranges::fill(CPlayerData::m_ShelfInventoryData[EShelfType::CounterFront].itemCount, 0);
    Tap({"BottomBar/Restock", "FillShelves"});
    game.Wait(1);
    EXPECT_EQ(scene::Stage::Get<ShelfScreen>().m_CurrentShelfType, kEmptied);
}

TEST_F(Shopkeeping, TheManagerKeepsTheShopGoingAndLosesNothing) {
    Playtest& game = OpenEmptyShop();
    const int packsAtFirst = PacksAnywhere();
    UnlockBasicPacks();
    game.Away(kHour);
    game.Wait(5);
    Tap({"AwayReport/Prompt/Frame/Close"});
    // Pays for two orders, with 0.3 of a price left over. It is set after the report is closed, so
    // that the earnings of the hour away don't add to it.
    SetWealth(2.3f * FirstOrderPrice());

    // The manager is switched on twice, since the counter and the restocking each have a switch of
    // their own.
    Tap({"Furniture/CounterFront", "Manager/ManagerSwitch", "BottomBar/Restock", "Manager/ManagerSwitch"});
    game.Wait(8);
    // Auto is turned off after the two orders, because the sales of the next 90 seconds could
    // otherwise pay for a third.
    Tap({"Manager/ManagerSettings", "Order0/Settings/Auto", "Frame/Close"});
    game.Wait(90);
    EXPECT_GT(PacksSold(), 0);
    EXPECT_GT(OnShelves(kPack), 400);
    EXPECT_EQ(PacksAnywhere(), packsAtFirst + 2000) << "two orders, and none once it was told to stop";

    // Without coins, turning Auto on again can't place an order before the budget is set.
    SetWealth(0);
    Tap({"BottomBar/Restock", "Manager/ManagerSettings", "Order0/Settings/Auto", "Frame/Close"});
    // Ten orders of 1000 on top of the 2000 from before make 12,000; the remaining 0.3 buys
    // nothing.
    SetWealth(10.3f * FirstOrderPrice());
    game.Away(8 * kHour);
    ASSERT_TRUE(game.WaitUntil([&] { return game.IsVisible("AwayReport/Prompt"); }));
    EXPECT_EQ(PacksAnywhere(), packsAtFirst + 12'000) << "as many orders as the coins paid for";
}

TEST_F(Shopkeeping, AllRoomsOpenAndAPlayTablePays) {
    Playtest& game = OpenEmptyShop();
    ASSERT_NO_FATAL_FAILURE(OpenAllRooms());
    EXPECT_EQ(CPlayerData::m_FamePoint, 3000);

    Tap({"Furniture/Room4TableA", "Table/Locked/Unlock"});
    EXPECT_TRUE(game.Shows("Waiting for players"));
    // The 3000 fame from the rooms is less than the 10,550 that this level costs, so the first try
    // has to be refused.
    Tap({"Unlocked/Upgrade"});
    EXPECT_TRUE(game.Shows("Not enough fame"));
    Tap({"Fame/Frame/Close"});
    SetWealth(CPlayerData::m_CoinValue, 20'000);
    Tap({"Unlocked/Upgrade"});
    EXPECT_TRUE(game.Shows("Level 2"));
    EXPECT_EQ(CPlayerData::m_FamePoint, 20'000 - 10'550);

    ASSERT_TRUE(game.WaitUntil([&] { return CPlayerData::m_PlayTableTimePassedList[0] > 1; }, 900));
    // Just over a second of the game has passed, so the time left is between 2:50 and 2:59. The
    // last digit is left out, as it depends on the frame.
    EXPECT_TRUE(game.Shows("2min 5"));
    ASSERT_TRUE(game.WaitUntil([] { return CPlayerData::m_StorePoint > 0; }, 181));
    EXPECT_EQ(CPlayerData::m_StorePoint, CPlayerData::GetStorePointMultipliedAmount(2));
}

TEST_F(Shopkeeping, ACountReadsTheSameOnNeighbouringScreens) {
    Playtest& game = OpenEmptyShop();
    UnlockBasicPacks();
    CPlayerData::m_UpgradeList[EUpgradeType::BasicCardPackSupply] = 2;
    // Adds only the difference, so the warehouse ends at 71,000 whatever was in it.
    InventoryBase::AddStock(kPack, 71'000 - InventoryBase::GetStockAmount(kPack));
    SetWealth(5e6f, 5'000'000);
    EXPECT_EQ(game.TextOf("Fame/Amount"), "5M") << "beside coins as " << game.TextOf("Coins/Amount");

    Tap({"BottomBar/Restock"});
    EXPECT_EQ(game.TextOf("Order0/Count"), "X1000");
    // An order's count is written out in full, while the warehouse shortens 71,000 to X71K.
    EXPECT_EQ(game.TextOf("Order1/Count"), "X2500") << "an order of two and a half thousand";
    EXPECT_EQ(game.TextOf("Bottom/BasicCardPack/Amount"), "X71K");
    Tap({"Frame/Close", "Furniture/CounterFront"});
    EXPECT_EQ(game.TextOf("BasicCardPack/Amount"), "X71K");
}

TEST_F(Shopkeeping, ANewOrderTellsWhatItCostsAndBringsToTheHundred) {
    Playtest& game = OpenEmptyShop();
    UnlockBasicPacks();
    SetWealth(1e6f, 1000);
    Tap({"BottomBar/Upgrades", "Row0/Buy"});
    ASSERT_TRUE(game.IsVisible("Body/Ok"));
    EXPECT_EQ(game.TextOf("NewOrder/Prompt/Frame/Body/Count/Label"), "X2500");
    // 2,500 packs at $2 each, less the order's discount of $2 a hundred, and sold at $5 each times the shop's
    // bonus of 4.4: what the restock list charges and the warehouse says a pack sells for.
    EXPECT_EQ(game.TextOf("Cost/Amount"), "$4.8K");
    // 2,500 * 5 * 4.4 = 55,000.
    EXPECT_EQ(game.TextOf("Gain/Amount"), "$55K");
    Tap({"Body/Ok", "Frame/Close", "BottomBar/Restock"});
    EXPECT_TRUE(game.TextOf("Order1").ends_with("$4.8K")) << game.TextOf("Order1");
}

} // namespace
} // namespace ff
