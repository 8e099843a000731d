// A foil-server of its own for a test: a process on a free loopback port and a SQLite store, which the test may kill
// and start again on the same store.
#pragma once

#include <filesystem>
#include <string>
#include <sys/types.h>
#include <vector>

namespace ff {

class ServerProcess {
public:
    /// Starts it at once; `clock` is where its clock starts, as the game's does.
    ServerProcess(std::filesystem::path store, std::string clock);
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    int Port() const { return m_Port; }
    std::string Address() const { return "http://127.0.0.1:" + std::to_string(m_Port); }

    /// SIGKILL, as a machine that loses its power: nothing is closed in order.
    void Kill();
    /// Again on the same store, on a new port.
    void Start();
    /// `foil-server admin ARGUMENTS...` on the same store; whether it succeeded.
    bool Admin(const std::vector<std::string>& arguments) const;

private:
    std::filesystem::path m_Store;
    std::string m_Clock;
    pid_t m_Process = -1;
    int m_Port = 0;
};

} // namespace ff
