/*
 * Shortly after the first frame, clamps the panel's laid-out size and anchors it to the middle.
 */
#include "shell/widgets/TabletFixedSizeUI.h"

#include "platform/Application.h"
#include "platform/scene/SceneObject.h"

namespace ff {

namespace {

constexpr float kLayoutSettleSeconds = 0.01f;

} // namespace

void TabletFixedSizeUI::OnFirstFrame() {
    After(kLayoutSettleSeconds, [this] { AdjustSize(); });
}

void TabletFixedSizeUI::AdjustSize() {
    if (Display::Width() == Display::Height())
        return;
    // Read before the anchors change, since a stretched panel's size depends on them. With the
    // default limits, 1400 by 520 becomes 1100 by 520.
    const Vec2 size = m_RectTransform->Size();
    Place place = m_RectTransform->GetPlace();
    place.anchorMin.x = place.anchorMax.x = 0.5f;
    m_RectTransform->SetPlace(place);
    m_RectTransform->SetSize(
        {Clamp(size.x, m_WidthMinMax.x, m_WidthMinMax.y), Clamp(size.y, m_HeightMinMax.x, m_HeightMinMax.y)});
}

} // namespace ff
