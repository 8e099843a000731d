/*
 * Steps once a frame through three states: idle, pressed, and pressed with the drag locked to an
 * axis. While pressed it turns the pointer's steps into shares of the screen, and after release it
 * lets the last shares fade, which readers see as a fling. Two fingers at once drop the gesture.
 * The ray casters go off at the lock and on again when the press ends.
 */
#include "shell/input/TouchManager.h"

#include <utility>

#include "platform/Application.h"
#include "platform/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/Pointer.h"
#include "shell/input/RaycasterManager.h"

namespace ff {

namespace {

/// So fast that what is dragged stays under the finger.
constexpr float kDragLerpSpeed = 100;
constexpr float kDragSettleSeconds = 0.02f;
constexpr float kFlingDecayRate = 6;
constexpr float kQuickSwipeSeconds = 0.4f;
constexpr float kQuickSwipePixels = 150;

/// What a quick swipe adds to the fling: the quicker, the more.
float QuickSwipeBonus(float seconds) {
    // A swipe of 0.1 seconds adds 0.4 * 0.15 = 0.06 of the screen, one of 0.3 seconds 0.03.
    return Clamp((0.5f - seconds) * 0.15f, 0.0f, 0.1f);
}

} // namespace

bool TouchManager::IsSnappingToFinger() {
    return std::exchange(Instance()->m_IsSnapping, false);
}

bool TouchManager::IsSnappingToFingerHorizontally() {
    return std::exchange(Instance()->m_IsSnappingHorizontally, false);
}

void TouchManager::ResetFingerSnapping() {
    Instance()->m_IsSnapping = Instance()->m_IsSnappingHorizontally = false;
}

int TouchManager::GetTouchFingerID() {
    return Input::Touches().empty() ? -1 : Input::Touches().back().fingerId;
}

Vec3 TouchManager::GetTouchPositionUsingID(int fingerID) {
    if (!Input::IsTouchSupported() || fingerID == -1)
        return {Input::PointerPosition(), 0};
    for (const Touch& touch : Input::Touches())
        if (touch.fingerId == fingerID)
            return {touch.position, 0};
    return {};
}

void TouchManager::ResetSwipe() {
    EndPress();
    ClearMotion();
    m_IsSnapping = m_IsSnappingHorizontally = false;
    m_AllowButtonPress = false;
}

void TouchManager::OnFrame() {
    if (!m_IsEnabled)
        return;
    if (Input::IsTouchSupported() && Input::Touches().Count() >= 2) {
        ResetSwipe();
        return;
    }
    if (m_IsPressed) {
        m_QuickSwipeTimer += Time::Delta();
        // The lock is decided on the position of the frame before, and FollowPointer then measures
        // with it. Release comes last, so that the final movement counts.
        LockAxis();
        FollowPointer();
        if (Input::PointerWentUp())
            Release();
    } else {
        DecayRatios();
        if (Input::PointerWentDown())
            BeginPress();
    }
    // Release has lifted the lock by now, so the guard it opened stays open in that frame.
    if (IsAxisLocked())
        m_AllowButtonPress = false;
}

void TouchManager::BeginPress() {
    ClearMotion();
    m_StartPos = m_LastPos;
    m_ScreenSize = Display::Size();
    m_AllowButtonPress = m_IsPressed = true;
    m_IsSnapping = m_IsSnappingHorizontally = true;
}

void TouchManager::LockAxis() {
    if (IsAxisLocked())
        return;
    const Vec2 moved = glm::abs(m_LastPos - m_StartPos);
    // The vertical axis is tested first, so it wins when both have passed the threshold.
    m_IsDragging = moved.y > Pointer::kDragThreshold;
    m_IsDraggingHorizontally = !m_IsDragging && moved.x > Pointer::kDragThreshold;
    if (IsAxisLocked())
        RaycasterManager::SetUIRaycastEnabled(false);
}

void TouchManager::FollowPointer() {
    // Runs once per press, as EndPress puts the target speed back. The snap flag is raised a
    // second time, so that what glides can drop its remaining way before it follows the finger at
    // the drag speed.
    if (IsAxisLocked() && m_QuickSwipeTimer > kDragSettleSeconds && m_TargetLerpSpeed != kDragLerpSpeed) {
        m_DragRatioX = m_DragRatioY = 0;
        m_LerpSpeed = m_TargetLerpSpeed = kDragLerpSpeed;
        (m_IsDragging ? m_IsSnapping : m_IsSnappingHorizontally) = true;
    }

    const Vec2 pointer = Input::PointerPosition();
    if (m_IsDraggingHorizontally)
        m_DragRatioX = (pointer.x - m_LastPos.x) / m_ScreenSize.x;
    if (m_IsDragging)
        m_DragRatioY = (pointer.y - m_LastPos.y) / m_ScreenSize.y;
    m_FreeDragRatioX = (pointer.x - m_FreeLastPos.x) / m_ScreenSize.x;
    m_FreeDragRatioY = (pointer.y - m_FreeLastPos.y) / m_ScreenSize.y;

    // Movement across the lock is not recorded, so it does not count towards a quick swipe in
    // Release either.
    if (!m_IsDragging)
        m_LastPos.x = pointer.x;
    if (!m_IsDraggingHorizontally)
        m_LastPos.y = pointer.y;
    m_FreeLastPos = pointer;
}

void TouchManager::Release() {
    if (m_QuickSwipeTimer < kQuickSwipeSeconds) {
        const Vec2 swipe = m_LastPos - m_StartPos;
        m_IsQuickSwipeX = swipe.x > kQuickSwipePixels;
        m_IsQuickSwipeY = swipe.y > kQuickSwipePixels;
        m_IsQuickSwipeXn = swipe.x < -kQuickSwipePixels;
        m_IsQuickSwipeYn = swipe.y < -kQuickSwipePixels;

        const float bonus = QuickSwipeBonus(m_QuickSwipeTimer);
        // The difference is 1, 0 or -1 and gives the bonus its direction. With the last step at
        // 0.02, a swipe of 0.2 seconds to the right starts its fling at 0.02 + 0.045 = 0.065.
        m_DragRatioX += bonus * static_cast<float>(m_IsQuickSwipeX - m_IsQuickSwipeXn);
        m_DragRatioY += bonus * static_cast<float>(m_IsQuickSwipeY - m_IsQuickSwipeYn);
    }
    EndPress();
    m_AllowButtonPress = true;
}

void TouchManager::EndPress() {
    m_IsPressed = m_IsDragging = m_IsDraggingHorizontally = false;
    m_QuickSwipeTimer = 0;
    m_LerpSpeed = m_TargetLerpSpeed = m_DefaultLerpSpeed;
    RaycasterManager::SetUIRaycastEnabled(true);
}

void TouchManager::ClearMotion() {
    m_IsQuickSwipeX = m_IsQuickSwipeY = m_IsQuickSwipeXn = m_IsQuickSwipeYn = false;
    m_DragRatioX = m_DragRatioY = m_FreeDragRatioX = m_FreeDragRatioY = 0;
    m_LastPos = m_FreeLastPos = Input::PointerPosition();
}

void TouchManager::DecayRatios() {
    // In a frame of 0.02 seconds each ratio loses 0.02 * 6 = 12 percent.
    for (float* ratio : {&m_DragRatioX, &m_DragRatioY, &m_FreeDragRatioX, &m_FreeDragRatioY})
        *ratio = Lerp(*ratio, 0.0f, Time::Delta() * kFlingDecayRate);
}

} // namespace ff
