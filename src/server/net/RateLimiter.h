// Counts requests by key (an address, a ticket) in token buckets, shared by every thread that accepts requests.
#pragma once

#include "server/net/ServerOptions.h"

#include <chrono>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace ff::server {

class RateLimiter {
public:
    using Clock = std::chrono::steady_clock;

    explicit RateLimiter(RateLimit limit);

    /// Takes one request from the key's bucket. Empty when it may go ahead, else the whole seconds after which the
    /// next one would (at least 1).
    std::optional<int> Take(std::string_view key, Clock::time_point now);

    /// Keys whose buckets aren't full; the others are forgotten from time to time, so the count stays near the
    /// number of clients that are busy now.
    std::size_t TrackedKeys() const;

private:
    struct Bucket {
        double tokens = 0;
        Clock::time_point filled; ///< When `tokens` was counted.
    };

    void Sweep(Clock::time_point now);

    RateLimit m_Limit;
    mutable std::mutex m_Mutex;
    std::unordered_map<std::string, Bucket> m_Buckets;
    Clock::time_point m_NextSweep;
};

} // namespace ff::server
