// The game's two clocks: frame time, and the calendar.
#pragma once

#include <chrono>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace ff {

class Time {
public:
    static constexpr float kFixedStep = 0.02f;
    static constexpr float kLongestFrame = 1.0f / 3;

    /// Seconds that the current frame lasts; `kFixedStep` inside a fixed step.
    static float Delta() { return m_Delta; }
    static float SmoothDelta() { return m_SmoothDelta; }
    /// Seconds of frames since the launch. It stands still while the game is paused.
    static double Now() { return m_Now; }
    static float SinceSceneLoad() { return static_cast<float>(m_Now - m_SceneLoadedAt); }
    static int FrameCount() { return m_FrameCount; }

private:
    friend class Engine;

    static inline float m_Delta = 0;
    static inline float m_SmoothDelta = 0;
    static inline double m_Now = 0;
    static inline double m_SceneLoadedAt = 0;
    static inline int m_FrameCount = 0;
};

using UtcTime = std::chrono::sys_time<std::chrono::microseconds>;

inline double SecondsBetween(UtcTime earlier, UtcTime later) {
    return std::chrono::duration<double>(later - earlier).count();
}

/// The device's clock, in UTC: the system's own, until a simulated one is set.
/// From "2027-03-02T09:00:00Z".
std::optional<UtcTime> ParseUtcTime(const std::string& text);

/// The calendar's parts written in a pattern such as "%Y-%m-%d %H:%M:%S": the year with four digits at least, the
/// others with two, and the rest of the pattern as it is.
std::string FormatCalendar(const std::tm& time, std::string_view pattern);

class WallClock {
public:
    static UtcTime Now();

    /// From here on the clock moves only with the frames and with `Skip`.
    static void Simulate(UtcTime start);
    /// The system's clock, moved to read `start` now, for a program that has no frames. Before any thread reads it.
    static void StartAt(UtcTime start);
    /// Moves a simulated clock, in either direction.
    static void Skip(double seconds);
    /// True once the clock was simulated or started somewhere else: it is no longer the system's.
    static bool IsSet();
};

} // namespace ff
