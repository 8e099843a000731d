// A shop with nothing in it yet, and the errands of its keeper, done by taps.
#pragma once

#include "core/events/CurrencyEvents.h"
#include "core/state/GameInstance.h"
#include "support/BusyShopTest.h"

namespace ff {

class ShopkeeperTest : public BusyShopTest {
protected:
    static constexpr auto kPack = EItemType::BasicCardPack;
    static constexpr auto kCounter = EShelfType::CounterFront;

    Playtest& OpenEmptyShop() {
        Playtest& game = OpenShop();
        CPlayerData::m_NPCLoanHasVisitedShop = true;
        game.Reload();
        game.WaitForShop();
        game.Wait(1);
        return game;
    }

    void SetWealth(BigNumberValue coins, int fame = 0) {
        CEventManager::QueueEvent(CEventPlayer_SetCoin(coins));
        CEventManager::QueueEvent(CEventPlayer_SetFame(fame));
        Game().Step(2);
    }
    void SetWealth(float coins, int fame = 0) { SetWealth(GameInstance::FloatToBigNumberValue(coins), fame); }

    /// The first order is a thousand packs at the vendor's price.
    static float FirstOrderPrice() { return 1000 * InventoryBase::GetVendorItemPrice(kPack).value; }

    void UnlockBasicPacks() { Tap({"BottomBar/Upgrades", "Row0/Buy", "Body/Ok", "BottomBar/Upgrades"}); }

    static int OnShelves(EItemType item) {
        int count = 0;
        for (int shelf = 0; shelf < kShelfTypeCount; ++shelf)
            count += InventoryBase::GetShelfItemAmount(static_cast<EShelfType>(shelf), item);
        return count;
    }
};

} // namespace ff
