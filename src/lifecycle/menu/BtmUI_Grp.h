// One button of the pager's bar, with its selected look, its badge and its lock.
#pragma once

#include "platform/scene/Component.h"

namespace ff {

class Animation;
class Image;
class Label;

class BtmUI_Grp : public Component {
public:
    /// The bar is measured this long after its first frame.
    static constexpr float kLayoutSettleSeconds = 0.1f;

    void OnSelected();
    void OnDeSelected();
    /// The badge. A locked button shows none.
    void ShowHighlight(bool isHighlight);
    void ShowLocked(bool isLocked);

    Handle<Image> m_BGImage;
    Handle<Label> m_Text;
    Handle<Animation> m_PopupAnim;
    Handle<SceneObject> m_IconScaleGrp, m_IconWhite, m_LockedIcon;
    Handle<SceneObject> m_HighlightBG, m_NotificationIcon;
    /// The arrow, and where it goes on a squeezed button.
    Handle<SceneObject> m_ArrowGrp, m_ArrowGrpHighPos;

private:
    void OnFirstFrame() override;
    Routine DelayInit();
    void ShowSelected(bool isSelected);

    bool m_IsHighlighted = false;
    /// The bar sits so low that the label had to move up.
    bool m_IsSqueezed = false;
};

} // namespace ff
