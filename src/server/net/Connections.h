// The connections that are open, so that Stop can reach each, and the limits on their number can be kept: for the
// whole server, and for each address.
#pragma once

#include "server/net/ServerOptions.h"

#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include <boost/asio/any_io_executor.hpp>

namespace ff::server {

/// One open connection, driven on its own strand.
class Connection {
public:
    using Clock = std::chrono::steady_clock;

    virtual ~Connection() = default;

    virtual boost::asio::any_io_executor Executor() = 0;
    /// Ends the connection if it waits for a request; one under way is answered first, and then closed.
    virtual void CloseIfIdle() = 0;
    /// The same, for a connection that has waited for its next request since before `before`.
    virtual void CloseIfIdleSince(Clock::time_point before) = 0;
    /// Ends the connection whatever it was doing.
    virtual void Close() = 0;
};

enum class EAdmission { Admitted, ServerFull, AddressFull };

class Connections {
public:
    /// Holds a place for a connection from `address`, unless `limit` are open or held already, or `perAddress` from
    /// its address. An empty address (a trusted proxy's) is counted towards `limit` only; a `perAddress` of 0 is no
    /// limit. The place is counted from now, in the order the connections came.
    EAdmission Reserve(const std::string& address, std::size_t limit, std::size_t perAddress);
    /// The connection that takes a place held for its address, counted until Remove.
    void Open(const std::shared_ptr<Connection>& connection, const std::string& address);
    /// Called as a connection is destroyed; nothing happens for one that wasn't counted.
    void Remove(const Connection* connection);
    std::size_t Count() const { return m_Count.load(std::memory_order_relaxed); }
    /// Runs the action on each open connection's strand, later, for those that are still open then.
    void Post(const std::function<void(Connection&)>& action) const;

private:
    struct Entry {
        std::weak_ptr<Connection> connection;
        std::string address;
    };

    mutable std::mutex m_Mutex;
    std::unordered_map<const Connection*, Entry> m_Open;
    std::unordered_map<std::string, std::size_t> m_ByAddress; ///< Open and held.
    std::size_t m_Held = 0;                                   ///< Places held for connections not yet open.
    std::atomic<std::size_t> m_Count = 0;                     ///< Open and held.
};

/// How long a connection may wait for its next request while `open` are open: the idle timeout until the busy share
/// of the cap, then less in step with the room that is left, down to the busy idle timeout at the cap.
std::chrono::milliseconds IdleTimeoutAt(const ServerLimits& limits, std::size_t open);

} // namespace ff::server
