// What the web server hands to the backend's rules, and what it gets back. The server knows nothing of the operations:
// it parses, limits and times the requests, and the handler decides what each one means.
#pragma once

#include <optional>
#include <string>

namespace ff::server {

/// One call of the backend's API: `POST /v1/OPERATION` with a JSON body.
struct ApiCall {
    std::string operation;     ///< From the path, letters, digits and underscores only.
    std::string ticket;        ///< From "Authorization: Bearer TICKET", empty if none.
    std::string body;          ///< The request's body, at most the body limit.
    std::string clientVersion; ///< From a "Foil-Client" header, empty if none.
    std::string address;       ///< The peer's address, IPv4 as "127.0.0.1" even on a dual-stack socket.
};

/// What goes back to the game. The body is sent as `application/json`.
struct ApiAnswer {
    int status = 200;
    std::string body;
    std::optional<int> retryAfterSeconds; ///< Sent as a "Retry-After" header when set.
    /// Whom the call's ticket belongs to, once the handler has found it valid; not sent. The ticket's later calls are
    /// counted with that player's others.
    std::string playerId;
    /// A ticket that the call handed out to that player, counted with their others from its first call.
    std::string issuedTicket;
};

/// Serves calls. Serve may block, as it runs store transactions: the server calls it on a pool of worker threads,
/// several at once, and never on the threads that move the bytes. IsHealthy is asked on those threads, so it answers
/// at once from what the handler knows. An exception thrown out of either is answered with status 500 (503 for
/// health) and logged.
class ApiHandler {
public:
    virtual ~ApiHandler() = default;

    virtual ApiAnswer Serve(const ApiCall& call) = 0;
    /// Asked for each `GET /health`, so that a load balancer stops sending to a server whose store is gone. Must not
    /// block.
    virtual bool IsHealthy() = 0;
    /// False for a server that serves only the site: no call reaches Serve, and the health check answers 204 with
    /// nothing, so that a page it served plays on a backend of its own.
    virtual bool IsBackend() { return true; }
};

} // namespace ff::server
