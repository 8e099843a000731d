// A sound that climbs in pitch and volume while it is repeated quickly.
#pragma once

namespace ff {

class PitchCombo {
public:
    PitchCombo(const char* clip, int highestStep) : m_Clip(clip), m_HighestStep(highestStep) {}

    void Play();
    /// Lets time pass. After a short silence the sound starts from the bottom again.
    void Advance(float seconds);

private:
    const char* m_Clip;
    int m_HighestStep;
    int m_Step = 0;
    float m_ResetTimer = 0;
};

} // namespace ff
