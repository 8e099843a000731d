// What an operator and support do to a store beside the running servers. Each returns the process's exit status and
// says what it did on standard output, or why not on standard error.
#pragma once

#include "server/store/StoreAddress.h"

#include <string>

namespace ff::server {

/// Writes a value into a player's record, where the game reads it at its next login. `player` is an account's id, or
/// `device:ID` for the one account of a device.
int SendToPlayer(const StoreAddress& location, const std::string& player, const std::string& key,
                 const std::string& value);

/// Prints the version of the store's tables and the steps that opening it would still take, and changes nothing: a
/// SQLite file that is missing stays so. 1 for a store newer than this program.
int PrintStoreStatus(const StoreAddress& location);

} // namespace ff::server
