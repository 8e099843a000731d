/*
 * Keeps one game for the whole process and brings it into the same busy state for each
 * measurement. BusyShop arranges a late game, lets the customers in over thirty seconds, clears
 * the screens, moves the camera and tops everything up again. RefillShop does the topping up, here
 * and between the measured stretches.
 */
#include "BusyShop.h"

#include "core/state/CPlayerData.h"
#include "platform/scene/Scene.h"
#include "playtest/ArrangedGame.h"
#include "playtest/TempFolder.h"
#include "shell/screens/ModalScreen.h"
#include "shopfloor/customers/CustomerWaypoint.h"
#include "shopfloor/furniture/ShelfSelector.h"

namespace ff {
namespace {

constexpr int kSecondsToFill = 30;

Playtest& TheGame() {
    // A static like the game, and made before it, so the path exists when the game is built.
    static TempFolder folder;
    // It is never freed: at exit the game's own statics are gone before this one would be.
    static Playtest& game =
        *new Playtest({.dataFolder = folder.Path(), .seed = 1, .clock = ParseUtcTime("2027-03-02T09:00:00Z")});
    return game;
}

} // namespace

void RefillShop(int customers) {
    FillShelves(kItemTypeCount);
    for (ShelfSelector* shelf : Scene::FindAll<ShelfSelector>())
        if (!shelf->m_IsPlayTable)
            shelf->UpdateCapacityUI();
    // Set before the loop below lets customers in: 150 customers give 100 here.
    CPlayerData::m_UpgradeList[EUpgradeType::DestinyCustomerCountMax] = customers - 50; // Above the usual cap.
    CustomerWaypoint& door = *Scene::Find<CustomerWaypoint>();
    // The shortfall is counted once, so the loop ends even if a call adds nobody. With more
    // customers than asked for, it does nothing.
    for (int missing = customers - door.m_TotalCurrentCustomerCount; missing > 0; --missing)
        door.CustomerEnterShop();
}

void CloseScreens() {
    // Walks a copy, so a screen that leaves the list while closing can't upset the loop.
    for (ModalScreen* screen : std::vector(ModalScreen::AllAwake()))
        screen->CloseScreen();
}

Playtest& BusyShop(int customers) {
    Playtest& game = TheGame();
    ArrangeGame(game, EGameStage::Late);
    for (int second = 1; second <= kSecondsToFill; ++second) {
        // Multiplying first keeps the division exact at the end: 150 customers come five a second,
        // and second 30 gives all of them.
        RefillShop(customers * second / kSecondsToFill);
        game.Wait(1);
    }
    CloseScreens();
    game.Pinch(0.1f);
    game.Drag({270, 300}, {270, 500});
    game.Wait(1);
    RefillShop(customers);
    return game;
}

} // namespace ff
