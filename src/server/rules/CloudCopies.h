// The versioned cloud copy of a player's shop, and the shop kept aside when a device chose another.
//
// The copy is the player's save section; beside it the backend keeps its version, which each copy that it takes
// raises by one, and the time the copy was last written. A device that sends a copy names the version it was made
// from, so that a copy made before another device's is refused rather than written over it.
#pragma once

#include "platform/backend/RecordKeys.h"
#include "server/rules/Request.h"

namespace ff::server {

/// Answered beside the copy, in the player's own read of it. Nobody writes them.
inline constexpr std::string_view kCloudVersionKey = recordkey::kCloudVersion;
inline constexpr std::string_view kCloudSavedAtKey = recordkey::kCloudSavedAt;
/// A shop kept aside is given back this long. Upkeep erases it a day later, for clocks that differ.
inline constexpr std::int64_t kAsideSeconds = std::int64_t{30} * 86400;
inline constexpr std::int64_t kAsideErasedSeconds = kAsideSeconds + 86400;

/// The version of the player's copy: 0 before the first that the backend took.
std::int64_t CloudVersion(Store& db, const std::string& playerId);

/// Writes the copy's values, or keeps them aside, as the upload's mode says, in the caller's quota.
CloudCopy SaveCloudCopy(const Request& request, const CloudUpload& upload);
/// The shop kept aside becomes the copy, and the copy is kept aside in its place.
CloudCopy SwapCloudCopy(const Request& request);

/// Refuses values that name a key the backend keeps beside the copy.
void RequireWritableKeys(const KeyValues& values);
/// Adds those of the kept keys among `keys` to the caller's read of their own copy.
void AddKeptKeys(const Request& request, const Strings& keys, KeyValues& data);
/// Those of `keys` in the caller's shop kept aside, with the time it was written; nothing once it is too old.
UserDataResult ReadAside(const Request& request, const Strings& keys);

/// Erases the shops kept aside before `now` by kAsideErasedSeconds. Returns how many.
int EraseOldAsides(Store& db, ServerTime now);

} // namespace ff::server
