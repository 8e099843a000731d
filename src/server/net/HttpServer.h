// The backend's web server: HTTP/1.1 with keep-alive, over TLS when it has a certificate, for the game's API calls, a
// health check and the page's files.
//
//   POST /v1/OPERATION   the ApiHandler's answer, as JSON
//   GET  /health         200 while the handler says it is healthy and the server isn't stopping, else 503
//   GET  /any/file       a file of the site folder, gzip-compressed for a browser that accepts it
//
// What is refused never reaches the handler, and is answered {"error":{"code":3,"status":N,"message":"..."}}: a body
// or headers over their limits (413, 431), too many calls (429 with Retry-After), an unknown path (404), a wrong
// method (405) and what isn't HTTP (400). A request not sent whole within the request timeout is dropped.
//
// Each connection holds about 4 KB while it waits, so that tens of thousands of idle players fit, and what a burst of
// them held is given back to the system once most have gone. Each I/O thread serves its own connections; the handler
// runs on worker threads, and nothing else waits for one.
#pragma once

#include "server/net/ApiHandler.h"
#include "server/net/ServerOptions.h"

#include <cstdint>
#include <memory>
#include <stdexcept>

namespace ff::server {

/// The server can't listen at its address, or can't read its certificate or key.
class ServerError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class HttpServer {
public:
    /// Listens at once, so Port() is known before Run. Throws ServerError. Raises the limit on open files as far as it
    /// may go, and warns when that is fewer than the connections allowed.
    HttpServer(ServerOptions options, ApiHandler& handler);
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    std::uint16_t Port() const;
    /// Serves until Stop, on its own threads; the calling thread only waits. Call it once.
    void Run();
    /// Refuses new connections, closes the idle ones, answers the requests under way and then lets Run return. Safe
    /// from any thread and from a signal handler, before Run or during it.
    void Stop();

private:
    class Impl;
    std::unique_ptr<Impl> m_Impl;
};

} // namespace ff::server
