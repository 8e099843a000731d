// Room locks and play tables, with the customers and screens that drive them.
#include "core/events/CurrencyEvents.h"
#include "core/state/CPlayerData.h"
#include "core/state/GameInstance.h"
#include "platform/ui/Label.h"
#include "platform/ui/Pointer.h"
#include "scene/floor/ShopFloor.h"
#include "shopfloor/customers/Customer.h"
#include "shopfloor/furniture/ShelfSelector.h"
#include "shopfloor/furniture/StorePointPopupUI.h"
#include "shopfloor/rooms/ShelfUnlockRoom.h"
#include "support/EventSpy.h"
#include "support/PlayTest.h"

namespace ff {
namespace {

// Opens the shop before each test. The tests then change CPlayerData directly and restart, so that
// the floor is built from the changed data.
class ShopRoomsTest : public PlayTest {
protected:
    ShopRoomsTest() { OpenShop(); }

    static scene::ShopFloor& Floor() { return *Scene::Find<scene::ShopFloor>(); }
    static ShelfSelector& Table() { return *Floor().m_Shelves[EShelfType::Room4TableA]; }

    // Unlocks the shelves that come before the given one in the enum and leaves that one as it
    // was. It never locks a shelf, so a later call can only add to an earlier one.
    static void OwnShelvesBefore(EShelfType end) {
        std::fill_n(CPlayerData::m_IsShelfUnlocked.begin(), static_cast<int>(end), true);
    }

    // The player's data outlives the reload while the scene's objects are built again. Handles and
    // references to the old ones must not be used afterwards.
    void Restart() {
        Game().Reload();
        Game().WaitForShop();
        Game().Wait(1);
    }

