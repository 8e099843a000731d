/*
 * Drags move a goal, and the panel glides after it in each frame, touched or not. The two
 * subclasses supply the axis, limits and factors through `GetTrack`, and the rest of the code is
 * shared.
 */
#include "shell/widgets/TouchScroll.h"

#include <utility>

#include "platform/Time.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneObject.h"

namespace ff {

void TouchScroll::SetScrollLerpPos(float coordinate) {
    // The other coordinates go to 0, so the panel also glides to 0 on those.
    m_ScrollerLerpPos = {};
    m_ScrollerLerpPos[GetTrack().axis] = coordinate;
}

void TouchScroll::ResetTouch() {
    m_FingerTouched = false;
    m_FingerTouchTime = 0;
}

void TouchScroll::OnFirstFrame() {
    if (!m_ScrollIndicator || !m_ScrollIndicatorEnd)
        return;
    m_ScrollIndicatorStartPos = m_ScrollIndicator->Position();
    m_ScrollIndicatorEndPos = m_ScrollIndicatorEnd->Position();
}

void TouchScroll::OnFrame() {
    const Track track = GetTrack();
    SwipeDetection(track);
    EvaluateScrollIndicator(track);
}

void TouchScroll::SwipeDetection(const Track& track) {
    Object().SetLocalPosition(Lerp(Object().LocalPosition(), m_ScrollerLerpPos, Time::Delta() * m_ScrollerLerpSpeed));
    if (Input::PointerWentDown()) {
        m_LastPointer = Input::PointerPosition();
        m_FingerTouched = true;
    }
    if (m_FingerTouched)
        m_FingerTouchTime += Time::Delta();

    const float coordinate = Object().LocalPosition()[track.axis];
    // The panel's own coordinate is tested here, not the goal. Motion during the delay isn't lost:
    // `m_LastPointer` still holds the place of the press, so the first drag covers it.
    if (m_FingerTouchTime > track.dragDelay && coordinate >= track.low && coordinate <= track.high)
        Drag(track);
    // The qualified call bypasses the vertical override, which would send the panel back to 0
    // whenever the finger lifts.
    if (Input::PointerWentUp())
        TouchScroll::ResetTouch();
}

void TouchScroll::Drag(const Track& track) {
    const Vec2 pointer = Input::PointerPosition();
    const float pixels = (pointer - std::exchange(m_LastPointer, pointer))[track.axis];
    // At a sensitivity of 0.4, 50 pixels move the goal by 20 units, or by -40 on a horizontal
    // panel when scrolling is not inverse.
    const float moved = pixels * m_ScrollSensitivity * (m_IsScrollingInverse ? 1 : track.normalFactor);
    SetScrollLerpPos(Clamp(m_ScrollerLerpPos[track.axis] + moved, track.low, track.high));
}

void TouchScroll::EvaluateScrollIndicator(const Track& track) {
    if (!m_ScrollIndicator || !m_ScrollIndicatorEnd || track.farEnd == 0)
        return;
    // A vertical panel at 75 with its far end at 150 puts the indicator halfway.
    const float scrolled = Object().LocalPosition()[track.axis] / track.farEnd;
    m_ScrollIndicator->SetPosition(Lerp(m_ScrollIndicatorStartPos, m_ScrollIndicatorEndPos, scrolled));
}

TouchScroll::Track TouchScrollHorizontal::GetTrack() const {
    return {.axis = 0,
            .low = m_ScrollLimitMaxX,
            .high = m_ScrollLimitMinX,
            .farEnd = m_ScrollLimitMaxX,
            .dragDelay = 0.001f,
            .normalFactor = -2};
}

TouchScroll::Track TouchScrollVertical::GetTrack() const {
    return {.axis = 1,
            .low = m_ScrollLimitMaxY,
            .high = m_ScrollLimitMinY,
            .farEnd = m_ScrollLimitMinY,
            .dragDelay = 0.01f,
            .normalFactor = -1};
}

// Runs on activation, so a panel that was left scrolled glides back to 0 when it is shown again.
void TouchScrollVertical::ResetTouch() {
    TouchScroll::ResetTouch();
    SetScrollLerpPos(0);
}

} // namespace ff
