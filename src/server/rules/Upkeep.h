// Work that is done once for all players rather than in anybody's request: erasing the accounts whose grace has run
// out, fixing the final places of each season that has ended, erasing the shops kept aside too long, and sweeping away
// expired tickets.
#pragma once

#include "server/rules/BackendRules.h"

namespace ff::server {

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

/// Inside a transaction of its own. A login runs it first when a minute has gone since the last time its process did.
/// Safe to run at any time from any number of processes: a job that another process is at is left to it, without
/// waiting, and what is done is not done again.
UpkeepDone RunUpkeep(Store& db, const BackendRules& rules, ServerTime now);

} // namespace ff::server
