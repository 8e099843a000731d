// How the restock orders answer the boost prompt, which sits on a floor below them (`services/boosts/BoostPrompt.h`).
#include "core/state/CPlayerData.h"
#include "management/restock/RestockItemUI.h"
#include "management/restock/RestockScreen.h"
#include "services/boosts/BoostPrompt.h"
#include "shopfloor/hub/ShopGameMode.h"

#include <algorithm>

namespace ff {
namespace {

// Null while there is no shop or the shop has no restock screen; both questions below then answer
// no.
const RestockScreen* Orders() {
    const ShopGameMode* shop = ShopGameMode::Instance().Get();
    return shop ? shop->m_RestockManager.Get() : nullptr;
}

} // namespace

bool HasOrderOnItsWay() {
    const RestockScreen* orders = Orders();
    return orders && std::ranges::any_of(orders->m_ActiveRestockItemUIList,
                                         [](const RestockItemUI* order) { return order->IsOnItsWay(); });
}

// An order waits to be collected when its processing flag is still set but its row no longer
// counts as on its way. The flag alone would also match orders that are still travelling.
bool HasDeliveryToCollect() {
    const RestockScreen* orders = Orders();
    return orders && std::ranges::any_of(orders->m_ActiveRestockItemUIList, [](const RestockItemUI* order) {
               return CPlayerData::m_IsStockProcessingList[order->m_StockIndex] && !order->IsOnItsWay();
           });
}

} // namespace ff
