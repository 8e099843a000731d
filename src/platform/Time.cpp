#include "platform/Time.h"

#include <array>
#include <cstdio>
#include <optional>
#include <string_view>

namespace ff {

namespace {

std::optional<UtcTime> g_Simulated;
/// Added to the system's clock; set once, before any other thread reads the clock.
std::chrono::microseconds g_Offset{0};
bool g_IsStartedElsewhere = false;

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
    g_IsStartedElsewhere = true;
}

void WallClock::Simulate(UtcTime start) {
    g_Simulated = start;
}

void WallClock::Skip(double seconds) {
    if (g_Simulated)
        *g_Simulated += ToDuration(seconds);
}

bool WallClock::IsSet() {
    return g_Simulated.has_value() || g_IsStartedElsewhere;
}

std::optional<UtcTime> ParseUtcTime(const std::string& text) {
    unsigned year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    std::array<char, 3> zone{};
    if (std::sscanf(text.c_str(), "%4u-%2u-%2uT%2u:%2u:%2u%2s", &year, &month, &day, &hour, &minute, &second,
                    zone.data()) != 7)
        return std::nullopt;
    namespace chrono = std::chrono;
    const auto date = chrono::year(static_cast<int>(year)) / chrono::month(month) / chrono::day(day);
    if (std::string_view(zone.data()) != "Z" || !date.ok() || hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    return chrono::sys_days(date) + chrono::hours(hour) + chrono::minutes(minute) + chrono::seconds(second);
}

} // namespace ff
