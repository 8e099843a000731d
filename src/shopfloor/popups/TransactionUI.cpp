/*
 * Writes a message into the layout made for it, then shows that layout alone. Each method fills
 * its own image and labels before ShowOnly, so old content is not brought up. Signs follow the
 * shop's side: goods sold and money spent get a minus, goods arrived and money earned a plus.
 */
#include "shopfloor/popups/TransactionUI.h"

#include "core/numbers/AmountText.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "shopfloor/inventory/InventoryBase.h"

namespace ff {

void TransactionUI::ShowItemSold(EItemType itemType, int amount, BigNumberValue earning) {
    m_ItemImage->m_Sprite = InventoryBase::GetItemIconSprite(itemType);
    m_AmountText->SetText("-" + CountText(amount));
    m_PriceText->SetText("+" + PriceText(earning));
    ShowOnly(*m_ItemSoldGrp);
}

void TransactionUI::ShowItemArrived(EItemType itemType, int amount) {
    m_ItemImage2->m_Sprite = InventoryBase::GetItemIconSprite(itemType);
    m_AmountText2->SetText("+" + CountText(amount));
    ShowOnly(*m_ItemArrivedGrp);
}

void TransactionUI::ShowMoneySpent(BigNumberValue spending) {
    m_PriceText2->SetText("-" + PriceText(spending));
    ShowOnly(*m_SpendMoneyGrp);
}

// The layout must be one of the three groups listed here, or later calls would not hide it.
void TransactionUI::ShowOnly(SceneObject& layout) {
    // Hiding them all first restarts the fade of a layout that is already up.
    SetAllActive({m_ItemSoldGrp, m_ItemArrivedGrp, m_SpendMoneyGrp}, false);
    layout.SetActive(true);
}

} // namespace ff
