/*
 * Fills one pop-up with either an item and its count or a card, and in both cases with the money
 * earned. Both public methods end in ShowLine, which sets what the two kinds share and restarts
 * the animation.
 */
#include "shopfloor/popups/CustomerBuyPopupUI.h"

#include "core/numbers/AmountText.h"
#include "core/state/CardVariant.h"
#include "platform/animation/Animation.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "shopfloor/hub/Upstairs.h"
#include "shopfloor/inventory/InventoryBase.h"

namespace ff {

void CustomerBuyPopupUI::ShowPurchasedAmountUI(EItemType itemType, int amount, BigNumberValue totalEarning) {
    Upstairs::Object(*m_CardUIDisplay).SetActive(false);
    m_PurchasedItemImage->m_Sprite = InventoryBase::GetItemIconSprite(itemType);
    m_PurchasedItemAmount->SetText("-" + CountText(amount));
    ShowLine(true, totalEarning);
}

void CustomerBuyPopupUI::ShowPurchasedCardUI(int cardIndex, int cardType, BigNumberValue totalEarning) {
    // A lower index skips the card altogether, and only the earning is written.
    if (cardIndex >= kVariantsPerMonster) {
        Upstairs::Object(*m_CardUIDisplay).SetActive(true);
        Upstairs::ShowCard(*m_CardUIDisplay, CardVariant::FromIndex(cardIndex), cardType == 1);
        Upstairs::SetIsUnlocked(*m_CardUIDisplay, true);
    }
    ShowLine(false, totalEarning);
}

// The widgets are reused, so the item's image and count are switched on or off each time rather
// than left as the last purchase had them.
void CustomerBuyPopupUI::ShowLine(bool hasItem, BigNumberValue totalEarning) {
    m_PurchasedItemUIGrp->SetActive(true);
    m_PurchasedItemImage->Object().SetActive(hasItem);
    m_PurchasedItemAmount->Object().SetActive(hasItem);
    m_PurchasedMoneyCostAmount->SetText("+" + PriceText(totalEarning));
    // Comes last, once the group is active and its content set, and plays from the start even if
    // an earlier showing was cut short.
    m_PurchasedAnim->Restart();
}

} // namespace ff
