// What every connection of one server shares.
#pragma once

#include "server/net/ApiHandler.h"
#include "server/net/ClientAddress.h"
#include "server/net/Connections.h"
#include "server/net/RateLimiter.h"
#include "server/net/ServerOptions.h"
#include "server/net/SiteFolder.h"

#include <algorithm>
#include <atomic>
#include <optional>
#include <thread>

#include <sched.h>

#include <boost/asio/thread_pool.hpp>

namespace ff::server {

/// The cores this process may run on, which `taskset` or a container may hold to fewer than the machine has.
inline int AllowedCores() {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0)
        return std::max(1, CPU_COUNT(&allowed));
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

struct ServerShared {
    ServerShared(ServerOptions serverOptions, ApiHandler& apiHandler)
        : options(std::move(serverOptions)), handler(apiHandler), workers(WorkerCount(options.workerThreads)),
          byAddress(options.limits.perAddress), byTicket(options.limits.perTicket), proxies(options.trustedProxies) {
        if (!options.siteFolder.empty())
            site.emplace(options.siteFolder);
    }

    /// A call holds its worker while it waits on the store, most of its time on PostgreSQL, so a core takes several
    /// to keep busy. Each worker keeps a connection to the store, and each connection is a process of PostgreSQL's:
    /// more than 16 calls at once served fewer calls a second, not more, and a slower last one.
    static std::size_t WorkerCount(int asked) {
        constexpr int kWorkersPerCore = 8;
        constexpr int kMostWorkers = 16;
        return static_cast<std::size_t>(asked > 0 ? asked : std::min(kWorkersPerCore * AllowedCores(), kMostWorkers));
    }

    const ServerOptions options;
    ApiHandler& handler;
    boost::asio::thread_pool workers;
    RateLimiter byAddress;
    RateLimiter byTicket;
    TicketOwners ticketOwners;
    TrustedNetworks proxies;
    std::optional<SiteFolder> site;
    Connections connections;
    /// Set first thing by Stop, so that whatever is answered from then on closes its connection.
    std::atomic<bool> stopping = false;
};

} // namespace ff::server
