// The door to the transaction line. The line stays silent while time away is waiting to be replayed.
#pragma once

#include "core/CSingleton.h"
#include "core/enums/ShopEnums.h"
#include "core/numbers/BigNumberValue.h"

namespace ff {

class TransactionUI;

class TransactionDisplayPopupGroup final : public CSingleton<TransactionDisplayPopupGroup> {
public:
    static void ShowPurchasedAmountUI(EItemType itemType, int amount, BigNumberValue totalEarning);
    static void ShowArrivedItemAmountUI(EItemType itemType, int amount);
    /// Payments are not shown: the coin counter already tells of them.
    static void ShowMoneyDecreasedAmountUI(BigNumberValue /*spending*/) {}

    Handle<TransactionUI> m_TransactionUI;

private:
    void OnCreated() override;
    /// Shows the line and returns it, unless it is to stay silent.
    static TransactionUI* RaiseLine();
};

} // namespace ff
