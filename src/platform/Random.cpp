/*
 * Draws 32 bits at a time from a 64-bit state and scales them to the bounds.
 */
#include "platform/Random.h"

#include <cstdlib>

namespace ff {

// SplitMix64: any seed is a good one.
std::uint32_t RandomStream::Next() {
    std::uint64_t bits = m_State += 0x9E3779B97F4A7C15u;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9u;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EBu;
    return static_cast<std::uint32_t>((bits ^ (bits >> 31)) >> 32);
}

int RandomStream::Range(int low, int high) {
    const std::int64_t span = std::int64_t{high} - low;
    // The upper half of the product stays below a nonzero span: 6 and a draw of 2^31 give 3. Equal
    // bounds still use up a draw.
    const auto step = static_cast<std::int64_t>((static_cast<std::uint64_t>(std::llabs(span)) * Next()) >> 32);
    return static_cast<int>(span < 0 ? low - step : low + step);
}

float RandomStream::Range(float low, float high) {
    // Dividing by the largest 24-bit value, not by 2^24, lets the fraction reach 1.
    constexpr std::uint32_t kSteps = (1u << 24) - 1;
    const double fraction = static_cast<double>(Next() >> 8) / kSteps;
    return static_cast<float>(low + (static_cast<double>(high) - low) * fraction);
}

} // namespace ff
