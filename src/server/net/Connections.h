// The connections that are open, so that Stop can reach each, and the limit on their number can be kept.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <unordered_map>

#include <boost/asio/any_io_executor.hpp>

namespace ff::server {

/// One open connection, driven on its own strand.
class Connection {
public:
    virtual ~Connection() = default;

    virtual boost::asio::any_io_executor Executor() = 0;
    /// Ends the connection if it waits for a request; one under way is answered first, and then closed.
    virtual void CloseIfIdle() = 0;
    /// Ends the connection whatever it was doing.
    virtual void Close() = 0;
};

class Connections {
public:
    /// False, and the connection isn't counted, when `limit` are open already.
    bool Add(const std::shared_ptr<Connection>& connection, std::size_t limit);
    /// Called as a connection is destroyed.
    void Remove(const Connection* connection);
    std::size_t Count() const;
    /// Runs the action on each open connection's strand, later, for those that are still open then.
    void Post(const std::function<void(Connection&)>& action) const;

private:
    mutable std::mutex m_Mutex;
    std::unordered_map<const Connection*, std::weak_ptr<Connection>> m_Open;
};

} // namespace ff::server
