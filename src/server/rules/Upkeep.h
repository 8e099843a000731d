// Work that is done once for all players rather than in anybody's request: erasing the accounts whose grace has run
// out, fixing the final places of each season that has ended, erasing the shops kept aside too long, and sweeping away
// expired tickets.
#pragma once

#include "server/rules/BackendRules.h"

#include <chrono>
#include <cstdint>
#include <limits>
#include <optional>

namespace ff::server {

/// How often a process that serves a store does its upkeep.
inline constexpr std::chrono::seconds kUpkeepInterval{60};

class Store;

struct UpkeepDone {
    int erasedAccounts = 0;
    int closedSeasons = 0;
    int erasedAsides = 0;
};

/// The time that the upkeep goes by: the store's clock, which every process that shares the store reads alike, so that
/// servers whose own clocks differ never undo each other's work. A clock that was set, as tests do, stands in for it.
/// The play lease and the cloud copy go by it too. Inside a transaction.
ServerTime UpkeepTime(Store& db);

/// Inside a transaction of its own: its reads span whole tables, and would collide with the players' calls. Safe to run
/// at any time from any number of processes: a job that another process is at is left to it, without waiting, and
/// what is done is not done again.
UpkeepDone RunUpkeep(Store& db, const BackendRules& rules, ServerTime now);

/// When one process last did the upkeep, by its own clock, so that it does it once an interval. For one thread.
class UpkeepSchedule {
public:
    /// Runs the upkeep in a transaction of its own, by the store's time, if an interval has gone by since it last did
    /// or the clock has been set back. What was done; nothing when it wasn't due, or failed (which is logged, and
    /// leaves it due).
    std::optional<UpkeepDone> RunIfDue(Store& db, const BackendRules& rules);
    /// The same, due or not.
    std::optional<UpkeepDone> RunNow(Store& db, const BackendRules& rules);

private:
    static constexpr std::int64_t kNever = std::numeric_limits<std::int64_t>::min();
    std::int64_t m_Last = kNever;
};

} // namespace ff::server
