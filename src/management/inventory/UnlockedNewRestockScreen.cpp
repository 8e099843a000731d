#include "management/inventory/UnlockedNewRestockScreen.h"

#include <ranges>

#include "core/events/ShopEvents.h"
#include "core/numbers/AmountText.h"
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
    const auto total = [&order](BigNumberValue unitPrice) {
        unitPrice.MultiplyValue(static_cast<float>(order.m_StockCount));
        return PriceText(unitPrice);
    };
    ShowItemIcon(*m_Image, order.m_ItemType);
    m_TitleText->SetText(InventoryBase::GetItemName(order.m_ItemType));
    m_AmountText->SetText("X" + CountText(order.m_StockCount));
    m_BuyCostTotalText->SetText(total(InventoryBase::GetVendorItemPrice(order.m_ItemType)));
    m_SellGainTotalText->SetText(total(InventoryBase::GetItemPrice(order.m_ItemType, 0)));
}

} // namespace ff
