/*
 * Keeps a list of the widgets on show, each with its caller, offset and age. Follow adds an entry,
 * and AdvancePopups, run once a frame by the managers, places and ages them all.
 */
#include "shopfloor/popups/FloatingPopups.h"

#include <algorithm>

#include "platform/Time.h"
#include "shell/camera/GameCameraMovement.h"

namespace ff {

void FloatingPopups::Follow(FloatingPopup& widget, SceneObject& caller, Vec3 offsetPos, float startTime) {
    // A widget that was hidden from outside is still listed.
    std::erase_if(m_ActivatedUIList, [&](const Shown& shown) { return shown.widget == &widget; });
    m_ActivatedUIList.push_back({widget, caller, offsetPos + kUp * m_OffsetY, startTime});
    // Placed before it is shown, so that it doesn't appear where it was last used.
    PlaceOverCaller(m_ActivatedUIList.back());
    widget.Object().SetActive(true);
}

void FloatingPopups::AdvancePopups() {
    // Backwards, so that removing an entry doesn't make the loop skip one.
    for (int i = m_ActivatedUIList.Count() - 1; i >= 0; --i) {
        Shown& shown = m_ActivatedUIList[i];
        PlaceOverCaller(shown);
        shown.seconds += Time::Delta();
        if (shown.widget->m_CanHide && shown.seconds >= m_DelayHideTime) {
            shown.widget->Object().SetActive(false);
            m_ActivatedUIList.RemoveAt(i);
        }
    }
}

void FloatingPopups::PlaceOverCaller(const Shown& shown) const {
    const Vec2 pixel(m_Camera->GetScreenPoint(shown.caller->Position(), shown.offset));
    shown.widget->Object().SetPosition(Vec3(pixel, 0));
    // With a smallest scale of 0.5, a view scale of 0.3 gives 0.5 and one of 1.4 gives 1. The
    // smallest scale must not exceed 1, as std::clamp requires.
    shown.widget->Object().SetLocalScale(std::clamp(m_Camera->ViewScale(), shown.widget->m_SmallestScale, 1.0f));
}

} // namespace ff
