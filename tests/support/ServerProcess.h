// A foil-server of a test's own: a process on 127.0.0.1 with a port of its own, on a store that the test names. It
// keeps no state but the store, so a test may restart it, with its clock somewhere else, and find everything there.
#pragma once

#include "platform/Time.h"

#include <chrono>
#include <filesystem>
#include <string>
#include <sys/types.h>
#include <vector>

namespace ff {

class ServerProcess {
public:
    struct Options {
        /// As `--store` takes it: "sqlite:PATH" or a postgresql:// URL.
        std::string store;
        /// Where the secret, the output and the log go.
        std::filesystem::path folder;
        /// The rate limits stay off unless a test is about them.
        bool limitsRates = false;
        /// Any others, such as "--request-timeout".
        std::vector<std::string> arguments;
    };

    /// Starts it with its clock at `clock`, and waits until it listens.
    ServerProcess(Options options, UtcTime clock);
    /// Stops it: SIGTERM, then SIGKILL if it is still there after a few seconds.
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    /// Stops it and starts it again on the same port, its clock at `clock`.
    void Restart(UtcTime clock);
    void Stop();
    /// SIGKILL, as a machine that loses its power: nothing is closed in order. `Start` brings it back.
    void Kill();
    /// Starts it again after `Stop`, on the same port.
    void Start(UtcTime clock);

    int Port() const { return m_Port; }
    /// The process's id while it runs.
    pid_t Process() const { return m_Process; }
    /// "http://127.0.0.1:PORT".
    std::string Address() const;
    /// Where its clock is now, as it started at `clock` and has run since.
    UtcTime Now() const;
    /// Runs `foil-server --store STORE admin ARGUMENTS...` and returns its exit status.
    int Admin(const std::vector<std::string>& arguments) const;

    struct Ended {
        int status = -1;
        /// What it printed and logged.
        std::string said;
    };
    /// Runs foil-server with `arguments` in `workingFolder` until it ends, as a server that refuses to start does. Its
    /// output goes to `outputFolder`, which may be another.
    static Ended RunToEnd(const std::vector<std::string>& arguments, const std::filesystem::path& workingFolder,
                          const std::filesystem::path& outputFolder);

    /// The program that the tests run.
    static std::filesystem::path Program();

private:
    Options m_Options;
    int m_Port = 0;
    pid_t m_Process = -1;
    UtcTime m_Clock;
    std::chrono::steady_clock::time_point m_StartedAt;
};

/// "2027-03-02T09:00:00Z", to the second.
std::string FormatUtcTime(UtcTime time);

} // namespace ff
