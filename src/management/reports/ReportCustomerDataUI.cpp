/*
 * Fills one row with a customer type's name, its head count behind an "X" and its money, writing
 * "$0" for a sum of zero or less.
 */
#include "management/reports/ReportCustomerDataUI.h"

#include "core/numbers/AmountText.h"
#include "platform/ui/Label.h"
#include "shopfloor/inventory/InventoryBase.h"

namespace ff {

void ReportCustomerDataUI::SetAmount(ECustomerType customerType, int amount, BigNumberValue revenue) {
    m_NameText->SetText(InventoryBase::GetCustomerName(customerType));
    m_AmountText->SetText("X" + CountText(amount));
    m_RevenueText->SetText(revenue.IsLessThanOrEqualZero() ? "$0" : PriceText(revenue));
}

} // namespace ff
