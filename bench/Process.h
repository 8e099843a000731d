// What Linux tells about a running process.
#pragma once

#include <optional>
#include <string>
#include <unistd.h>

namespace ff {

inline constexpr double kUndrawnBudgetMegabytes = 64;
inline constexpr double kDrawnBudgetMegabytes = 300;

double ResidentMegabytes(pid_t process = getpid());
/// The most that has been resident at once.
double PeakMegabytes(pid_t process = getpid());
/// Of all its threads.
double ProcessorSeconds(pid_t process);

/// Runs a shell command and returns what it printed, or nothing if it failed.
std::optional<std::string> Output(const std::string& command);

} // namespace ff
