/*
 * Runs the upkeep first on the constructing thread, then on its own thread, so the two never share
 * the connection at once.
 */
#include "server/run/UpkeepScheduler.h"

#include "platform/Log.h"
#include "server/store/OpenStore.h"

namespace ff::server {

UpkeepScheduler::UpkeepScheduler(StoreAddress location, std::unique_ptr<Store> connection, const BackendRules& rules)
    : m_Location(std::move(location)), m_Connection(std::move(connection)), m_Rules(rules) {
    RunOnce();
    m_Thread = std::thread([this] { Run(); });
}

UpkeepScheduler::~UpkeepScheduler() {
    {
        // Set under the lock, or the thread could miss the wake between testing the flag and
        // sleeping.
        const std::scoped_lock lock(m_Mutex);
        m_IsStopping = true;
    }
    m_Wake.notify_all();
    m_Thread.join();
}

void UpkeepScheduler::RunOnce() {
    try {
        if (!m_Connection)
            m_Connection = OpenStore(m_Location);
    } catch (const StoreError& error) {
        Log::Warning("The upkeep waits for the store: {}", error.what());
        return;
    }
    // A connection that failed is not trusted again: it may have been lost.
    if (!m_Schedule.RunNow(*m_Connection, m_Rules))
        m_Connection.reset();
}

void UpkeepScheduler::Run() {
    std::unique_lock lock(m_Mutex);
    // A timeout gives false and runs a turn; stopping gives true and ends the loop.
    while (!m_Wake.wait_for(lock, kUpkeepInterval, [this] { return m_IsStopping; })) {
        // Lets the destructor set the flag during a turn, though its join still waits for that
        // turn.
        lock.unlock();
        RunOnce();
        lock.lock();
    }
}

} // namespace ff::server
