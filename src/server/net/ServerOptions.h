// How the web server listens, and what it allows one client. Every limit protects the players from each other: a
// client that sends too much, too slowly or too often is refused before its request costs a store transaction.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace ff::server {

/// A token bucket: `burst` requests at once, then `perSecond` on average.
struct RateLimit {
    double perSecond = 0; ///< 0 leaves the requests unlimited.
    double burst = 1;
};

struct ServerLimits {
    std::size_t maxBodyBytes = 1024 * 1024; ///< A cloud save is the largest body the game sends.
    std::size_t maxHeaderBytes = 16 * 1024;
    /// From a request's first byte to its last. A client that sends half a request and waits is dropped after it.
    std::chrono::milliseconds requestTimeout{10'000};
    /// How long a kept-alive connection may wait for its next request.
    std::chrono::milliseconds idleTimeout{120'000};
    /// Only calls of the API count, not health checks nor the site's files. A player is counted apart from their
    /// address, over all their tickets, and an IPv6 address by its /64, which one household holds.
    RateLimit perAddress{20, 100};
    RateLimit perTicket{10, 50};
    /// Connections past this are closed as soon as they are accepted.
    std::size_t maxConnections = 30'000;
    /// The same, from one address (an IPv6 one by its /64), so that one client can't hold every file; 0 lifts it.
    /// A trusted proxy's connections carry many players, so they count only towards `maxConnections`.
    std::size_t connectionsPerAddress = 256;
    /// Once more than this share of `maxConnections` is open, the idle timeout shrinks in step with what is left,
    /// down to `busyIdleTimeout` at the cap, and connections that have waited longer than that are closed.
    double busyShare = 0.5;
    std::chrono::milliseconds busyIdleTimeout{5'000};
    /// How long Stop waits for requests under way before it drops their connections.
    std::chrono::milliseconds stopGrace{10'000};
};

struct ServerOptions {
    std::string address = "::"; ///< "::" takes IPv4 as well as IPv6.
    std::uint16_t port = 0;     ///< 0 takes any free port: Port() tells which.
    int ioThreads = 0;          ///< Threads that move the bytes; 0 is one per core that the process may run on.
    int workerThreads = 0;      ///< Threads that run the handler; 0 is eight per such core, at most 16.
    /// TLS when both are given, PEM files. The certificate file may hold the chain after it.
    std::filesystem::path certificateFile;
    std::filesystem::path keyFile;
    /// Files served to GET and HEAD at every other path; none when empty.
    std::filesystem::path siteFolder;
    /// Addresses or CIDR ranges ("10.0.0.0/8", "fd00::/8") of the proxies in front. A call from one of them is the
    /// client's named by the last hop of X-Forwarded-For (or else of Forwarded); from anywhere else those headers are
    /// ignored.
    std::vector<std::string> trustedProxies;
    ServerLimits limits;
};

} // namespace ff::server