    // Brings the shop to the point where customers play at the first table. A failed assertion
    // here leaves only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop the test
    // too.
    void StartAGame() {
        OwnShelvesBefore(EShelfType::Room4TableB);
        CPlayerData::m_UnlockedRoom = ShelfSelector::kPlayRoom;
        CPlayerData::m_PlayTableLevelList[0] = 2;
        Restart();
        ASSERT_TRUE(Game().WaitUntil([] { return Table().m_IsPlaying; }, 300));
    }
};

TEST_F(ShopRoomsTest, ARoomThatWasEarnedIsOfferedAtLaunchAndOpensOnce) {
    OwnShelvesBefore(EShelfType::VendingMachineA);
    Restart();
    EXPECT_EQ(Game().TextOf("Room1/Lock/Sign/Card/Count"), "7/8");
    // Called directly although one shelf of eight is missing, so the lock itself has to refuse.
    Floor().m_Locks[0]->ShowUnlockRoom();
    EXPECT_EQ(CPlayerData::m_UnlockedRoom, 0);
    EXPECT_FALSE(Game().IsVisible("NewRoom"));

    OwnShelvesBefore(EShelfType::Room2ShelfA);
    Restart();
    // Read after the restart, so that the difference below comes from the opening alone.
    const int fame = CPlayerData::m_FamePoint;
    Game().Tap("Open");
    // A second opening right after the tap must do nothing. If it counted, the fame would have
    // risen by 2000 and not 1000.
    Floor().m_Locks[0]->ShowUnlockRoom();
    Game().Wait(3);
    EXPECT_EQ(CPlayerData::m_UnlockedRoom, 1);
    EXPECT_EQ(CPlayerData::m_FamePoint, fame + 1000);
    EXPECT_TRUE(GameInstance::m_CanDragMainMenuSlider);
    EXPECT_TRUE(Game().CanTap("Furniture/Room2Counter"));
    EXPECT_FALSE(Scene::FindObject("Shop/Room1/Crates")->IsShown());
    EXPECT_TRUE(Scene::FindObject("Shop/Room2/Crates")->IsShown());
    EXPECT_FALSE(Floor().m_Shelves[EShelfType::Room3Counter]->Object().IsShown());

    Restart();
    EXPECT_FALSE(Game().IsVisible("NewRoom"));
    EXPECT_TRUE(Floor().m_Shelves[EShelfType::Room2Counter]->Object().IsShown());
}

TEST_F(ShopRoomsTest, OpeningARoomNeverClosesALaterOne) {
    OwnShelvesBefore(EShelfType::Room2ShelfA);
    Restart();
    // The first lock would set this to 1 if it wrote its own number without comparing, and the
    // second room would be closed again.
    CPlayerData::m_UnlockedRoom = 2;
    Floor().m_Locks[0]->ShowUnlockRoom();
    EXPECT_EQ(CPlayerData::m_UnlockedRoom, 2);
}

TEST_F(ShopRoomsTest, AGameGoesOnAfterARestartAndPaysOnce) {
    ASSERT_NO_FATAL_FAILURE(StartAGame());
    Game().Wait(100);
    Restart();
    // Five seconds are too few for new customers to come and sit down, so the table must have
    // taken up the old game.
    ASSERT_TRUE(Game().WaitUntil([] { return Table().m_IsPlaying; }, 5));
    // More than 100 can only be reached if the time played before the restart was kept.
    EXPECT_GT(CPlayerData::m_PlayTableTimePassedList[0], 100);

    const EventSpy<CEventPlayer_AddStorePoint> pay;
    // Kept while the game is still on, so that the customer can be followed out of the shop after
    // leaving the table.
    const Handle<Customer> player = Table().m_FrontCustomer;
    ASSERT_TRUE(Game().WaitUntil([] { return !Table().m_IsPlaying; }, 80));
    EXPECT_EQ(Table().m_StorePointPopupUI->m_StorePointAmount->Shown(), "+9");
    EXPECT_EQ(CPlayerData::m_PlayTableChairReachedIndexList[0], ShelfSelector::kNoChair);
    EXPECT_TRUE(Game().WaitUntil([&] { return !player->Object().IsShown(); }, 120));
    // Counted only after the customer has gone, so a second payment made on the way out would be
    // noticed.
    ASSERT_EQ(pay.Count(), 1);
    EXPECT_EQ(pay.Last().m_StorePointValue, 2);
}

TEST_F(ShopRoomsTest, NoSignOfTheFloorIsSeenUnderTheInterface) {
    Playtest& game = Game();
    // Collects the screen areas the interface covers: each control under "Hud/", and the top bar,
    // which is added by name.
    const auto hudParts = [&] {
        std::vector<Rect> parts;
        for (const auto& control : game.Ui().controls)
            if (control.path.starts_with("Hud/"))
                parts.push_back(Pointer::ScreenBounds(game.Find(control.path)));
        parts.push_back(Pointer::ScreenBounds(game.Find("Hud/Top/Bar")));
        return parts;
    };
    int signsSeen = 0;
    // Pulls the view so that the rooms' signs pass under the balances, the edges and the bar.
    for (const auto& [from, to] : {std::pair{Vec2(270, 500), Vec2(270, 300)},
                                   {Vec2(270, 300), Vec2(120, 300)},
                                   {Vec2(120, 300), Vec2(420, 700)},
                                   {Vec2(420, 700), Vec2(270, 800)}}) {
        // Each pull starts where the last one ended. The wait lets the view come to rest, and the
        // drawing brings the texts and their places up to date before they are compared.
        game.Drag(from, to);
        game.Wait(2);
        game.Draw();
        const std::vector<Rect> parts = hudParts();
        for (const auto& text : game.Ui().texts) {
            // The shop's name is painted on its board.
            if (!text.path.starts_with("Shop/") || text.path.starts_with("Shop/NameSign"))
                continue;
            ++signsSeen;
            const Rect sign = Pointer::ScreenBounds(game.Find(text.path));
            for (const Rect& part : parts)
                EXPECT_TRUE(sign.Intersect(part).IsEmpty())
                    << text.path << " '" << text.text << "' after a drag to " << to.x << "," << to.y;
        }
    }
    // If no sign had been on the screen, the loop would have compared nothing and passed.
    EXPECT_GT(signsSeen, 0);
}

} // namespace
} // namespace ff
