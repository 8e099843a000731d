// The first day, the rooms, and the screens that run the shop.
#include "core/events/CurrencyEvents.h"
#include "core/events/ShopEvents.h"
#include "core/state/CPlayerData.h"
#include "lifecycle/tutorial/TutorialSubGroup.h"
#include "platform/input/Keyboard.h"
#include "platform/scene/Scene.h"
#include "scene/floor/FloorPlan.h"
#include "scene/floor/ShopFloor.h"
#include "shell/screens/ModalScreen.h"
#include "shopfloor/customers/CustomerWaypoint.h"
#include "shopfloor/furniture/ShelfSelector.h"
#include "tour/Legs.h"
#include "tour/Tour.h"

#include <fmt/format.h>

namespace ff::legs {
namespace {

// In seconds, as `Away` takes them.
constexpr double kHour = 3600;

/// Opens the sheet of a bar's or an edge's button, looks at it, and leaves.
void Peek(Tour& tour, std::string_view button, const std::string& sheet, const std::string& stop) {
    // The button and the sheet are named apart because they often differ: "BottomBar/Albums" opens
    // "Album", and "Furniture/CounterFront" opens "Furniture".
    tour.Tap({button});
    tour.Stop(stop);
    // Not every sheet answers the back key. One that does not is left by its close button; either
    // way the caller is in the shop again.
    if (tour.Game().Find("Sheets/" + sheet).Get<ModalScreen>()->m_ClosesOnBackKey)
        tour.BackToShop(sheet + "/Sheet");
    else
        tour.Tap({"Frame/Close"});
}

// Goes through the rooms from 0 and names the stops after them, as in "room0-closed". The view
// stays on the last room.
void VisitRooms(Tour& tour, const std::string& look) {
    for (int room = 0; room < scene::FloorPlan::Get().rooms.Count(); ++room) {
        tour.LookAtRoom(room);
        tour.Stop(fmt::format("room{}-{}", room, look));
    }
}

/// Stops at every line, until the visitor asks something or is done.
void Listen(Tour& tour, const std::string& stop) {
    // Looks at no more than 8 lines. At a question it returns without tapping, so that the caller
    // can give the answer; without speech it returns at once.
    Playtest& game = tour.Game();
    for (int line = 1; line < 9 && game.IsVisible("Dialog/Box/Speech"); ++line) {
        tour.Stop(fmt::format("{}-{}", stop, line));
        if (game.IsVisible("Accept"))
            return;
        tour.Tap({"Dialog/Box/Next"});
    }
}

// The visitor has to walk in first, so the bubble is given plenty of time to appear.
void Greet(Tour& tour, const std::string& stop) {
    tour.Await("Visitor0/Bubble", 180);
    tour.Tap({"Visitor0/Bubble"});
    Listen(tour, stop);
}

} // namespace

// Plays the first day by following the game's own hints, and looks at each new thing that is
// shown. It has no `Begin`, since it needs the game as it is on its very first start.
void Tutorial(Tour& tour) {
    Playtest& game = tour.Game();
    tour.Stop("loading", 1.5);
    game.WaitForShop();
    constexpr int kMostTaps = 1200;
    std::set<std::string> seen;
    for (int tap = 0; !CPlayerData::m_HasFinishedTutorial; ++tap) {
        // Every turn waits 0.4 seconds, so the limit is reached after at least 480 seconds of
        // play. `WalkLeg` catches the error and reports the leg as stuck.
        if (tap == kMostTaps)
            throw PlaytestError("the tutorial does not end");
        const TutorialSubGroup* step = TutorialSubGroup::Showing();
        // Between two steps none is showing; the name is then empty and the check below makes no
        // stop.
        const std::string name = step ? step->Object().Name() : "";
        const bool isAsking = Keyboard::IsVisible() || game.IsVisible("Question/Frame");
        const std::string speech = game.IsVisible("Speaker/Bubble") ? game.TextOf("Speaker/Bubble") : "";
        // A step counts as new when its name, its speech or its kind of question differs from all
        // before. The keyboard is in the key twice over: an open keyboard gives "truetrue", a
        // question alone "truefalse". The number is the size of the set after the insertion, so
        // the first stop is "tutorial-01".
        if (step && seen.insert(fmt::format("{}{}{}{}", name, speech, isAsking, Keyboard::IsVisible())).second)
            tour.Stop(fmt::format("tutorial-{:02}-{}", seen.size(), name), 0.5);
        // The keyboard comes before any hint, as the tutorial waits for a name while it is open.
        // With neither, the turn only waits.
        if (Keyboard::IsVisible())
            game.Type("Lucky Foil");
        else if (const std::optional<Vec2> hint = game.Hint())
            game.Tap(*hint);
        game.Wait(0.4);
    }
}

// Each `Peek` starts from the shop and returns to it, so these can be reordered freely among
// themselves.
void NewShop(Tour& tour) {
    tour.Begin(EGameStage::New);
    tour.Stop("new-shop");
    Peek(tour, "BottomBar/Restock", "Restock", "new-restock");
    Peek(tour, "BottomBar/Albums", "Album", "new-album");
    Peek(tour, "BottomBar/Quests", "Quests", "new-quests");
    Peek(tour, "Features/Packs", "PackStorage", "new-packs");
    Peek(tour, "Features/Reports", "ShopReport", "new-report");
    Peek(tour, "Features/Leaderboard", "Leaderboard", "new-ranking");
    Peek(tour, "Hud/Warehouse", "Inventory", "new-warehouse");
    Peek(tour, "Furniture/CounterFront", "Furniture", "new-counter");
    Peek(tour, "Furniture/ShelfFrontA", "Furniture", "new-shelf-locked");
    Peek(tour, "Shop/Stands", "Stand", "new-stand");

    tour.Tap({"BottomBar/Upgrades", "Tabs/Prices"});
    tour.Stop("new-prices");
    tour.Tap({"Tabs/Supplies"});
    tour.Stop("new-supplies");
    tour.Tap({"Row0/Buy"});
    tour.Stop("new-order");
    tour.Tap({"Body/Ok"});
    tour.BackToShop("Upgrades/Sheet");

    // A new shop has none of these packs to put out, which brings up the notice.
    tour.Tap({"Furniture/CounterFront", "BasicCardPack/Buttons/Add"});
    tour.Stop("out-of-stock");
    tour.BackTo("Furniture/Sheet", "OutOfStock");
    tour.BackToShop("Furniture/Sheet");

    tour.Game().Away(kHour);
    tour.Await("AwayReport/Prompt");
    tour.Stop("new-away", 3);
    tour.BackToShop("AwayReport/Prompt");
}

void Rooms(Tour& tour) {
    tour.Begin(EGameStage::New);
    VisitRooms(tour, "closed");

    // All of the first room but one shelf.
    OpenRooms(0);
    // Buying this one shelf below completes the room, and that is what offers the next one.
    CPlayerData::m_IsShelfUnlocked[EShelfType::ShelfFrontA] = false;
    // A million coins, so that the shelf can be paid for.
    CEventManager::QueueEvent(CEventPlayer_SetCoin({ENumberNotation::M, 1}));
    tour.Restart();
    tour.Tap({"Furniture/ShelfFrontA", "Shelf/Locked/Unlock"});
    tour.Await("NewRoom");
    tour.Stop("new-room");
    tour.Tap({"NewRoom/Frame/Body/Open"});
    tour.Stop("room-opening", 1);

    // Opens the rooms as far as the play room, still without furniture in use or a crowd, for the
    // "empty" round.
    OpenRooms(ShelfSelector::kPlayRoom);
    tour.Restart();
    VisitRooms(tour, "empty");

    // Begins again at a later stage, which replaces the rooms set up above.
    tour.Begin(EGameStage::Late);
    tour.DrawCrowd(90, 60);
    VisitRooms(tour, "busy");
    tour.Tap({"Furniture/Room4TableA"});
    tour.Stop("play-table", 1);
    tour.BackToShop("Furniture/Sheet");
    tour.Game().Pinch(0.1f);
    tour.LookAtRoom(1);
    tour.Stop("rooms-from-afar");
}

void Management(Tour& tour) {
    Playtest& game = tour.Game();
    tour.Begin(EGameStage::Late);
    game.Wait(15);
    tour.Tap({"BottomBar/Restock", "Order0/Buttons/Order", "Order1/Buttons/Order"});
    tour.Stop("restock", 2);
    tour.Tap({"Manager/ManagerSwitch", "Manager/ManagerSettings"});
    tour.Stop("restock-manager");
    // The second tap on the settings folds them away again before the tour moves on to the
    // upgrades.
    tour.Tap({"Manager/ManagerSettings", "BottomBar/Upgrades"});
    for (const std::string tab : {"Supplies", "Prices", "Customers", "Storage"}) {
        tour.Tap({"Tabs/" + tab});
        tour.Stop("upgrades-" + tab);
        // Every tab in the list must have this row, or the scroll has nothing to go to.
        game.Scroll("Rows/Row7");
        tour.Stop("upgrades-" + tab + "-end");
    }
    tour.Tap({"Frame/DestinyPowers"});
    tour.Stop("destiny-powers");
    game.Scroll("Rows/Row8");
    tour.Stop("destiny-powers-end");
    tour.BackToShop("DestinyPowers/Sheet");

    tour.Tap({"Furniture/ShelfFrontA"});
    tour.Stop("shelf", 1);
    tour.Tap({"Tabs/Removing"});
    tour.Stop("shelf-removing");
    tour.Tap({"Manager/ManagerSwitch", "Manager/ManagerSettings"});
    tour.Stop("shelf-manager");
    tour.BackToShop("Furniture/Sheet");

    Peek(tour, "Hud/Warehouse", "Inventory", "warehouse");
    Peek(tour, "Features/Reports", "ShopReport", "report");

    tour.Tap({"BottomBar/Quests"});
    tour.Stop("quests");
    tour.Tap({"QuestHeading/Achievements"});
    tour.Await("Achievements/Prompt");
    tour.Stop("achievements", 1);
    // The last row is looked up rather than named, so the list of achievements can grow without a
    // change here. It must hold at least one.
    game.Scroll(game.Find("Achievements/Prompt/Frame/Body/List/View/Content/Rows").Children().back()->Path());
    tour.Stop("achievements-end");
    tour.BackTo("Quests/Sheet", "Achievements/Prompt");
    tour.BackToShop("Quests/Sheet");

    game.Away(3 * kHour);
    tour.Await("AwayReport/Prompt");
    tour.Stop("away", 3);
    tour.Tap({"Bottom/Double"});
    tour.Stop("away-doubled", 3);
    tour.BackToShop("AwayReport/Prompt");
}

void Visitors(Tour& tour) {
    tour.Begin(EGameStage::Middle);
    // Restarts the shop so that only the wanted visitor is due. The lender comes by himself when
    // his visit is marked as not yet made; the trader is spawned by hand, after the restart,
    // because the scene must be up to find the waypoint.
    const auto sendFor = [&](bool isLender) {
        CPlayerData::m_NPCLoanHasVisitedShop = !isLender;
        CPlayerData::m_TradeNPCVisitStoreCount = 0;
        tour.Restart();
        if (!isLender)
            Scene::Find<CustomerWaypoint>()->SpawnTradeCardCustomerNPC();
    };
    sendFor(true);
    tour.Await("Visitor0/Bubble", 180);
    tour.Stop("lender-waiting");
    // Zoomed out as far as it goes, where the bubble is at its smallest, and back.
    tour.Game().Pinch(0.2f);
    tour.Stop("lender-waiting-afar", 1);
    // Undoes the pinch above: 0.2 times 5 is 1.
    tour.Game().Pinch(5);
    Greet(tour, "lender");
    tour.Tap({"Offer/Accept"});
    Listen(tour, "lender-accepted");

    // The loan accepted above is still open, so this time the lender brings the bill. Once it is
    // paid he offers another loan, which is declined.
    sendFor(true);
    Greet(tour, "lender-bill");
    tour.Tap({"Bill/Accept"});
    Listen(tour, "lender-paid");
    tour.Tap({"Offer/Decline"});
    Listen(tour, "lender-declined");

    // The trader is sent for twice, once for each answer, and the answer is part of the stop
    // names, as in "trader-before-Accept".
    for (const std::string answer : {"Accept", "Decline"}) {
        sendFor(false);
        Greet(tour, "trader-before-" + answer);
        tour.Tap({"Ask/" + answer});
        Listen(tour, "trader-after-" + answer);
    }
}

} // namespace ff::legs
