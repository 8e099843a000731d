// The one list of what the cloud save holds: each key, the request that carries it, and how it is restored.
#pragma once

#include "platform/backend/BackendClient.h"

namespace ff::cloud {

/// The keys that travel in one request; the backend takes ten at most.
enum class EGroup {
    Stamp,
    Important,
    ToDo,
    Visitors,
    DestinyTutorial,
    Cards,
    Stock,
    Shelves,
    Quests,
    PlayTables,
    Counters,
    Tutorial,
    GhostCards,
};

/// The group's keys, with the values that the player state has now.
KeyValues Collect(EGroup group);
/// Every key that a restore reads.
Strings RestoredKeys();
/// Copies into the player state, then makes that safe to play on. A key that is absent leaves its value as it is.
void Restore(const KeyValues& data);

} // namespace ff::cloud
