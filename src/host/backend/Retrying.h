// Sends a request again when it got no answer or a busy server's, after a wait that grows each time, for as long as a
// policy allows. It waits on its own clock, checked in `Poll`, so no frame waits with it. Only requests marked
// `retryable` are sent more than once: a write that is not is answered with whatever came.
#pragma once

#include "host/backend/HttpClient.h"
#include "platform/Random.h"

#include <cstdint>
#include <map>

namespace ff::host {

struct RetryPolicy {
    /// Sends in all, the first one included.
    int attempts = 4;
    /// Before the first retry; each next wait is twice as long, up to `longestDelay`. Each is drawn between half of
    /// that and all of it, so that many games that lost the server at once don't all come back at once.
    std::chrono::milliseconds firstDelay{500};
    std::chrono::milliseconds longestDelay{8'000};
    /// A server that asks for a longer wait than this is answered as it is, at once.
    std::chrono::seconds longestRetryAfter{30};
};

/// Whether an answer with this status may be worth asking again for: none, a gateway's or a busy server's.
bool IsWorthRetrying(int status);

/// How long to wait before sending again after `answer` to the `sent`-th send, or none to hand the answer over.
/// `draw` is between 0 and 1, and picks the wait within its band.
std::optional<std::chrono::milliseconds> RetryDelay(const RetryPolicy& policy, int sent, const HttpResponse& answer,
                                                    float draw);

class RetryingHttpClient final : public HttpClient {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    explicit RetryingHttpClient(std::unique_ptr<HttpClient> inner, RetryPolicy policy = {},
                                Clock clock = std::chrono::steady_clock::now, std::uint64_t seed = 1);
    ~RetryingHttpClient() override;
    RetryingHttpClient(const RetryingHttpClient&) = delete;
    RetryingHttpClient& operator=(const RetryingHttpClient&) = delete;

    void Send(HttpRequest request, OnDone onDone) override;
    void Poll() override;
    /// Those waiting to be sent again, too.
    std::size_t InFlight() const override;
    /// Sends nothing again: a request waiting for its next try is answered with its last answer.
    void Finish(std::chrono::milliseconds longest) override;

private:
    struct Job {
        HttpRequest request;
        OnDone onDone;
        int sent = 0;
        std::optional<std::chrono::steady_clock::time_point> resendAt;
        HttpResponse last;
    };

    void SendNow(std::uint64_t id, Job& job);
    void Answered(std::uint64_t id, HttpResponse answer);
    void Deliver(std::uint64_t id, HttpResponse answer);

    std::unique_ptr<HttpClient> m_Inner;
    RetryPolicy m_Policy;
    Clock m_Clock;
    RandomStream m_Draws;
    std::map<std::uint64_t, Job> m_Jobs;
    std::uint64_t m_NextId = 1;
    bool m_IsFinishing = false;
};

} // namespace ff::host
