// haproxy with the configuration that docs/server.md gives, as it is written there but for the addresses: it listens on
// 127.0.0.1 and balances over two servers on 127.0.0.1. Started for a test or a measurement, stopped when this goes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <sys/types.h>

namespace ff {

class Balancer {
public:
    /// Waits until it passes a health check on to a server. `inChild` runs in its process before haproxy does, as to
    /// keep it to some processors. Throws std::runtime_error, with what haproxy said, if it doesn't start.
    Balancer(const std::filesystem::path& folder, std::uint16_t firstServer, std::uint16_t secondServer,
             const std::function<void()>& inChild = {});
    Balancer(const Balancer&) = delete;
    Balancer& operator=(const Balancer&) = delete;
    ~Balancer();

    std::uint16_t Port() const { return m_Port; }

private:
    /// Starts haproxy on `config`, and keeps it if it comes up.
    void Launch(const std::filesystem::path& config, const std::filesystem::path& log,
                const std::function<void()>& inChild);

    pid_t m_Process = -1;
    std::uint16_t m_Port = 0;
};

} // namespace ff
