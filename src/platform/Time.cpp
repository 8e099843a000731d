/*
 * Reads the wall clock and converts between calendar text and time. A simulated time, once set,
 * takes precedence; otherwise the system's reading is shifted by an offset that is zero until
 * `StartAt` sets it. Parsing gives no value for text it can't use, while formatting replaces the
 * known percent letters and copies the rest.
 */
#include "platform/Time.h"

#include <array>
#include <cstdio>
#include <fmt/format.h>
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

/// The part of the calendar that "%Y", "%m", "%d", "%H", "%M" or "%S" names, by its letter.
std::optional<long long> CalendarPart(const std::tm& time, char letter) {
    switch (letter) {
    // `std::tm` counts years from 1900 and months from 0: 127 and 2 mean March 2027.
    case 'Y': return 1900LL + time.tm_year;
    case 'm': return time.tm_mon + 1;
    case 'd': return time.tm_mday;
    case 'H': return time.tm_hour;
    case 'M': return time.tm_min;
    case 'S': return time.tm_sec;
    default: return std::nullopt;
    }
}

} // namespace

UtcTime WallClock::Now() {
    return g_Simulated ? *g_Simulated
                       : std::chrono::floor<std::chrono::microseconds>(std::chrono::system_clock::now()) + g_Offset;
}

void WallClock::StartAt(UtcTime start) {
    // If the system reads 10:00 and `start` is 09:00, the offset is minus one hour, and `Now` runs
    // on from 09:00.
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
    // The zone takes up to two characters so that text after the `Z` shows: `Zx` fails the
    // comparison below.
    if (std::sscanf(text.c_str(), "%4u-%2u-%2uT%2u:%2u:%2u%2s", &year, &month, &day, &hour, &minute, &second,
                    zone.data()) != 7)
        return std::nullopt;
    namespace chrono = std::chrono;
    const auto date = chrono::year(static_cast<int>(year)) / chrono::month(month) / chrono::day(day);
    if (std::string_view(zone.data()) != "Z" || !date.ok() || hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    return chrono::sys_days(date) + chrono::hours(hour) + chrono::minutes(minute) + chrono::seconds(second);
}

std::string FormatCalendar(const std::tm& time, std::string_view pattern) {
    std::string text;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        // A null character means that no letter applies, so a percent sign at the very end is
        // copied as it is.
        const char part = at + 1 < pattern.size() && pattern[at] == '%' ? pattern[at + 1] : '\0';
        if (const std::optional<long long> value = CalendarPart(time, part)) {
            fmt::format_to(std::back_inserter(text), "{:0{}}", *value, part == 'Y' ? 4 : 2);
            ++at;
        } else {
            text += pattern[at];
        }
    }
    return text;
}

} // namespace ff
