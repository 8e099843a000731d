// The pager's bar: a button for each page, with the focused page's wider than the rest.
#pragma once

#include "platform/List.h"
#include "platform/Math.h"
#include "platform/scene/Component.h"

namespace ff {

class BtmUI_Grp;
class HorizontalLayout;

class DynamicHorizontalLayout : public Component {
public:
    void SetHighlightBottomButton(int index, bool isHighlight, int specialIndex);
    void SetLockedBottomButton(int index, bool isLocked);

    Handle<HorizontalLayout> m_Layout;
    List<Handle<BtmUI_Grp>> m_ButtonList;
    /// An extra badge of the first button.
    Handle<SceneObject> m_NewShopMonsterGrp;
    int m_CurrentIndex = 0;
    /// The selected button grows by this share. The others give up that much, times the multiplier, between them.
    float m_WidthChange = 0.5f;
    float m_WidthShrinkMultiplier = 1.2f;

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    bool m_IsMeasured = false;
    Vec2 m_OriginalBtnSize{};
    int m_PreviousIndex = -1;
};

} // namespace ff
