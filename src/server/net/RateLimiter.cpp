/*
 * Decides whether a request may go ahead by a bucket of tokens per key, and works out which key a
 * ticket's calls share. Buckets are refilled only when their key is used, from the time passed
 * since, so no timer runs. Each class guards its tables with its own mutex.
 */
#include "server/net/RateLimiter.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace ff::server {

namespace {
// Often enough to keep the table small, seldom enough that its walk costs nothing.
constexpr std::chrono::seconds kSweepInterval{30};
} // namespace

RateLimiter::RateLimiter(RateLimit limit) : m_Limit(limit) {
    // A request takes a whole token, so a bucket that holds less than one would refuse them all.
    m_Limit.burst = std::max(m_Limit.burst, 1.0);
}

std::optional<int> RateLimiter::Take(std::string_view key, Clock::time_point now) {
    // Leaving here also keeps the division by the rate below from meeting zero.
    if (m_Limit.perSecond <= 0)
        return std::nullopt;
    const std::lock_guard lock(m_Mutex);
    if (now >= m_NextSweep)
        Sweep(now);
    auto [place, added] = m_Buckets.try_emplace(std::string(key), Bucket{m_Limit.burst, now});
    Bucket& bucket = place->second;
    if (!added) {
        const double seconds = std::chrono::duration<double>(now - bucket.filled).count();
        bucket.tokens = std::min(m_Limit.burst, bucket.tokens + std::max(seconds, 0.0) * m_Limit.perSecond);
        bucket.filled = now;
    }
    if (bucket.tokens >= 1) {
        bucket.tokens -= 1;
        return std::nullopt;
    }
    // A refusal takes no token. At 0.1 a second with 0.25 tokens left, 0.75 / 0.1 = 7.5 is rounded
    // up to 8.
    return std::max(1, static_cast<int>(std::ceil((1 - bucket.tokens) / m_Limit.perSecond)));
}

std::size_t RateLimiter::TrackedKeys() const {
    const std::lock_guard lock(m_Mutex);
    return m_Buckets.size();
}

// Call with m_Mutex held. A full bucket can go, because Take makes a new one just as full: 40
// tokens at 20 a second reach a burst of 100 after 3 seconds.
void RateLimiter::Sweep(Clock::time_point now) {
    std::erase_if(m_Buckets, [&](const auto& entry) {
        const double seconds = std::chrono::duration<double>(now - entry.second.filled).count();
        return entry.second.tokens + seconds * m_Limit.perSecond >= m_Limit.burst;
    });
    m_NextSweep = now + kSweepInterval;
}

std::string TicketOwners::RateKey(std::string_view ticket) const {
    const std::size_t hash = std::hash<std::string_view>{}(ticket);
    const std::lock_guard lock(m_Mutex);
    for (const Owners* owners : {&m_Recent, &m_Older})
        if (const auto found = owners->find(hash); found != owners->end())
            return "player " + found->second;
    return "ticket " + std::string(ticket);
}

void TicketOwners::Remember(std::string_view ticket, std::string_view playerId) {
    const std::size_t hash = std::hash<std::string_view>{}(ticket);
    const std::lock_guard lock(m_Mutex);
    // A ticket already in m_Recent is updated in place and drops nothing. With a capacity of 2,
    // remembering a, b, c moves a and b to m_Older; d joins c, and e then drops a and b.
    if (m_Recent.size() >= m_Capacity && !m_Recent.contains(hash))
        m_Older = std::exchange(m_Recent, {});
    m_Recent.insert_or_assign(hash, std::string(playerId));
}

} // namespace ff::server
