// A foil-server started for a measurement, on a port of its own choosing, and stopped when this goes.
#pragma once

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
    /// Throws std::runtime_error if it doesn't.
    explicit RunningServer(const std::vector<std::string>& options);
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

/// The line by which the server says where it listens, followed by the port.
inline constexpr const char* kListeningLine = "Listening on port ";

} // namespace ff::load
