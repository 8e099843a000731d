// The upkeep of one server process: done once as it starts, before it serves, and then once an interval, on a store
// connection that the process keeps for it.
#pragma once

#include "server/rules/Upkeep.h"
#include "server/store/Store.h"
#include "server/store/StoreAddress.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace ff::server {

class UpkeepScheduler {
public:
    /// Does the upkeep once on `connection`, which it keeps, and then goes on at it on a thread of its own until it is
    /// destroyed. A connection that fails is opened again from `location` at the next turn.
    UpkeepScheduler(StoreAddress location, std::unique_ptr<Store> connection, const BackendRules& rules);
    ~UpkeepScheduler();
    UpkeepScheduler(const UpkeepScheduler&) = delete;
    UpkeepScheduler& operator=(const UpkeepScheduler&) = delete;

private:
    void RunOnce();
    void Run();

    StoreAddress m_Location;
    std::unique_ptr<Store> m_Connection;
    const BackendRules& m_Rules;
    UpkeepSchedule m_Schedule;
    std::mutex m_Mutex;
    std::condition_variable m_Wake;
    bool m_IsStopping = false;
    std::thread m_Thread;
};

} // namespace ff::server
