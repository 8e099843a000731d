// Turns the pointer into the presses, drags, flings and swipes that the lists, the pager and the camera follow.
#pragma once

#include "core/CSingleton.h"
#include "platform/Math.h"

namespace ff {

class TouchManager final : public CSingleton<TouchManager> {
public:
    /// The button guard: false during a drag, and after a pinch until the next press.
    static bool AllowsButtonPress() { return Instance()->m_AllowButtonPress; }
    static bool IsDragging() { return Instance()->m_IsDragging; }
    static bool IsDraggingHorizontally() { return Instance()->m_IsDraggingHorizontally; }

    /// True once after a new touch, for the first to ask: a glide should stop where it is.
    static bool IsSnappingToFinger();
    static bool IsSnappingToFingerHorizontally();
    static void ResetFingerSnapping();

    /// The latest finger, or -1.
    static int GetTouchFingerID();
    /// The pointer's position for -1, and zero for a finger that is not down.
    static Vec3 GetTouchPositionUsingID(int fingerID);

    /// Ends the gesture, and closes the button guard.
    void ResetSwipe();

    /// False while the loading screen is up.
    bool m_IsEnabled = true;
    bool m_AllowButtonPress = true;
    bool m_IsPressed = false;
    /// A drag is locked to one axis.
    bool m_IsDragging = false;
    bool m_IsDraggingHorizontally = false;
    /// The last release was a quick swipe to the right, up, to the left, down.
    bool m_IsQuickSwipeX = false;
    bool m_IsQuickSwipeY = false;
    bool m_IsQuickSwipeXn = false;
    bool m_IsQuickSwipeYn = false;
    /// This frame's movement along the locked axis, as a share of the screen. Its decay after release is the fling.
    float m_DragRatioX = 0;
    float m_DragRatioY = 0;
    /// The same on both axes, whatever the lock.
    float m_FreeDragRatioX = 0;
    float m_FreeDragRatioY = 0;
    /// The rate, per second, at which whatever scrolls should glide to its target.
    float m_LerpSpeed = 5;
    float m_DefaultLerpSpeed = 7;

private:
    void OnCreated() override { KeepFirstInstance(); }
    void OnFrame() override;

    void BeginPress();
    void LockAxis();
    void FollowPointer();
    void Release();
    void EndPress();
    void ClearMotion();
    void DecayRatios();
    bool IsAxisLocked() const { return m_IsDragging || m_IsDraggingHorizontally; }

    bool m_IsSnapping = false;
    bool m_IsSnappingHorizontally = false;
    // Pixels. `m_LastPos` stands still on the axis across a locked drag.
    Vec2 m_StartPos{};
    Vec2 m_LastPos{};
    Vec2 m_FreeLastPos{};
    Vec2 m_ScreenSize{1, 1};
    /// Seconds since the press began, and the glide rate, per second, to settle on.
    float m_QuickSwipeTimer = 0;
    float m_TargetLerpSpeed = 5;
};

} // namespace ff
