#include "management/inventory/UnlockedNewRestockScreen.h"

#include <ranges>

#include "core/events/ShopEvents.h"
#include "core/numbers/AmountText.h"
#include "core/state/CPlayerData.h"
#include "management/inventory/ItemDisplay.h"
#include "management/restock/RestockItemUI.h"
#include "management/restock/RestockScreen.h"
#include "management/upgrades/UpgradeRules.h"
#include "platform/ui/Label.h"
#include "shopfloor/inventory/InventoryBase.h"

namespace ff {

void UnlockedNewRestockScreen::OnActivated() {
    ModalScreen::OnActivated();
    CEventManager::ListenWhileActive(this, &UnlockedNewRestockScreen::OnShopUpgraded);
}

void UnlockedNewRestockScreen::OnShopUpgraded(const CEventPlayer_ShopUpgraded& event) {
    if (event.m_UpgradeIndex != UpgradeDataList::kSupplyGroup)
        return;
    ReportSupplyAchievement(event.m_UpgradeType);
    for (const RestockItemUI* order : Reversed(m_RestockScreen->m_ActiveRestockItemUIList)) {
        if (order->m_UnlockUpgradeType == event.m_UpgradeType && order->m_UnlockUpgradeLevel == event.m_UpgradeLevel) {
            ShowOrder(*order);
            OpenScreen();
            return;
        }
    }
}

void UnlockedNewRestockScreen::ShowOrder(const RestockItemUI& order) {
    // What the order costs with its discount, and what customers pay for all of it today: the figures of the restock
    // list, the warehouse and the sales, so that none of them contradicts another.
    BigNumberValue sales = InventoryBase::GetItemPrice(order.m_ItemType, 0);
    sales.MultiplyValue(static_cast<float>(order.m_StockCount));
    sales.MultiplyValue(CPlayerData::GetEarningMultiplier());
    ShowItemIcon(*m_Image, order.m_ItemType);
    m_TitleText->SetText(InventoryBase::GetItemName(order.m_ItemType));
    m_AmountText->SetText("X" + CountText(order.m_StockCount));
    m_BuyCostTotalText->SetText(PriceText(order.GetCost()));
    m_SellGainTotalText->SetText(PriceText(sales));
}

} // namespace ff
