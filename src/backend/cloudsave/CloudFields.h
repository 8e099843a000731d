// The one list of what the cloud save holds: each key, the request that carries it, and how it is restored.
#pragma once

#include "core/numbers/BigNumberValue.h"
#include "platform/backend/BackendClient.h"
#include "platform/backend/RecordKeys.h"

#include <cstdint>
#include <string>

namespace ff::cloud {

/// The keys that are saved together: what a change asks to send. A copy carries every group asked for since the last.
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

/// Kept by the backend beside each copy: its version, and when it was written (seconds since 1970).
inline constexpr const char* kVersionKey = recordkey::kCloudVersion;
inline constexpr const char* kSavedAtKey = recordkey::kCloudSavedAt;

/// What a player tells one shop from another by.
struct ShopSummary {
    /// Empty when the copy was written by a game that didn't send it.
    std::string name;
    int fame = 0;
    BigNumberValue coins;
    /// Kinds of card in the albums.
    int cards = 0;
    /// Seconds since 1970; 0 when unknown.
    std::int64_t savedAt = 0;
};
ShopSummary Summarize(const KeyValues& copy);
/// A whole number of the backend's own keys, which may be larger than the save's numbers.
std::int64_t WholeOrZero(std::string_view text);
ShopSummary SummarizeThisShop();

} // namespace ff::cloud
