#include "server/net/Connections.h"

#include <vector>

#include <boost/asio/post.hpp>

namespace ff::server {

bool Connections::Add(const std::shared_ptr<Connection>& connection, std::size_t limit) {
    const std::lock_guard lock(m_Mutex);
    if (m_Open.size() >= limit)
        return false;
    m_Open.emplace(connection.get(), connection);
    return true;
}

void Connections::Remove(const Connection* connection) {
    const std::lock_guard lock(m_Mutex);
    m_Open.erase(connection);
}

std::size_t Connections::Count() const {
    const std::lock_guard lock(m_Mutex);
    return m_Open.size();
}

void Connections::Post(const std::function<void(Connection&)>& action) const {
    // Held apart from the lock: the last hold of a connection that ends meanwhile removes it, which takes the lock.
    std::vector<std::shared_ptr<Connection>> open;
    {
        const std::lock_guard lock(m_Mutex);
        open.reserve(m_Open.size());
        for (const auto& [key, connection] : m_Open)
            if (auto held = connection.lock())
                open.push_back(std::move(held));
    }
    for (auto& connection : open)
        boost::asio::post(connection->Executor(), [weak = std::weak_ptr(connection), action] {
            if (const auto held = weak.lock())
                action(*held);
        });
}

} // namespace ff::server
