/*
 * Widens the button of the current page and narrows the others. The slider only writes
 * `m_CurrentIndex`; the next frame notices that it differs from the last index applied and
 * restyles and resizes each button. Nothing is resized until the first button has been measured,
 * because all sizes are shares of that one.
 */
#include "lifecycle/menu/DynamicHorizontalLayout.h"

#include "lifecycle/menu/BtmUI_Grp.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/LayoutGroup.h"

namespace ff {

void DynamicHorizontalLayout::SetHighlightBottomButton(int index, bool isHighlight, int /*specialIndex*/) {
    m_ButtonList[index]->ShowHighlight(isHighlight);
    if (index == 0)
        m_NewShopMonsterGrp->SetActive(isHighlight);
}

void DynamicHorizontalLayout::SetLockedBottomButton(int index, bool isLocked) {
    m_ButtonList[index]->ShowLocked(isLocked);
}

void DynamicHorizontalLayout::OnFirstFrame() {
    After(BtmUI_Grp::kLayoutSettleSeconds, [this] {
        m_OriginalBtnSize = m_ButtonList[0]->Object().Size();
        m_IsMeasured = true;
    });
}

void DynamicHorizontalLayout::OnFrame() {
    if (!m_IsMeasured || m_CurrentIndex == m_PreviousIndex)
        return;
    m_PreviousIndex = m_CurrentIndex;
    m_Layout->m_ControlsChildWidth = false;

    // With five buttons, a change of 0.5 and a multiplier of 1.2, this is 0.5 * 1.2 / 5 = 0.12, so
    // the others keep 0.88 of their width.
    const float shrink = m_WidthChange * m_WidthShrinkMultiplier / static_cast<float>(m_ButtonList.Count());
    for (int i = 0; i < m_ButtonList.Count(); ++i) {
        BtmUI_Grp& button = *m_ButtonList[i];
        if (i == m_CurrentIndex)
            button.OnSelected();
        else
            button.OnDeSelected();
        button.Object().SetSize(m_OriginalBtnSize * Vec2(i == m_CurrentIndex ? 1 + m_WidthChange : 1 - shrink, 1));
    }
}

} // namespace ff
