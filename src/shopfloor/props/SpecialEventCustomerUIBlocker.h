// The tap target that follows an event customer. It is free while hidden.
#pragma once

#include "platform/scene/Component.h"

namespace ff {

class Customer;
class SpecialEventVFX;

class SpecialEventCustomerUIBlocker final : public Component {
public:
    void Init(Customer* customer, int specialEventCustomerIndex);
    void DeactivateUIBlocker();
    void OnPressBlocker();

    Handle<SpecialEventVFX> m_SpecialEventVFX;

private:
    void OnFrame() override;

    Handle<Customer> m_CurrentCustomer;
    int m_SpecialEventCustomerIndex = 0;
    bool m_IsActive = false;
};

} // namespace ff
