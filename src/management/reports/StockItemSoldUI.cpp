/*
 * Fills a row that has two layouts, of which one is shown at a time. The name, icon and count go
 * to both, so either can be switched on without filling it again.
 */
#include "management/reports/StockItemSoldUI.h"

#include "core/numbers/AmountText.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "shopfloor/inventory/InventoryBase.h"

namespace ff {

namespace {

void SetBoth(Label* first, Label* second, const Text& text) {
    first->SetText(text);
    second->SetText(text);
}

} // namespace

void StockItemSoldUI::SetItemImage(EItemType itemType) {
    SetBoth(m_NameText, m_NameText2, InventoryBase::GetItemName(itemType));
    m_ItemImage->m_Sprite = m_ItemImage2->m_Sprite = InventoryBase::GetItemIconSprite(itemType);
}

void StockItemSoldUI::SetAmount(int amount) {
    SetBoth(m_AmountText, m_AmountText2, "X" + CountText(amount));
}

// The layout for arrived items has no such label, so a reused row may keep an old earning there,
// hidden until the next call.
void StockItemSoldUI::SetEarning(BigNumberValue amount) {
    m_EarningText->SetText(PriceText(amount));
}

void StockItemSoldUI::SetItemWithEarningGrp() {
    m_ItemWithEarningGrp->SetActive(true);
    m_ItemWithCountGrp->SetActive(false);
}

void StockItemSoldUI::SetItemWithCountGrp() {
    m_ItemWithEarningGrp->SetActive(false);
    m_ItemWithCountGrp->SetActive(true);
}

} // namespace ff
