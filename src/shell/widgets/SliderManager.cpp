/*
 * Moves the strip directly under a held pointer and leaves the glide between pages to the strip's
 * `LerpSlider`. While the drag lasts, the current page is worked out anew from position and
 * direction. Letting go then sends the goal to that page's rest position.
 */
#include "shell/widgets/SliderManager.h"

#include <utility>

#include "platform/Numeric.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneObject.h"
#include "shell/widgets/LerpSlider.h"

namespace ff {

namespace {

/// The press that brought the scroller up must not drag it.
constexpr float kDeafSeconds = 0.1f;
constexpr float kUnitsPerPixel = 1.5f;
/// The share of a page that turns it, in the direction of the drag.
constexpr float kTurningDrag = 0.1f;

} // namespace

void SliderManager::OnCreated() {
    m_LerpSlider = m_Slider->Get<LerpSlider>();
}

void SliderManager::OnActivated() {
    // A drag that was cut short by hiding the scroller must not go on when it is shown again.
    m_TakesInput = m_IsMouseDown = false;
    After(kDeafSeconds, [this] { m_TakesInput = true; });
}

void SliderManager::OnFirstFrame() {
    m_SliderStartPos = m_Slider->LocalPosition();
    EvaluateScrollerPosition();
}

void SliderManager::EvaluateScrollerPosition() {
    SetGoal(RestPosition(m_CurrentBtnSetIndex));
}

void SliderManager::EvaluateMouseSlider() {
    if (!m_Slider->IsActive() || !m_TakesInput)
        return;
    if (Input::PointerWentDown()) {
        m_IsMouseDown = true;
        m_MouseStartPos = Input::PointerPosition();
    }
    if (Input::PointerWentUp()) {
        m_IsMouseDown = false;
        EvaluateScrollerPosition();
    }
    if (m_IsMouseDown)
        FollowPointer();
}

void SliderManager::FollowPointer() {
    const int axis = m_ScrollYAxis ? 1 : 0;
    const Vec2 pointer = Input::PointerPosition();
    // The stored pointer is replaced on each call, so this is the motion since the last call, not
    // since the press.
    const float moved = (pointer - std::exchange(m_MouseStartPos, pointer))[axis];
    const float wanted = m_Slider->LocalPosition()[axis] + kUnitsPerPixel * moved;
    const float lastPage = RestPosition(m_MaxItemInABox - 1);

    Vec3 position{m_SliderStartPos.x, m_SliderStartPos.y, 0};
    // A horizontal strip runs from 0 into the negative, so there the last page is the lower limit.
    position[axis] = m_ScrollYAxis ? Clamp(wanted, m_InitPosY, lastPage) : Clamp(wanted, lastPage, 0.0f);
    m_Slider->SetLocalPosition(position);
    // The goal moves along with the strip, or the glide would pull it back towards the old page.
    SetGoal(position[axis]);

    const float pitch = std::abs(RestPosition(1));
    // With a pitch of 800, a vertical strip dragged forward to 100 gives 0.125 - 0.1, rounded up
    // to page 1; at 60 it stays on page 0. Dragged back from page 1, it keeps that page until it
    // is below 720.
    const int pages = CeilToInt(position[axis] / pitch - (moved > 0 ? kTurningDrag : 1 - kTurningDrag));
    m_CurrentBtnSetIndex = m_ScrollYAxis ? pages : -pages;
}

void SliderManager::SetGoal(float coordinate) {
    if (m_ScrollYAxis)
        m_LerpSlider->SetLerpPosY(coordinate);
    else
        m_LerpSlider->SetLerpPos(coordinate);
}

float SliderManager::RestPosition(int page) const {
    return (m_ScrollYAxis ? m_ScrollButtonOffsetY : -m_ScrollButtonOffsetX) * static_cast<float>(page);
}

} // namespace ff
