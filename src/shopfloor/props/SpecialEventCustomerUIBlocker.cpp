/*
 * Takes on the customer's world position each frame and, when pressed, tells that customer first
 * and then plays the burst for its kind at its own position. `Init` starts this and
 * `DeactivateUIBlocker` ends it; outside that span, frames and presses do nothing.
 */
#include "shopfloor/props/SpecialEventCustomerUIBlocker.h"

#include "shopfloor/customers/Customer.h"
#include "shopfloor/props/SpecialEventVFX.h"

namespace ff {

void SpecialEventCustomerUIBlocker::Init(Customer* customer, int specialEventCustomerIndex) {
    m_CurrentCustomer = customer;
    m_SpecialEventCustomerIndex = specialEventCustomerIndex;
    m_IsActive = true;
    Object().SetActive(true);
}

void SpecialEventCustomerUIBlocker::DeactivateUIBlocker() {
    Object().SetLocalPosition({});
    m_CurrentCustomer = nullptr;
    m_IsActive = false;
    Object().SetActive(false);
}

void SpecialEventCustomerUIBlocker::OnFrame() {
    if (m_IsActive && m_CurrentCustomer)
        Object().SetPosition(m_CurrentCustomer->Object().Position());
}

void SpecialEventCustomerUIBlocker::OnPressBlocker() {
    if (!m_IsActive || !m_CurrentCustomer)
        return;
    m_CurrentCustomer->OnPressSpecialEventCustomer();
    m_SpecialEventVFX->ActivateVFX(m_SpecialEventCustomerIndex, Object().Position());
}

} // namespace ff
