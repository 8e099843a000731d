// haproxy started for a measurement with the configuration that docs/server.md gives, in front of the servers named,
// and stopped when this goes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <sys/types.h>
#include <vector>

namespace ff::load {

class Balancer {
public:
    /// Listens on 127.0.0.1 and balances over the servers on 127.0.0.1 at `ports`, which take the guide's two. Runs
    /// on `cpus` alone when any are given. Throws std::runtime_error if it doesn't start.
    Balancer(const std::filesystem::path& folder, const std::vector<std::uint16_t>& ports,
             const std::vector<int>& cpus = {});
    Balancer(const Balancer&) = delete;
    Balancer& operator=(const Balancer&) = delete;
    ~Balancer();

    std::uint16_t Port() const { return m_Port; }

private:
    pid_t m_Process = -1;
    std::uint16_t m_Port = 0;
};

} // namespace ff::load
