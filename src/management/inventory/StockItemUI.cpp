/*
 * Fills one warehouse cell with its icon, stock count and prices, and shows the price panel while
 * the button is held. LoadAmount decides whether the item is unlocked and OnPressButton relies on
 * that result, so a press does nothing until LoadAmount has found the item unlocked.
 */
#include "management/inventory/StockItemUI.h"

#include "core/numbers/AmountText.h"
#include "core/state/CPlayerData.h"
#include "core/state/GameInstance.h"
#include "management/upgrades/UpgradeRules.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "shopfloor/inventory/InventoryBase.h"

namespace ff {

void StockItemUI::UpdateIconAndCostUI() {
    m_Image->m_Sprite = InventoryBase::GetItemIconSprite(m_ItemType);
    m_BasePriceText->SetText(
        GameInstance::GetBigNumberValueString(InventoryBase::GetVendorItemPrice(m_ItemType), true));
    m_SellPriceText->SetText(GameInstance::GetBigNumberValueString(InventoryBase::GetItemPrice(m_ItemType, 0), true));
}

void StockItemUI::LoadAmount() {
    m_IsUnlocked = HasUpgradeLevel(m_UnlockConditionType, m_UnlockConditionLevel);
    if (m_LockedIcon) {
        m_LockedIcon->SetActive(!m_IsUnlocked);
        m_Image->SetEnabled(m_IsUnlocked);
        m_AmountText->SetEnabled(m_IsUnlocked);
    }
    const int amount = InventoryBase::GetStockAmount(m_ItemType);
    m_AmountText->SetText("X" + CountText(amount));
}

void StockItemUI::OnPressButton() {
    if (!m_IsUnlocked)
        return;
    // This is a local copy, so the multiplier changes only what is displayed. Both labels are
    // rewritten at every press, which lets the panel follow the multiplier in force at that
    // moment.
    BigNumberValue sellPrice = InventoryBase::GetItemPrice(m_ItemType, 0);
    sellPrice.MultiplyValue(CPlayerData::GetEarningMultiplier());
    m_BasePriceText->SetText(PriceText(InventoryBase::GetVendorItemPrice(m_ItemType)));
    m_SellPriceText->SetText(PriceText(sellPrice));
    m_PriceGrp->SetActive(true);
}

void StockItemUI::OnReleaseButton() {
    m_PriceGrp->SetActive(false);
}

} // namespace ff
