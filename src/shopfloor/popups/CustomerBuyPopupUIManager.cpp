/*
 * Lends pop-ups from a pool gathered once, when the manager is created. Each request takes the
 * first hidden widget, lets Follow place, list and show it, and then has it filled. Being hidden
 * is what marks a widget as free; no other record is kept here.
 */
#include "shopfloor/popups/CustomerBuyPopupUIManager.h"

#include "platform/scene/Pool.h"
#include "shopfloor/popups/CustomerBuyPopupUI.h"

namespace ff {

void CustomerBuyPopupUIManager::OnCreated() {
    m_PopupUIList = ChildComponents<CustomerBuyPopupUI>(*m_UIListGrp);
    // A widget that the scene left visible would count as in use, so all are hidden at the start.
    HideAllUI();
}

void CustomerBuyPopupUIManager::ShowUI(SceneObject& caller, Vec3 offsetPos, EItemType itemType, int amount,
                                       BigNumberValue totalEarning) {
    if (CustomerBuyPopupUI* popup = FirstHidden(m_PopupUIList)) {
        Follow(*popup, caller, offsetPos);
        popup->ShowPurchasedAmountUI(itemType, amount, totalEarning);
    }
}

void CustomerBuyPopupUIManager::ShowBoughtCardUI(SceneObject& caller, Vec3 offsetPos, int cardIndex, int cardType,
                                                 BigNumberValue totalEarning) {
    if (CustomerBuyPopupUI* popup = FirstHidden(m_PopupUIList)) {
        Follow(*popup, caller, offsetPos);
        popup->ShowPurchasedCardUI(cardIndex, cardType, totalEarning);
    }
}

// Frees the widgets at once. Their entries in the base class's list remain until they run out or
// Follow replaces them.
void CustomerBuyPopupUIManager::HideAllUI() {
    SetAllActive(ChildObjects(*m_UIListGrp), false);
}

} // namespace ff
