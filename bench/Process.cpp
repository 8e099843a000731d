/*
 * Reads a process's memory from its status text under /proc and its processor time from its own
 * clock, and runs shell commands through a pipe. The readers throw if the process can't be read,
 * while Output returns nothing on failure.
 */
#include "Process.h"

#include <cstdio>
#include <ctime>
#include <fmt/format.h>
#include <fstream>
#include <stdexcept>

namespace ff {
namespace {

double StatusMegabytes(pid_t process, std::string_view field) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    // The number is in kB, and stod skips the blanks before it and stops at the unit: "VmRSS:
    // 65536 kB" gives 64.
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field))
            return std::stod(line.substr(field.size())) / 1024;
    // Also reached if the file can't be opened, as the first getline then fails.
    throw std::runtime_error("the process has gone");
}

} // namespace

double ResidentMegabytes(pid_t process) {
    return StatusMegabytes(process, "VmRSS:");
}

double PeakMegabytes(pid_t process) {
    return StatusMegabytes(process, "VmHWM:");
}

double ProcessorSeconds(pid_t process) {
    clockid_t clock{};
    timespec time{};
    if (clock_getcpuclockid(process, &clock) != 0 || clock_gettime(clock, &time) != 0)
        throw std::runtime_error("the process has gone");
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

std::optional<std::string> Output(const std::string& command) {
    std::FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe)
        return std::nullopt;
    std::string text;
    char buffer[4096];
    while (const std::size_t read = std::fread(buffer, 1, sizeof buffer, pipe))
        text.append(buffer, read);
    // popen succeeds even for an unknown command, so only the exit status tells of failure.
    return pclose(pipe) == 0 ? std::optional(text) : std::nullopt;
}

} // namespace ff
