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

/// Which player each ticket belongs to, for the tickets of the calls served lately, so that all of one player's logins
/// spend one budget. A ticket counts by itself until a login has handed it out or a call with it has been served, so
/// that a forged one never spends a real player's. Holds the last `capacity` tickets at least, and twice that at most.
class TicketOwners {
public:
    explicit TicketOwners(std::size_t capacity = kCapacity) : m_Capacity(capacity) {}

    /// What the ticket's calls are counted by.
    std::string RateKey(std::string_view ticket) const;
    void Remember(std::string_view ticket, std::string_view playerId);

private:
    static constexpr std::size_t kCapacity = 65'536;
    /// By a hash of the ticket: the tickets themselves are kept nowhere but in the store, as hashes.
    using Owners = std::unordered_map<std::size_t, std::string>;

    std::size_t m_Capacity;
    mutable std::mutex m_Mutex;
    /// Those remembered since `m_Older` filled up, and those before. When this fills up in turn, the older go.
    Owners m_Recent;
    Owners m_Older;
};

} // namespace ff::server
