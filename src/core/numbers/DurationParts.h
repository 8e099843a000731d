// A number of seconds, split into the units that people read.
#pragma once

namespace ff {

inline constexpr int kSecondsPerMinute = 60;
inline constexpr int kSecondsPerHour = 60 * kSecondsPerMinute;
inline constexpr int kSecondsPerDay = 24 * kSecondsPerHour;

/// A negative duration has negative parts.
struct DurationParts {
    explicit constexpr DurationParts(int totalSeconds)
        : days(totalSeconds / kSecondsPerDay), hours(totalSeconds % kSecondsPerDay / kSecondsPerHour),
          minutes(totalSeconds % kSecondsPerHour / kSecondsPerMinute), seconds(totalSeconds % kSecondsPerMinute) {}

    int days;
    int hours;
    int minutes;
    int seconds;
};

} // namespace ff
