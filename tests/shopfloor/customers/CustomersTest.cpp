// Customers on the real floor.
#include "core/events/AppEvents.h"
#include "core/events/ShopEvents.h"
#include "platform/animation/Animation.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Pool.h"
#include "shopfloor/hub/SaleRules.h"
#include "shopfloor/popups/CustomerEmotePopupUIManager.h"
#include "shopfloor/props/PlayCard.h"
#include "shopfloor/props/PlayCardPool.h"
#include "shopfloor/waypoints/Waypoint.h"
#include "support/BusyShopTest.h"

namespace ff {
namespace {

// The helpers are static and look up the shelves, the player data and the card pool anew on each
// call. Wait conditions can therefore use them without a capture, and they stay valid after a
// reload has replaced the scene.
class CustomersTest : public BusyShopTest {
protected:
    static int OnShelves() {
        int count = 0;
        for (int shelf = 0; shelf < kShelfTypeCount; ++shelf)
            count += InventoryBase::GetShelfCurrentCapacity(static_cast<EShelfType>(shelf));
        return count;
    }

    // Items that were turned into collection packs are counted back at kItemsSoldPerPack each.
    // That keeps OnShelves() + Sold() constant while customers buy, which the first test relies
    // on.
    static int Sold() {
        return CPlayerData::m_StockSoldList[EItemType::BasicCardPack] +
               CPlayerData::m_StockSoldList[EItemType::BasicCardBox] +
               kItemsSoldPerPack * CPlayerData::m_CollectionCardPackCountList[0];
    }

    static int CardSetsInUse() {
        return static_cast<int>(std::ranges::count_if(PlayCardPool::Instance()->m_PlayCardPoolList,
                                                      [](const auto& set) { return set->Object().IsActive(); }));
    }

