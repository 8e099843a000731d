/*
 * Adds each frame's time to a playing tween, splits the total into laps and a progress within the
 * lap, and passes the eased value to the setter.
 */
#include "platform/animation/Tween.h"

#include <cmath>

#include "platform/Time.h"

namespace ff {

void Tween::Rewind() {
    m_Time = 0;
    m_Setter(Object(), m_Settings.from);
}

void Tween::Restart() {
    Rewind();
    Play();
}

void Tween::OnActivated() {
    if (m_Settings.playsWhenShown)
        Restart();
}

void Tween::OnAnimate() {
    if (!m_IsPlaying)
        return;
    m_Time += Time::Delta();
    const double laps = m_Settings.duration > 0 ? m_Time / m_Settings.duration : std::abs(m_Settings.loops);
    m_IsPlaying = m_Settings.loops == TweenSettings::kEndless || laps < m_Settings.loops;

    // A finished tween stands at the exact end of its last lap, however far the frame overshot. A
    // yoyo of 2 loops ends on lap 1, the way back, so it eases 1 - 1 = 0.
    const double lap = m_IsPlaying ? std::floor(laps) : m_Settings.loops - 1;
    const auto progress = static_cast<float>(m_IsPlaying ? laps - lap : 1);
    const bool isOnWayBack = m_Settings.loopType == ELoopType::Yoyo && std::fmod(lap, 2) == 1;
    const float eased = Ease(m_Settings.ease, isOnWayBack ? 1 - progress : progress);
    m_Setter(Object(), m_Settings.from + (m_Settings.to - m_Settings.from) * eased);
}

} // namespace ff
