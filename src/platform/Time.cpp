#include "platform/Time.h"

#include <optional>

namespace ff {

namespace {

std::optional<UtcTime> g_Simulated;
/// Added to the system's clock; set once, before any other thread reads the clock.
std::chrono::microseconds g_Offset{0};

std::chrono::microseconds ToDuration(double seconds) {
    return std::chrono::round<std::chrono::microseconds>(std::chrono::duration<double>(seconds));
}

} // namespace

UtcTime WallClock::Now() {
    return g_Simulated ? *g_Simulated
                       : std::chrono::floor<std::chrono::microseconds>(std::chrono::system_clock::now()) + g_Offset;
}

void WallClock::StartAt(UtcTime start) {
    g_Offset = start - std::chrono::floor<std::chrono::microseconds>(std::chrono::system_clock::now());
}

void WallClock::Simulate(UtcTime start) {
    g_Simulated = start;
}

void WallClock::Skip(double seconds) {
    if (g_Simulated)
        *g_Simulated += ToDuration(seconds);
}

} // namespace ff
