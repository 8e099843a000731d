/*
 * Each play raises the step for the next one, up to a cap, and a quiet spell measured by Advance
 * drops it to zero.
 */
#include "shopfloor/customers/PitchCombo.h"

#include <algorithm>

#include "core/sound/SoundManager.h"

namespace ff {

void PitchCombo::Play() {
    const auto step = static_cast<float>(m_Step);
    // The third quick play, at step 2, gets 0.17 and 1.2.
    SoundManager::PlayAudio(m_Clip, 0.15f + 0.01f * step, 1 + 0.1f * step);
    m_ResetTimer = 0;
    m_Step = std::min(m_Step + 1, m_HighestStep);
}

void PitchCombo::Advance(float seconds) {
    constexpr float kResetSeconds = 2;
    if (m_Step == 0)
        return;
    m_ResetTimer += seconds;
    if (m_ResetTimer >= kResetSeconds) {
        m_ResetTimer = 0;
        m_Step = 0;
    }
}

} // namespace ff
