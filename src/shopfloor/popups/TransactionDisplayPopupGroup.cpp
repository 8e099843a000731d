/*
 * Passes sales and deliveries on to the single transaction line. Both go through RaiseLine, which
 * either activates the line or returns null, in which case the message is dropped and not kept for
 * later.
 */
#include "shopfloor/popups/TransactionDisplayPopupGroup.h"

#include "core/state/GameInstance.h"
#include "shopfloor/popups/TransactionUI.h"

namespace ff {

void TransactionDisplayPopupGroup::OnCreated() {
    m_TransactionUI->Object().SetActive(false);
}

void TransactionDisplayPopupGroup::ShowPurchasedAmountUI(EItemType itemType, int amount, BigNumberValue totalEarning) {
    if (TransactionUI* line = RaiseLine())
        line->ShowItemSold(itemType, amount, totalEarning);
}

void TransactionDisplayPopupGroup::ShowArrivedItemAmountUI(EItemType itemType, int amount) {
    if (TransactionUI* line = RaiseLine())
        line->ShowItemArrived(itemType, amount);
}

TransactionUI* TransactionDisplayPopupGroup::RaiseLine() {
    if (GameInstance::m_OfflineTimeToEvaluate > 0)
        return nullptr;
    TransactionUI* line = Instance()->m_TransactionUI;
    // The line is hidden from creation until the first message, so it is activated before a layout
    // is chosen.
    line->Object().SetActive(true);
    return line;
}

} // namespace ff
