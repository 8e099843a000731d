// The store connections of one server process: one for each thread that serves calls, and one that watches whether
// the store answers.
#pragma once

#include "server/store/Store.h"
#include "server/store/StoreAddress.h"

#include <atomic>
#include <memory>
#include <thread>

namespace ff::server {

/// Each worker thread keeps a connection of its own, opened when it first serves.
class ConnectionPerThread {
public:
    explicit ConnectionPerThread(StoreAddress location) : m_Location(std::move(location)) {}

    /// Throws StoreError when it can't be opened; the next call tries again.
    Store& ThisThreads();

private:
    StoreAddress m_Location;
};

/// Asks the store every second whether it answers, on a connection of its own, so that the health check answers at
/// once and never waits behind the players' calls.
class HealthWatch {
public:
    explicit HealthWatch(StoreAddress location);

    bool IsHealthy() const { return m_Healthy.load(std::memory_order_relaxed); }

private:
    void Run(const std::stop_token& stop);

    StoreAddress m_Location;
    /// The store answered when the server started.
    std::atomic<bool> m_Healthy = true;
    std::jthread m_Thread;
};

} // namespace ff::server
