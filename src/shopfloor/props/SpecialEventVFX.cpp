/*
 * Fills two pools from the children of two groups, all hidden at first, and plays a burst by
 * showing a hidden one at the given position.
 */
#include "shopfloor/props/SpecialEventVFX.h"

#include "platform/scene/Pool.h"
#include "shopfloor/customers/Customer.h"

namespace ff {

void SpecialEventVFX::OnCreated() {
    m_ParticleList = ChildObjects(*m_VFXGrp);
    m_HalloweenCandyParticleList = ChildObjects(*m_HalloweenCandyVFXGrp);
    SetAllActive(m_ParticleList, false);
    SetAllActive(m_HalloweenCandyParticleList, false);
}

// Being hidden is what marks a burst as free to play again.
void SpecialEventVFX::ActivateVFX(Vec3 pos) {
    ShowFirstHiddenAt(m_ParticleList, pos);
}

void SpecialEventVFX::ActivateCandyVFX(Vec3 pos) {
    ShowFirstHiddenAt(m_HalloweenCandyParticleList, pos);
}

void SpecialEventVFX::ActivateVFX(int customerIndex, Vec3 pos) {
    if (customerIndex == EventCustomerKind::kCharacter)
        ActivateCandyVFX(pos);
    else
        ActivateVFX(pos);
}

} // namespace ff
