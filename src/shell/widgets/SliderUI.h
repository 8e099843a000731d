// A value slider: a knob that follows the finger between two marks, and a number that shows where it stands.
#pragma once

#include "platform/Signal.h"
#include "platform/scene/Component.h"

namespace ff {

class Label;

using SliderPercentEvent = Signal<float>;

class SliderUI : public Component {
public:
    // For a button's `m_OnDown`, `m_OnDrag` and `m_OnUp`.
    void OnSliderPress(int /*index*/) { EvaluateSlider(); }
    void OnSliderDrag(int /*index*/) { EvaluateSlider(); }
    void OnRelease() { m_OnReleaseEvent.Raise(); }

    /// Moves the knob under the pointer, and announces the new value.
    void EvaluateSlider();
    /// Moves the knob without announcing it.
    void SetSliderPosByPercent(float percent);
    void EvaluateText();

    Handle<SceneObject> m_SliderIcon;
    Handle<SceneObject> m_StartPoint, m_EndPoint;
    Handle<Label> m_PercentText;
    /// The number at the right end, and its decimals.
    float m_PercentMultiplier = 255;
    float m_DecimalAmount = 0;
    SliderPercentEvent m_SliderEvent;
    Signal<> m_OnReleaseEvent;

    /// From 0 to 1.
    float m_Percent = 0;

private:
    void PlaceKnob();
};

} // namespace ff
