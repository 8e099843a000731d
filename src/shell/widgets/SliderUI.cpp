/*
 * Turns the pointer's place between the two marks into a share from 0 to 1, from which both the
 * knob and the number are derived.
 */
#include "shell/widgets/SliderUI.h"

#include <fmt/format.h>

#include "platform/Numeric.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Label.h"

namespace ff {

void SliderUI::EvaluateSlider() {
    const float start = m_StartPoint->Position().x;
    const float length = m_EndPoint->Position().x - start;
    // Marks that coincide or are reversed give 0 instead of a division by zero.
    m_Percent = length > 0 ? Clamp01((Input::PointerPosition().x - start) / length) : 0;
    PlaceKnob();
    m_SliderEvent.Raise(m_Percent);
    EvaluateText();
}

// The share is stored as given, without the clamping that a drag gets.
void SliderUI::SetSliderPosByPercent(float percent) {
    m_Percent = percent;
    PlaceKnob();
    EvaluateText();
}

void SliderUI::PlaceKnob() {
    const float x = Lerp(m_StartPoint->Position().x, m_EndPoint->Position().x, m_Percent);
    m_SliderIcon->SetPosition({x, m_SliderIcon->Position().y, 0});
}

void SliderUI::EvaluateText() {
    if (m_DecimalAmount <= 0) {
        // Rounded down: half of 255 shows as 127.
        m_PercentText->SetText(Text::Number(FloorToInt(m_Percent * 100 * m_PercentMultiplier / 100)));
        return;
    }
    const float scale = std::pow(10.0f, m_DecimalAmount);
    // With one decimal and a multiplier of 10, a share of 0.256 becomes 25.6, then 25, and shows
    // as 2.5.
    m_PercentText->SetText(fmt::format("{}", std::floor(m_Percent * scale * m_PercentMultiplier) / scale));
}

} // namespace ff
