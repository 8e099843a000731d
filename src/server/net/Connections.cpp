/*
 * Counts connections against the caps and reaches the open ones through weak references. A place
 * is held by Reserve, turned into an open connection by Open and freed by Remove. The mutex guards
 * the maps and the held count, and m_Count repeats their sum for readers without the lock. Reserve
 * raises an address's count and Remove lowers it, so Open must be given the address that was
 * reserved.
 */
#include "server/net/Connections.h"

#include <algorithm>
#include <vector>

#include <boost/asio/post.hpp>

namespace ff::server {

EAdmission Connections::Reserve(const std::string& address, std::size_t limit, std::size_t perAddress) {
    const std::lock_guard lock(m_Mutex);
    if (m_Open.size() + m_Held >= limit)
        return EAdmission::ServerFull;
    if (!address.empty()) {
        // A new address starts at 0, which no cap refuses, so a refusal leaves no empty entry
        // behind.
        std::size_t& fromThere = m_ByAddress[address];
        if (perAddress > 0 && fromThere >= perAddress)
            return EAdmission::AddressFull;
        ++fromThere;
    }
    ++m_Held;
    m_Count.store(m_Open.size() + m_Held, std::memory_order_relaxed);
    return EAdmission::Admitted;
}

void Connections::Open(const std::shared_ptr<Connection>& connection, const std::string& address) {
    const std::lock_guard lock(m_Mutex);
    // Needs an earlier admitted Reserve: the count is unsigned and would wrap below 0.
    --m_Held;
    m_Open.emplace(connection.get(), Entry{connection, address});
    m_Count.store(m_Open.size() + m_Held, std::memory_order_relaxed);
}

void Connections::Remove(const Connection* connection) {
    const std::lock_guard lock(m_Mutex);
    // The pointer is only a key and isn't followed, so a connection being destroyed may pass
    // itself.
    const auto place = m_Open.find(connection);
    if (place == m_Open.end())
        return;
    if (const std::string& address = place->second.address; !address.empty()) {
        const auto counted = m_ByAddress.find(address);
        // Dropping an address at 0 keeps the map from growing with every address ever seen.
        if (counted != m_ByAddress.end() && --counted->second == 0)
            m_ByAddress.erase(counted);
    }
    m_Open.erase(place);
    m_Count.store(m_Open.size() + m_Held, std::memory_order_relaxed);
}

void Connections::Post(const std::function<void(Connection&)>& action) const {
    // Held apart from the lock: the last hold of a connection that ends meanwhile removes it, which takes the lock.
    std::vector<std::shared_ptr<Connection>> open;
    {
        const std::lock_guard lock(m_Mutex);
        open.reserve(m_Open.size());
        for (const auto& [key, entry] : m_Open)
            if (auto held = entry.connection.lock())
                open.push_back(std::move(held));
    }
    // The weak reference keeps a waiting action from prolonging a connection's life.
    for (auto& connection : open)
        boost::asio::post(connection->Executor(), [weak = std::weak_ptr(connection), action] {
            if (const auto held = weak.lock())
                action(*held);
        });
}

std::chrono::milliseconds IdleTimeoutAt(const ServerLimits& limits, std::size_t open) {
    // Keeps load from ever lengthening the timeout, should the busy one be set higher.
    const auto busiest = std::min(limits.busyIdleTimeout, limits.idleTimeout);
    const double busyFrom = limits.busyShare * static_cast<double>(limits.maxConnections);
    const double count = static_cast<double>(open);
    if (count <= busyFrom || limits.maxConnections == 0)
        return limits.idleTimeout;
    // With a cap of 1000, a share of 0.5 and 750 open, room is 250 / 500 = 0.5; timeouts of 60 s
    // and 10 s then give 35 s.
    const double room = std::clamp((static_cast<double>(limits.maxConnections) - count) /
                                       std::max(1.0, static_cast<double>(limits.maxConnections) - busyFrom),
                                   0.0, 1.0);
    return busiest + std::chrono::duration_cast<std::chrono::milliseconds>((limits.idleTimeout - busiest) * room);
}

} // namespace ff::server
