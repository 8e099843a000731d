// The game's half of the ledger of grants (platform/backend/Grants.h): a call that charges gems or hands out goods is
// kept in the save, under its key, from before it is sent until the backend has heard that its goods are saved.
//
// With the answer the goods are handed out (GrantGoods) and saved, and the grant is marked as applied in the same
// save; then the cloud copy that holds them tells the backend. At each login the backend hands back whatever it has
// served and not heard of, and the game hands out what its save does not hold yet. So a game or a backend that stops at
// any moment, or an answer that is lost, costs nothing and pays nothing twice.
#pragma once

#include "platform/backend/BackendClient.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace ff::Grants {

/// A key for a call that may be made any number of times, such as a purchase. A claim's key names what it claims
/// instead, so that claiming it again after a restart is the same grant.
std::string NewKey(std::string_view kind);

/// Keeps the call in the save under `key`, which joins its parameters, and saves at once. False if that failed: then
/// the call must not go out.
bool Keep(const std::string& key, const std::string& function, Parameters& parameters);
/// The answer to a kept call: hands out its goods unless they have been, saves, and tells the backend.
void OnAnswer(const std::string& key, const std::optional<std::string>& answer);
/// The call failed, and may or may not have been served. The next login tells.
void OnFailure(const std::string& key);

/// Whether the save holds the grant's goods: not from the moment they are handed out until the save that follows.
/// Only a copy made after that save may tell the backend that they are saved.
bool IsSaved(std::string_view key);

/// After a login: hands out the goods of each grant that the backend has served and the save does not hold, saves,
/// and tells the backend. Calls `onSettled` once that has been decided; not if the backend gave no list.
void Settle(std::function<void()> onSettled);

} // namespace ff::Grants
