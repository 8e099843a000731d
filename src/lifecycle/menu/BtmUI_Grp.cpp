/*
 * Switches a bottom button between its selected, highlighted and locked looks, and rearranges it
 * where its label would sit too low. DelayInit measures once, after the layout has settled, and
 * sets m_IsSqueezed, which from then on picks the animations for selecting and deselecting.
 */
#include "lifecycle/menu/BtmUI_Grp.h"

#include "platform/Application.h"
#include "platform/animation/Animation.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace ff {

namespace {

constexpr Color kUnselected{0.5f, 0.5f, 0.5f, 1};
constexpr float kLowestLabel = 40;
constexpr float kSqueezedIconScale = 0.8f;

} // namespace

void BtmUI_Grp::OnSelected() {
    m_PopupAnim->Play(m_IsSqueezed ? "BottomIconPopupFar" : "BottomIconPopup");
    ShowSelected(true);
}

void BtmUI_Grp::OnDeSelected() {
    // ShowSelected sets this flag, not ShowHighlight. A button that wasn't selected has no popup
    // to reverse.
    if (m_IsHighlighted)
        m_PopupAnim->Play(m_IsSqueezed ? "BottomIconPopupReverseFar" : "BottomIconPopupReverse");
    ShowSelected(false);
}

void BtmUI_Grp::ShowSelected(bool isSelected) {
    m_IsHighlighted = isSelected;
    m_BGImage->m_Color = isSelected ? Color{} : kUnselected;
    SetAllActive({m_Text->Object(), m_IconWhite, m_ArrowGrp}, isSelected);
}

void BtmUI_Grp::ShowHighlight(bool isHighlight) {
    if (!m_LockedIcon->IsActive())
        SetAllActive({m_HighlightBG, m_NotificationIcon}, isHighlight);
}

void BtmUI_Grp::ShowLocked(bool isLocked) {
    // The highlight must go first, because ShowHighlight does nothing once the lock icon is
    // active.
    if (isLocked)
        ShowHighlight(false);
    m_LockedIcon->SetActive(isLocked);
}

void BtmUI_Grp::OnFirstFrame() {
    Start(DelayInit());
}

Routine BtmUI_Grp::DelayInit() {
    co_await Wait(kLayoutSettleSeconds);
    // Converts display pixels to reference units: if the reference is twice the display's height,
    // a label at 15 counts as 30, under 40, and the button is squeezed.
    const float screenRatio = Canvas::kReferenceSize.y / static_cast<float>(Display::Height());
    const Vec3 label = m_Text->Object().Position();
    if (label.y * screenRatio >= kLowestLabel)
        co_return;
    m_IsSqueezed = true;
    m_IconScaleGrp->SetLocalScale(kSqueezedIconScale);
    m_Text->Object().SetPosition({label.x, kLowestLabel, label.z});
    m_ArrowGrp->SetPosition(m_ArrowGrpHighPos->Position());
}

} // namespace ff