    static void LetIn(int customers) {
        for (int i = 0; i < customers; ++i)
            Spawner().CustomerEnterShop();
    }
};

TEST_F(CustomersTest, StockIsConservedAndPaidForLiveAndAway) {
    Playtest& game = OpenBusyShop(450);
    const int total = OnShelves() + Sold();
    // What the stock would bring if all of it were sold at today's prices, with the earning
    // multiplier. Added to the coins it gives the wealth that selling must not change.
    const auto worthOnShelves = [] {
        double worth = 0;
        for (int shelf = 0; shelf < kShelfTypeCount; ++shelf)
            for (const EItemType item : {EItemType::BasicCardPack, EItemType::BasicCardBox})
                worth += InventoryBase::GetShelfItemAmount(static_cast<EShelfType>(shelf), item) *
                         InventoryBase::GetItemPrice(item, 0).ToInt();
        return worth * CPlayerData::GetEarningMultiplier();
    };
    const double wealth = Coins() + worthOnShelves();

    // Taken after the total, so the wait below sees the first sale as a drop under this number.
    const int stocked = OnShelves();
    LetIn(10);
    EXPECT_TRUE(game.WaitUntil([&] { return OnShelves() < stocked; }));
    game.Wait(0.5);
    EXPECT_TRUE(game.Shows("+$"));
    game.Wait(40);
    EXPECT_EQ(OnShelves() + Sold(), total);
    // The time away needs something left to sell, or the checks after it would prove nothing.
    ASSERT_GT(OnShelves(), 0);

    // Eight hours are enough to empty the shelves. The items must all turn up as sold, and the
    // coins must have grown to the earlier coins plus the worth of the stock, within a thousandth.
    game.Away(8 * 3600);
    game.Step(2);
    EXPECT_EQ(OnShelves(), 0);
    EXPECT_EQ(Sold(), total);
    EXPECT_NEAR(Coins(), wealth, wealth * 1e-3);
}

TEST_F(CustomersTest, TheShopFillsToItsCapAndEverybodyLeavesAgain) {
    Playtest& game = OpenBusyShop(0);
    LetIn(80);
    // 80 were let in, but the shop holds 50. The other 30 are turned away, not queued.
    EXPECT_EQ(ShownCustomers(), 50);
    EXPECT_TRUE(game.Shows("MAX"));

    // New arrivals have to stop first, or the shop would never be empty. The counter must then be
    // back at 0 along with the visible customers: one missed departure would take up a place for
    // good.
    CEventManager::QueueEvent(CEventPlayer_SetCustomerSpawn(false));
    EXPECT_TRUE(game.WaitUntil([] { return ShownCustomers() == 0; }, 120));
    EXPECT_EQ(Spawner().m_TotalCurrentCustomerCount, 0);
    EXPECT_FALSE(game.IsVisible("Hud/CallCustomer"));
}

TEST_F(CustomersTest, AVisitToTheFirstRoomTakesAboutHalfAMinute) {
    Playtest& game = OpenBusyShop(0);
    CEventManager::QueueEvent(CEventPlayer_SetCustomerSpawn(false));
    // Starts from an empty shop, so that the time measured belongs to the 40 visitors alone.
    ASSERT_TRUE(game.WaitUntil([] { return ShownCustomers() == 0; }, 120));
    constexpr int kVisits = 40;
    LetIn(kVisits);
    double seconds = 0;
    ASSERT_TRUE(game.WaitUntil(
        [&] {
            // Adds one frame of time for each customer in the shop, so the sum is the length of
            // all the visits together. Forty visits of 32.5 seconds make 1300, and dividing by 40
            // gives the mean without following anyone.
            seconds += ShownCustomers() * Playtest::kFrameSeconds;
            return ShownCustomers() == 0;
        },
        120));
    EXPECT_NEAR(seconds / kVisits, 32.5, 7.5);
}

TEST_F(CustomersTest, TapsHurryTheNextCustomerAndABoostRunsOut) {
    Playtest& game = OpenBusyShop(0);
    // Returns the frames from now to the next arrival. The taps all come before the first frame,
    // so they shorten the wait that is already running.
    const auto framesToNextEntry = [&](int taps) {
        const int before = ShownCustomers();
        const int start = game.Stats().frames;
        for (int i = 0; i < taps; ++i)
            Spawner().OnPressButton();
        EXPECT_TRUE(game.WaitUntil([&] { return ShownCustomers() > before; }));
        return game.Stats().frames - start;
    };
    // The first call ends somewhere in a running interval and is thrown away. The next one then
    // measures a whole interval of 360 frames, and four taps take off 240 of them, 60 each.
    framesToNextEntry(0);
    EXPECT_NEAR(framesToNextEntry(0), 360, 2);
    EXPECT_NEAR(framesToNextEntry(4), 120, 2);

    Spawner().StartBoostCustomerCount(1);
    Spawner().BoostCustomerTypeChance(ECustomerType::Whale, 40, 1);
    // The boost brings a customer at once, and four taps then leave 45 frames, not the 120 they
    // leave without it.
    EXPECT_LE(framesToNextEntry(0), 1);
    EXPECT_NEAR(framesToNextEntry(4), 45, 2);
    // This interval may still have begun under the boost, so it is not measured. After it the wait
    // must be 360 again and the added chance for whales back at 0.
    framesToNextEntry(0);
    EXPECT_NEAR(framesToNextEntry(0), 360, 2);
    EXPECT_EQ(CPlayerData::m_CustomerPercentageAdd[ECustomerType::Whale], 0);
}

TEST_F(CustomersTest, EveryArrivalFloatsItsCountUpAndFadesIt) {
    Playtest& game = OpenBusyShop(0);
    const SceneObject& floater = Spawner().m_CustomerAddedAnim->Object();
    // Three rounds, since a floater that was not put back to its start, or stayed faded, would
    // show from the second one on.
    for (int entry = 0; entry < 3; ++entry) {
        ASSERT_TRUE(game.WaitUntil([&] { return game.IsVisible("CallCustomer/Arrival/Floater"); }, 12));
        // At 0.6 seconds the floater has risen by more than 40, and at 1 second it is gone.
        game.Wait(0.6);
        EXPECT_GT(floater.AnchoredPosition().y, 40) << entry;
        game.Wait(0.4);
        EXPECT_FALSE(game.IsVisible("CallCustomer/Arrival/Floater")) << entry;
    }
}

TEST_F(CustomersTest, TheMegaBlastIsOfferedAfterFiveCustomersAndOnlyOnce) {
    Playtest& game = OpenBusyShop(0);
    EXPECT_FALSE(game.IsVisible("Hud/MegaBlast"));
    game.TapWhenReady("Hud/MegaBlast", 40);
    // The first tap just opens the offer. The rush begins with the tap on Start.
    EXPECT_TRUE(game.Shows("once only")) << "the rush says what it does first";
    game.Tap("Take/Start");

    // Counted after Start, so at least 7 arrivals in 7 seconds come from the rush. The usual pace
    // would bring one in 6 seconds.
    const int before = ShownCustomers();
    game.Wait(7);
    EXPECT_GE(ShownCustomers(), before + 7);
    EXPECT_EQ(CPlayerData::m_CustomerPercentageAdd[ECustomerType::Whale], 60);
    game.Wait(40);
    EXPECT_FALSE(game.IsVisible("Hud/MegaBlast"));
}

TEST_F(CustomersTest, NobodyIsSentWhereThereIsNoWay) {
    Playtest& game = OpenBusyShop(0);
    const int before = ShownCustomers();
    // Without connections no route can be found. A customer who cannot be sent must neither appear
    // nor be counted, so both numbers are compared with the earlier one.
    for (const auto& waypoint : Spawner().m_WaypointList)
        waypoint->m_ConnectedWaypointList.clear();
    LetIn(3);
    game.Step(2);
    EXPECT_EQ(ShownCustomers(), before);
    EXPECT_EQ(Spawner().m_TotalCurrentCustomerCount, before);
}

TEST_F(CustomersTest, PlayersComeBackWithTheirCardsAfterAReloadOrASecondStartUp) {
    Playtest& game = OpenBusyShop(0, true);
    LetIn(50);
    // Two players sit at each table, and each uses one set of cards.
    constexpr int kSeats = 2 * kPlayTableCount;
    const auto allSeated = [] { return CardSetsInUse() == kSeats; };
    ASSERT_TRUE(game.WaitUntil(allSeated, 150));

    game.Reload();
    game.WaitForShop();
    // Five seconds are far less than the up to 150 that the players had to walk in and sit down,
    // so after a reload they must be put straight back in their seats.
    EXPECT_TRUE(game.WaitUntil(allSeated, 5));
    for (const auto& set : PlayCardPool::Instance()->m_PlayCardPoolList)
        EXPECT_TRUE(set->m_CardGrp && set->m_CardGrp->IsShown());

    // Runs the start-up again on a living scene. The card sets must first all go back to the pool
    // and then be dealt again, and the players must not be counted twice.
    CEventManager::QueueEvent(CFabEvent_FinishPlayfabDataLoading());
    game.Step(2);
    EXPECT_EQ(CardSetsInUse(), 0);
    EXPECT_TRUE(game.WaitUntil(allSeated, 5));
    EXPECT_EQ(Spawner().m_TotalCurrentCustomerCount, ShownCustomers());
}

TEST_F(CustomersTest, TheEventCharacterFreezesRunsAndLeavesUncounted) {
    Playtest& game = OpenBusyShop(500);
    CEventManager::QueueEvent(CEventPlayer_SetCustomerSpawn(false));
    ASSERT_TRUE(game.WaitUntil([] { return ShownCustomers() == 0; }, 120));
    const int stocked = OnShelves();
    // Picks the customer that the spawner is expected to take next. It is looked up while the shop
    // is empty and before the spawn, since afterwards it is no longer hidden.
    Customer& guest = *FirstHidden(Spawner().GetCustomerList());
    const float walkingSpeed = guest.m_MoveSpeed;
    Spawner().SpawnSpecialEventCustomer(EventCustomerKind::kCharacter);
    EXPECT_FALSE(guest.m_Anim->Object().IsShown());

    game.TapWhenReady("Event/Guest0", 30);
    const Vec3 startledAt = guest.Object().Position();
    // For 0.8 seconds after the tap the guest must not move at all. By 1.4 seconds its m_MoveSpeed
    // has dropped below the walking value.
    game.Wait(0.8);
    EXPECT_EQ(guest.Object().Position(), startledAt);
    game.Wait(0.6);
    EXPECT_LT(guest.m_MoveSpeed, walkingSpeed);

    EXPECT_TRUE(game.WaitUntil([&] { return !guest.m_IsActive; }, 120));
    // The same object serves ordinary customers later, so its speed, its own model and the guest's
    // button all have to be put back once it has left.
    EXPECT_EQ(guest.m_MoveSpeed, walkingSpeed);
    EXPECT_TRUE(guest.m_Anim->Object().IsActive());
    EXPECT_FALSE(game.CanTap("Event/Guest0"));
    // The event guest takes no place in the count and buys nothing: the stock is what it was
    // before.
    EXPECT_EQ(Spawner().m_TotalCurrentCustomerCount, 0);
    EXPECT_EQ(OnShelves(), stocked);
}

TEST_F(CustomersTest, TheParadeSendsItsCharacterIntoACrowdedShopOnly) {
    m_Options.clock = ParseUtcTime("2027-02-05T09:00:00Z");
    Playtest& game = OpenBusyShop(0);
    // The character is shown but not counted, so more customers on the floor than in the count
    // means that it is in.
    const auto isCharacterIn = [] { return ShownCustomers() > Spawner().m_TotalCurrentCustomerCount; };
    EXPECT_FALSE(game.WaitUntil(isCharacterIn, 65));
    // With the usual few customers it stayed away for 65 seconds. The boost fills the shop, and
    // when the character comes, at least 15 counted customers are there.
    Spawner().StartBoostCustomerCount(150);
    EXPECT_TRUE(game.WaitUntil(isCharacterIn, 150));
    EXPECT_GE(Spawner().m_TotalCurrentCustomerCount, 15);
}

TEST_F(CustomersTest, BubblesAreDroppedWhenAllAreUpAndFreedWhenTheirTimeIsOver) {
    Playtest& game = OpenShop();
    auto& emotes = *CustomerEmotePopupUIManager::Instance();
    const ObjectList pool = ChildObjects(*emotes.m_UIListGrp);
    const auto shown = [&] {
        return std::ranges::count_if(pool, [](const auto& bubble) { return bubble->IsActive(); });
    };
    SceneObject& caller = Spawner().Object();

    // One special bubble and then as many ordinary ones as the pool holds make one request too
    // many. The last must be dropped without taking a bubble that is in use.
    emotes.ShowSpecialEventEmote(caller, {}, EEmoteType::Exclaimation, 2);
    for (int i = 0; i < pool.Count(); ++i)
        emotes.ShowUI(caller, {}, EEmoteType::Happy);
    EXPECT_EQ(shown(), pool.Count());
    game.Wait(1.1);
    // After 1.1 seconds one bubble is free again, and after 3.1 seconds the whole pool is.
    EXPECT_EQ(shown(), pool.Count() - 1);
    game.Wait(2);
    EXPECT_EQ(shown(), 0);
}

} // namespace
} // namespace ff
