#include "server/run/StoreConnections.h"

#include "platform/Log.h"
#include "server/store/OpenStore.h"
#include "server/store/PostgresStore.h"

#include <condition_variable>
#include <mutex>

namespace ff::server {
namespace {

/// How often the health check asks the store whether it answers.
constexpr auto kHealthInterval = std::chrono::seconds(1);

} // namespace

Store& ConnectionPerThread::ThisThreads() {
    thread_local std::unique_ptr<Store> connection;
    if (!connection) {
        std::unique_ptr<Store> opened = OpenStore(m_Location);
        // A call's statements each find a player's few rows by their keys, which one plan serves whatever the keys.
        if (auto* postgres = dynamic_cast<PostgresStore*>(opened.get()))
            postgres->KeepPlans();
        connection = std::move(opened);
    }
    return *connection;
}

HealthWatch::HealthWatch(StoreAddress location)
    : m_Location(std::move(location)), m_Thread([this](const std::stop_token& stop) { Run(stop); }) {}

void HealthWatch::Run(const std::stop_token& stop) {
    std::unique_ptr<Store> store;
    std::mutex mutex;
    std::condition_variable_any wake;
    std::unique_lock lock(mutex);
    while (!stop.stop_requested()) {
        try {
            if (!store)
                store = OpenStore(m_Location);
            store->Query("SELECT 1");
            m_Healthy = true;
        } catch (const StoreError& error) {
            if (m_Healthy.exchange(false))
                Log::Error("The store can't be reached: {}", error.what());
            store.reset();
        }
        wake.wait_for(lock, stop, kHealthInterval, [] { return false; });
    }
}

} // namespace ff::server
