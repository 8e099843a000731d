// One kind of customer in the shop report: how many are in, and what they have left to spend.
#pragma once

#include "core/enums/ShopEnums.h"
#include "core/numbers/BigNumberValue.h"
#include "platform/scene/Component.h"

namespace ff {

class Label;

class ReportCustomerDataUI final : public Component {
public:
    void SetAmount(ECustomerType customerType, int amount, BigNumberValue revenue);

    Handle<Label> m_NameText, m_AmountText, m_RevenueText;
};

} // namespace ff
