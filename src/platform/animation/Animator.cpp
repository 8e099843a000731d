/*
 * Stores parameters as floats in a list searched by name, and calls the poser before a draw.
 */
#include "platform/animation/Animator.h"

#include "platform/Numeric.h"
#include "platform/Time.h"

namespace ff {

void Animator::SetFloat(std::string_view name, float value) {
    for (Parameter& parameter : m_Parameters) {
        if (parameter.name == name) {
            parameter.value = value;
            return;
        }
    }
    m_Parameters.push_back({std::string(name), value});
}

float Animator::GetFloat(std::string_view name) const {
    for (const Parameter& parameter : m_Parameters)
        if (parameter.name == name)
            return parameter.value;
    return 0;
}

int Animator::GetInt(std::string_view name) const {
    return RoundToInt(GetFloat(name));
}

void Animator::OnBeforeDraw() {
    // Includes the time of frames that went undrawn. The first call gets the whole clock so far,
    // as `m_PosedAt` starts at 0.
    const double elapsed = Time::Now() - std::exchange(m_PosedAt, Time::Now());
    if (m_Poser)
        m_Poser(*this, static_cast<float>(Time::Now()), static_cast<float>(elapsed));
}

} // namespace ff
