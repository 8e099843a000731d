// Panels that scroll along one axis with a finger anywhere on the screen, between two limits.
// The component sits on the panel. Of its limits, `Min` is the one on the positive side.
#pragma once

#include "platform/Math.h"
#include "platform/scene/Component.h"

namespace ff {

class TouchScroll : public Component {
public:
    /// The goal is not limited, and no drag is accepted while the panel is beyond its limits.
    void SetScrollLerpPos(float coordinate);
    void SetScrollingNormal() { m_IsScrollingInverse = false; }
    void SetScrollingInverse() { m_IsScrollingInverse = true; }
    virtual void ResetTouch();

    float m_ScrollerLerpSpeed = 5;
    /// Units for each pixel.
    float m_ScrollSensitivity = 0.4f;
    /// The panel goes the way of the finger.
    bool m_IsScrollingInverse = true;
    /// Optional: an indicator that travels to the end mark as the panel scrolls.
    Handle<SceneObject> m_ScrollIndicator, m_ScrollIndicatorEnd;

protected:
    struct Track {
        int axis;
        float low;
        float high;
        /// The coordinate at which the indicator reaches its end mark.
        float farEnd;
        /// How long a press lasts before it drags.
        float dragDelay;
        /// Multiplies the finger's motion when scrolling is not inverse.
        float normalFactor;
    };

    virtual Track GetTrack() const = 0;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void SwipeDetection(const Track& track);
    void Drag(const Track& track);
    void EvaluateScrollIndicator(const Track& track);

    Vec3 m_ScrollerLerpPos{};
    Vec3 m_ScrollIndicatorStartPos{};
    Vec3 m_ScrollIndicatorEndPos{};
    Vec2 m_LastPointer{};
    bool m_FingerTouched = false;
    float m_FingerTouchTime = 0;
};

class TouchScrollHorizontal final : public TouchScroll {
public:
    float m_ScrollLimitMinX = 60;
    float m_ScrollLimitMaxX = -500;

private:
    Track GetTrack() const override;
};

/// Glides back to its rest position whenever it is shown.
class TouchScrollVertical final : public TouchScroll {
public:
    void ResetTouch() override;

    float m_ScrollLimitMinY = 150;
    float m_ScrollLimitMaxY = 0;

private:
    void OnActivated() override { ResetTouch(); }
    Track GetTrack() const override;
};

} // namespace ff
