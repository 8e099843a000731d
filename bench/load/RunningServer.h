// A foil-server started for a measurement, on a port of its own choosing, and stopped when this goes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/types.h>
#include <vector>

namespace ff::load {

class RunningServer {
public:
    /// Starts the program beside this one with these options and `--port 0`, and waits until it says where it is.
    /// Throws std::runtime_error if it doesn't. It runs on `cpus` alone when any are given.
    explicit RunningServer(const std::vector<std::string>& options, const std::vector<int>& cpus = {});
    RunningServer(const RunningServer&) = delete;
    RunningServer& operator=(const RunningServer&) = delete;
    ~RunningServer();

    std::uint16_t Port() const { return m_Port; }
    pid_t Process() const { return m_Process; }

private:
    pid_t m_Process = -1;
    std::FILE* m_Output = nullptr;
    std::uint16_t m_Port = 0;
};

/// The processors that this thread may run on.
std::vector<int> AllowedCpus();
/// Keeps the process (0: this thread), and whatever it starts from now on, to `cpus`; leaves it be when there are none.
void KeepTo(pid_t process, const std::vector<int>& cpus);

/// Files that a process keeps besides its connections: its libraries, logs, the store's.
inline constexpr std::size_t kFilesOfOurOwn = 400;

/// The line by which the server says where it listens, followed by the port.
inline constexpr const char* kListeningLine = "Listening on port ";

} // namespace ff::load
