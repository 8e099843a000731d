/*
 * Plays through the shop's restock, shelf, furniture, warehouse and upgrade screens by tapping
 * controls named by their paths, then compares the texts on screen with the static state in
 * CPlayerData and InventoryBase. A list given to Tap is a route: an earlier tap opens the sheet
 * that holds the next control, so the order matters. Waits stand between an action and its check
 * where a delivery, an opening sheet or a server answer needs time. Shortages are also raised
 * straight through CEventManager, which reaches their prompts without a purchase.
 */
#include "backend/login/PlayFabLogin.h"
#include "cards/reborn/MagicCircleScreen.h"
#include "core/events/RewardEvents.h"
#include "core/events/ShopEvents.h"
#include "management/upgrades/UpgradeScreen.h"
#include "platform/input/Input.h"
#include "support/EventSpy.h"
#include "support/ShopkeeperTest.h"
#include "support/SteeredBackend.h"

namespace ff {
namespace {

class StockScreens : public ShopkeeperTest {
protected:
    static int Level(EUpgradeType type) { return CPlayerData::m_UpgradeList[type]; }
};

TEST_F(StockScreens, AWaitingDeliverySurvivesARestartAndIsCollectedOnce) {
    Playtest& game = OpenEmptyShop();
    UnlockBasicPacks();
    Tap({"BottomBar/Restock"});
    const double coins = Coins();
    game.Hold("Order0/Buttons/Order", 6);
    EXPECT_NEAR(Coins(), coins - FirstOrderPrice(), 1) << "a hold places one order";
    // The order is paid for but nothing is in stock yet: the goods wait behind Collect.
    EXPECT_EQ(InventoryBase::GetStockAmount(kPack), 0);

    // Paid for but not collected, the order has to come back from the save, or the tap on Collect
    // below would find nothing.
    game.Reload();
    game.WaitForShop();
    Tap({"BottomBar/Restock", "Order0/Buttons/Collect"});
    game.Wait(6);
    // Exactly one delivery: a second one would make this 2000. Order being tappable again shows
    // that the slot is free.
    EXPECT_EQ(InventoryBase::GetStockAmount(kPack), 1000);
    EXPECT_TRUE(game.CanTap("Order0/Buttons/Order"));
}

TEST_F(StockScreens, AWaitingDeliveryArrivesOnceAfterTimeAway) {
    Playtest& game = OpenEmptyShop();
    UnlockBasicPacks();
    Tap({"BottomBar/Restock", "Order0/Buttons/Order"});
    game.Wait(6);
    game.Away(600);
    // Nobody taps Collect here, so the time away has to bring the goods in by itself. This further
    // wait gives a repeated delivery the chance to show up.
    game.Wait(6);
    EXPECT_EQ(InventoryBase::GetStockAmount(kPack), 1000);
}

TEST_F(StockScreens, WhatCannotBePaidSaysSoAndChangesNothing) {
    Playtest& game = OpenEmptyShop();
    UnlockBasicPacks();
    SetWealth(100);
    // Each case names the control that opens a sheet, the button that costs too much, and the
    // message expected.
    const std::array<std::string_view, 3> cases[] = {
        {"BottomBar/Restock", "Order0/Buttons/Order", "Not enough coins"},
        {"FillShelves", "Shelf/Locked/Unlock", "Not enough coins"},
        {"Furniture/CounterFront", "Top/Upgrade", "Not enough coins"},
        {"BottomBar/Upgrades", "Row0/Buy", "Not enough fame"},
    };
    for (const auto& [way, button, message] : cases) {
        Tap({way});
        game.Wait(1);
        // The button looks muted yet must still take the tap, since the tap is what brings up the
        // message.
        EXPECT_TRUE(game.Find(button).Find("Muted")->IsActive()) << button;
        Tap({button});
        EXPECT_TRUE(game.Shows(message)) << button;
        // The prompt's path depends on its currency, so the end of the message picks the one to
        // close. Left open, it would stand in the way of the next case.
        Tap({message.ends_with("coins") ? "Coins/Frame/Close" : "Fame/Frame/Close"});
    }
    // The four refused purchases are an order, a shelf, a counter level and an upgrade level; each
    // has its own check here besides the coins.
    EXPECT_EQ(Coins(), 100);
    EXPECT_FALSE(CPlayerData::m_IsStockProcessingList[0]);
    EXPECT_FALSE(InventoryBase::IsShelfUnlocked(EShelfType::ShelfFrontA));
    EXPECT_EQ(CPlayerData::m_ShelfInventoryData[kCounter].level, 0);
    EXPECT_EQ(Level(EUpgradeType::BasicCardPackSupply), 1);
}

TEST_F(StockScreens, EachShortageLeadsToWhereItsCurrencyComesFrom) {
    Playtest& game = OpenEmptyShop();
    const std::pair<std::string_view, std::string_view> waysByCurrency[] = {
        {"Coins/Frame/Body/Go", "SmallCoins/Buy"},
        {"Gems/Frame/Body/Go", "BasicFoil/Buy"},
        {"Fame/Frame/Body/Go", "BasicFoil/Buy"},
    };
    // Counts up with the rows, so their order has to match the currency numbers: coins 0, gems 1,
    // fame 2.
    int currency = 0;
    for (const auto& [button, offer] : waysByCurrency) {
        Tap({"BottomBar/Upgrades"});
        CEventManager::QueueEvent(CEventPlayer_NotEnoughCurrency(currency++));
        Tap({button});
        game.Wait(1.5);
        EXPECT_TRUE(game.CanTap(offer)) << button;
    }
    // Destiny points lead to a screen of their own and not to a shop offer, so they are checked
    // outside the loop.
    CEventManager::QueueEvent(CEventPlayer_NotEnoughCurrency(CEventPlayer_NotEnoughCurrency::kDestinyPoints));
    Tap({"Destiny/Frame/Body/Go"});
    EXPECT_TRUE(Scene::Find<MagicCircleScreen>()->m_IsScreenOpen);
    game.Back();

    // Packs of the player's own give fame for nothing, before any that the shop sells.
    CPlayerData::m_CollectionCardPackCountList[0] = 3;
    Tap({"BottomBar/Upgrades"});
    CEventManager::QueueEvent(CEventPlayer_NotEnoughCurrency(CEventPlayer_NotEnoughCurrency::kFame));
    Tap({"Fame/Frame/Body/Go"});
    game.Wait(1.5);
    // The same button led to BasicFoil/Buy in the loop above; with three packs owned it points at
    // opening one instead.
    EXPECT_TRUE(game.CanTap("Basic/Open"));
    EXPECT_TRUE(game.IsVisible("Basic/Arrow"));
    EXPECT_FALSE(game.IsVisible("BasicFoil/Buy"));
}

TEST_F(StockScreens, NoFurnitureCanBeTappedPastAFullSheet) {
    Playtest& game = OpenBusyShop(0, true);
    Tap({"BottomBar/Restock"});
    game.Wait(1);
    // Goes through the whole list of controls, so a piece of furniture added later is covered too.
    for (const auto& control : game.Ui().controls)
        EXPECT_FALSE(control.path.starts_with("Shop/")) << control.path;
}

TEST_F(StockScreens, StockMovesInStepsBothWaysAndAnEmptyWarehouseLeadsToTheOrder) {
    Playtest& game = OpenEmptyShop();
    UnlockBasicPacks();
    // Customers would buy from the shelf and upset the exact amounts below.
    CEventManager::QueueEvent(CEventPlayer_SetCustomerSpawn(false));
    // One full step of 100 and a rest of 30, so that both a whole and a partial move are tried.
    InventoryBase::AddStock(kPack, 130);
    Tap({"Furniture/CounterFront", "BasicCardPack/Buttons/SmallerStep", "BasicCardPack/Buttons/Add"});
    EXPECT_TRUE(game.Shows("100/500 (20%)"));
    // The second Add moves the remaining 30, which makes 130 on the shelf. Take then brings back
    // one step of 100 and leaves 30.
    Tap({"BasicCardPack/Buttons/Add", "Tabs/Removing", "BasicCardPack/Buttons/Take"});
    EXPECT_EQ(OnShelves(kPack), 30);
    EXPECT_EQ(InventoryBase::GetStockAmount(kPack), 100);

    // The first Add empties the warehouse again; the second finds nothing to move, and Body/Order
    // leads on to the restock sheet. The shelf's own sheet, with its Capacity text, must be gone
    // by then.
    Tap({"Tabs/Adding", "BasicCardPack/Buttons/Add", "BasicCardPack/Buttons/Add", "Body/Order"});
    EXPECT_TRUE(game.IsVisible("Order0/Buttons/Pointer"));
    EXPECT_FALSE(game.Shows("Capacity"));
}

TEST_F(StockScreens, DuringTheTutorialBasicPacksGoOnTheShelfOnCredit) {
    OpenEmptyShop();
    UnlockBasicPacks();
    CPlayerData::m_HasFinishedTutorial = false;
    Tap({"Furniture/CounterFront", "BasicCardPack/Buttons/Add"});
    // Nothing was in stock, so a step of 500 takes the count to -500. The row shows X0 and not the
    // negative number.
    EXPECT_EQ(InventoryBase::GetStockAmount(kPack), -500);
    EXPECT_EQ(Game().TextOf("Rows/BasicCardPack/Amount"), "X0");
}

TEST_F(StockScreens, TheHubLeadsToTheRightButtonAndPointsAtIt) {
    Playtest& game = OpenEmptyShop();
    UnlockBasicPacks();
    // Each case pairs a call on the hub with the pointer it must show. The member functions fit
    // the same std::function because they take the hub as their first argument.
    const std::pair<std::function<void(ShopGameMode&)>, std::string_view> cases[] = {
        {[](ShopGameMode& hub) { hub.GoEmptyShelfAndHighlightItem(kPack); }, "BasicCardPack/Buttons/Add/Pointer"},
        {&ShopGameMode::SelectLockedShelfAndHighlightUnlock, "Shelf/Locked/Unlock/Pointer"},
        {&ShopGameMode::SelectShelfAndHighlightUpgrade, "Top/Upgrade/Pointer"},
        {[](ShopGameMode& hub) { hub.OpenUpgradeScreen(2, EUpgradeType::CustomerSpawnTime); }, "Row3/Buy/Pointer"},
    };
    for (const auto& [lead, pointer] : cases) {
        lead(*ShopGameMode::Instance());
        game.Wait(1);
        EXPECT_TRUE(game.IsVisible(pointer)) << pointer;
        // Closes the sheet so that the next call starts from the shop and brings up its own
        // pointer.
        Tap({"Frame/Close"});
    }
}

TEST_F(StockScreens, AHeldItemShowsItsPricesUnlessItIsLocked) {
    Playtest& game = OpenEmptyShop();
    UnlockBasicPacks();
    InventoryBase::AddStock(kPack, 100'000);
    Tap({"Hud/Warehouse"});
    EXPECT_EQ(game.TextOf("Rows/BasicCardPack/Amount"), "X100K");
    // UnlockBasicPacks leaves the rare pack locked, which makes it the case without prices.
    for (const auto& [card, showsPrices] : {std::pair{"Rows/BasicCardPack", true}, {"Rows/RareCardPack", false}}) {
        const Vec2 point(game.Find(card).Position());
        // The touch is fed by hand because the check has to happen while the finger is still down;
        // the prices must vanish once it lifts.
        Input::FeedTouchDown(0, point);
        game.Step(3);
        EXPECT_EQ(game.Shows("Sells for"), showsPrices) << card;
        Input::FeedTouchUp(0, point);
        game.Step(3);
        EXPECT_FALSE(game.Shows("Sells for"));
    }
}

TEST_F(StockScreens, AHeldUpgradeRepeatsUpToItsHighestLevel) {
    Playtest& game = OpenEmptyShop();
    // Wealth far beyond the prices, so that the highest level is what ends the repeat and not a
    // shortage.
    SetWealth({ENumberNotation::Qi, 1}, 1'000'000);
    // Three levels short of 50, which the hold has to fill without going past.
    CPlayerData::m_UpgradeList[EUpgradeType::TapPowerLevel] = 47;
    Tap({"BottomBar/Upgrades", "Tabs/Customers"});
    game.Hold("Row0/Buy", 3);
    EXPECT_EQ(Level(EUpgradeType::TapPowerLevel), 50);
    EXPECT_EQ(game.TextOf("Row0/Level"), "LV MAX");
    EXPECT_FALSE(game.Shows("Not enough"));
}

TEST_F(StockScreens, GemsBuyALevelOnlyOnTheServersOwnAnswer) {
    constexpr auto kStorage = EUpgradeType::BasicCardPackCollectionUsingGemMax;
    Playtest& game = OpenEmptyShop();
    Tap({"BottomBar/Upgrades", "Tabs/Storage"});
    SetGems(game, 100);
    // The game still believes in 100 gems while the server's record says 5, so the purchase has to
    // fail on the server's word.
    game.Backend().SetRecordValue(PlayFabLogin::m_PlayerPlayFabID, "GemAmount", "5");
    Tap({"Row1/Buy"});
    game.Wait(1);
    EXPECT_EQ(Level(kStorage), 0);

    SetGems(game, 100);
    const List<int> levels = CPlayerData::m_UpgradeList;
    // Holds back the answer to the row's purchase. Serving as usual again right after it lets the
    // next request overtake the first.
    DelayAnswers(game, 60);
    Tap({"Row1/Buy"});
    ServeAsUsual(game);
    const EventSpy<CFabEvent_ValidateGemPurchaseCallback> answers;
    // A purchase of 1 gem for no upgrade, whose answer arrives while the row still waits for its
    // own.
    PlayFabLogin::Server_ValidateGemPurchase(1, EUpgradeType::None, 0, 0);
    ASSERT_TRUE(game.WaitUntil([&] { return answers.Count() == 1; }));
    EXPECT_EQ(Level(kStorage), 0) << "that was someone else's answer";
    Scene::Find<UpgradeScreen>()->OnPressSwitchUpgradeIndex(2);
    game.Wait(2);
    // 100 - 1 for the other call - 20 for the row = 79.
    EXPECT_EQ(CPlayerData::m_GemAmount, 79) << "the row's price, and that of the other call";
    // Reads the new level and puts it back to 0 in one go, so that the whole list can be compared
    // with the copy taken earlier. A level given to the wrong upgrade would show up there.
    EXPECT_EQ(std::exchange(CPlayerData::m_UpgradeList[kStorage], 0), 1);
    EXPECT_EQ(CPlayerData::m_UpgradeList, levels) << "the row showed another upgrade by then";
}

} // namespace
} // namespace ff
