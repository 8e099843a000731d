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

#include <boost/asio/thread_pool.hpp>

namespace ff::server {

struct ServerShared {
    ServerShared(ServerOptions serverOptions, ApiHandler& apiHandler)
        : options(std::move(serverOptions)), handler(apiHandler), workers(WorkerCount(options.workerThreads)),
          byAddress(options.limits.perAddress), byTicket(options.limits.perTicket), proxies(options.trustedProxies) {
        if (!options.siteFolder.empty())
            site.emplace(options.siteFolder);
    }

    static std::size_t WorkerCount(int asked) {
        return asked > 0 ? static_cast<std::size_t>(asked) : 2 * std::max(1U, std::thread::hardware_concurrency());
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
