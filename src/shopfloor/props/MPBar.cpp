/*
 * Compares each pip's index with the counts given and sets every pip, so no earlier call leaves
 * traces.
 */
#include "shopfloor/props/MPBar.h"

#include "platform/ui/Image.h"

namespace ff {

void MPBar::UpdateMP(int mp) {
    for (int pip = 0; pip < m_MPList.Count(); ++pip)
        m_MPList[pip]->SetEnabled(pip < mp);
}

void MPBar::HighlightMP(int mp, int mpCost) {
    const bool isAffordable = mpCost > 0 && mpCost <= mp;
    // With 5 points and a cost of 2, pips 3 and 4 light up.
    for (int pip = 0; pip < m_HighlightMPList.Count(); ++pip)
        m_HighlightMPList[pip]->SetEnabled(isAffordable && pip >= mp - mpCost && pip < mp);
}

} // namespace ff
