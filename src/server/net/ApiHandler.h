// What the web server hands to the backend's rules, and what it gets back. The server knows nothing of the operations:
// it parses, limits and times the requests, and the handler decides what each one means.
#pragma once

#include "server/contract/Wire.h"

namespace ff::server {

/// Serves the calls of the backend's API, `POST` to the contract's path prefix and the operation's name, as the
/// contract's own shapes: the operation from the path (letters, digits and underscores only), the ticket from
/// "Authorization: Bearer TICKET", the body up to the body limit, the client's version from its header, and the peer's
/// address (IPv4 as "127.0.0.1" even on a dual-stack socket). The answer's body is sent as `application/json`, with a
/// "Retry-After" header when it asks for one; the player that it names, and a ticket that it issued, are not sent: the
/// ticket's later calls are counted with that player's others.
///
/// Serve may block, as it runs store transactions: the server calls it on a pool of worker threads,
/// several at once, and never on the threads that move the bytes. IsHealthy is asked on those threads, so it answers
/// at once from what the handler knows. An exception thrown out of either is answered with status 500 (503 for
/// health) and logged.
class ApiHandler {
public:
    virtual ~ApiHandler() = default;

    virtual contract::WireAnswer Serve(const contract::WireCall& call) = 0;
    /// Asked for each `GET /health`, so that a load balancer stops sending to a server whose store is gone. Must not
    /// block.
    virtual bool IsHealthy() = 0;
    /// False for a server that serves only the site: no call reaches Serve, and the health check answers 204 with
    /// nothing, so that a page it served plays on a backend of its own.
    virtual bool IsBackend() { return true; }
};

} // namespace ff::server
