// Requests over HTTP/1.1 that never hold up a frame: the way to a backend that runs as a network service. Each host
// has its own (the desktop's on libcurl, the page's on the browser's fetch), and `MakeHttpClient` gives this host's.
//
// `Send` only starts a request. Its answer comes from a later `Poll`, which the frame loop calls once a frame, and
// never from `Send` itself, even when the request can't go out at all. Every request is answered exactly once, by
// its time limit at the latest, for as long as the client lives.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ff::host {

struct HttpRequest {
    std::string url;
    /// "POST" sends `body`; "GET" sends none.
    std::string method = "POST";
    /// Name and value, neither with a line break. The caller names the body's Content-Type.
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    /// For the whole exchange, from `Send` to the last byte of the answer.
    std::chrono::milliseconds timeout{10'000};
    /// Goes on even if the page is closed meanwhile, as the save sent while it goes. The browser takes only bodies
    /// of up to 64 KiB so; a larger one goes as any other. The desktop, which has no page, ignores it.
    bool keepalive = false;
    /// May be sent again when no answer or a busy server's came: a read, or a write that the server recognises as
    /// sent before. Only `RetryingHttpClient` looks at it.
    bool retryable = false;
};

struct HttpResponse {
    /// The HTTP status; 0 when no answer came: unreachable, refused, timed out, cut off, or never sent.
    int status = 0;
    std::string body;
    /// Why there was no answer, for the log. Empty when one came.
    std::string error;
    /// From a Retry-After header given in seconds.
    std::optional<int> retryAfterSeconds;
};

class HttpClient {
public:
    using OnDone = std::function<void(HttpResponse)>;

    virtual ~HttpClient() = default;

    /// Starts the request. `onDone` is called once, from a later `Poll` or `Finish`.
    virtual void Send(HttpRequest request, OnDone onDone) = 0;
    /// Moves the requests on and answers the finished ones, without waiting. The frame loop calls it once a frame.
    virtual void Poll() = 0;
    /// Sent and not yet answered.
    virtual std::size_t InFlight() const = 0;
    /// At quit: waits up to `longest` for the requests in flight, answering each as it finishes. What is left stays
    /// in flight. A host that may not wait (the page) answers only what has already come, and relies on `keepalive`.
    virtual void Finish(std::chrono::milliseconds longest) = 0;
};

/// This host's own.
std::unique_ptr<HttpClient> MakeHttpClient();

/// Why the request can't be sent as it is (a header with a line break, an unknown method), or empty.
std::string CheckRequest(const HttpRequest& request);
/// The seconds of a Retry-After value; none for a date or anything else.
std::optional<int> ParseRetryAfter(std::string_view value);

} // namespace ff::host
