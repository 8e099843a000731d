// The whole game past its tutorial, with furniture bought and stocked.
#pragma once

#include "core/state/CPlayerData.h"
#include "playtest/ArrangedGame.h"
#include "playtest/Plain.h"
#include "shopfloor/customers/Customer.h"
#include "shopfloor/customers/CustomerWaypoint.h"
#include "shopfloor/furniture/ShelfSelector.h"
#include "shopfloor/hub/ShopGameMode.h"
#include "shopfloor/inventory/InventoryBase.h"
#include "support/PlayTest.h"

namespace ff {

// Puts furniture and stock straight into the static player data and loads the shop again, so a
// test starts in a busy shop without playing up to it. OpenBusyShop has to come before Spawner and
// ShownCustomers, which need a loaded shop.
class BusyShopTest : public PlayTest {
protected:
    /// Every room and table is open, or else only the first three shelves. The store manager is off.
    Playtest& OpenBusyShop(int itemsOfEachKind, bool hasAllRooms = false) {
        Playtest& game = OpenShop();
        CPlayerData::m_NPCLoanHasVisitedShop = true;
        CPlayerData::m_AutoBuyEnabled = CPlayerData::m_AutoRefillEnabled = false;
        CPlayerData::m_CustomerCountOnClose = 0;
        if (hasAllRooms)
            OpenRooms(ShelfSelector::kPlayRoom);
        // With all rooms open, the last kPlayTableCount indexes are left out and get no stock.
        for (int index = 0; index < (hasAllRooms ? kShelfTypeCount - kPlayTableCount : 3); ++index) {
            const auto shelf = static_cast<EShelfType>(index);
            InventoryBase::SetShelfUnlock(shelf, true);
            for (const EItemType item : {EItemType::BasicCardPack, EItemType::BasicCardBox})
                InventoryBase::AddShelfItem(shelf, item, itemsOfEachKind);
        }
        // The changes went into the player data behind a shop that was already open, so it is
        // loaded again before the test gets it.
        game.Reload();
        game.WaitForShop();
        return game;
    }

    static CustomerWaypoint& Spawner() { return *ShopGameMode::Instance()->m_CustomerManager; }

    static int ShownCustomers() {
        // The list can hold customers that aren't active, and those don't count as shown.
        return static_cast<int>(std::ranges::count_if(Spawner().GetCustomerList(),
                                                      [](const auto& customer) { return customer->m_IsActive; }));
    }

    static double Coins() { return Plain(CPlayerData::m_CoinValue); }
};

} // namespace ff
