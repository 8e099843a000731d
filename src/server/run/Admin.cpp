/*
 * Carries out two commands on a store and returns a number for each: 0 when it is done, 1 when
 * what the store holds stands in the way, 2 when the value given is malformed. SendToPlayer checks
 * the value, finds the account and writes one key of its record in a single transaction.
 * PrintStoreStatus compares the version of the store's tables with the latest this program knows
 * and lists the steps between, running none of them.
 */
#include "server/run/Admin.h"

#include "platform/backend/Amounts.h"
#include "platform/backend/BackendClient.h"
#include "platform/backend/RecordKeys.h"
#include "server/rules/PlayerData.h"
#include "server/store/Migrations.h"
#include "server/store/OpenStore.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <cstdio>
#include <filesystem>
#include <limits>

namespace ff::server {
namespace {

/// The accounts of the device that logs in with `device`: a phone by its own id, a desktop by its custom one. A game
/// service's id is no device's.
std::vector<std::string> AccountsOfDevice(Store& store, std::string_view device) {
    // One player may have the same identity under more than one of these kinds, and DISTINCT keeps
    // that from looking like several accounts to SendToPlayer.
    return store.Column(
        "SELECT DISTINCT player FROM identities WHERE identity = ? AND kind IN (?, ?, ?) ORDER BY player",
        {device, static_cast<int>(EIdentityKind::AndroidDevice), static_cast<int>(EIdentityKind::IosDevice),
         static_cast<int>(EIdentityKind::Custom)});
}

} // namespace

int SendToPlayer(const StoreAddress& location, const std::string& player, const std::string& key,
                 const std::string& value) {
    constexpr std::string_view kDevicePrefix = "device:";
    std::string written = value;
    // The game and the backend would both clear a grant that is no count of gems without paying it.
    if (key == recordkey::kGemGrant) {
        // Checked before the store is opened, so a bad grant touches nothing. What is stored is
        // the number written out again, not the text as it was typed.
        const std::optional<int> gems = ReadAmount(value);
        if (!gems || *gems < 0) {
            fmt::print(stderr, "A gem grant is a whole count of gems from 0 to {}, and \"{}\" is none\n",
                       std::numeric_limits<int>::max(), value);
            return 2;
        }
        written = std::to_string(*gems);
    }
    const std::unique_ptr<Store> store = OpenStore(location);
    // Each return before the commit below leaves without having written anything.
    Transaction transaction(*store);
    std::string playerId = player;
    // "device:abc" looks up the device abc, while a text without the prefix is taken as the
    // player's id itself.
    if (player.starts_with(kDevicePrefix)) {
        const std::string_view device = std::string_view(player).substr(kDevicePrefix.size());
        const std::vector<std::string> accounts = AccountsOfDevice(*store, device);
        if (accounts.empty()) {
            fmt::print(stderr, "No account has the device {}\n", device);
            return 1;
        }
        // Nothing here tells which of the accounts is meant, so none is chosen and the message
        // lists their ids to pick from.
        if (accounts.size() > 1) {
            fmt::print(stderr, "The device {} names several accounts ({}): send to one of them by its id\n", device,
                       fmt::join(accounts, ", "));
            return 1;
        }
        playerId = accounts.front();
    }
    // Covers both ways of naming the player, so that no record is written for an id without an
    // account.
    if (!store->First("SELECT 1 FROM accounts WHERE id = ?", {playerId})) {
        fmt::print(stderr, "There is no player {}\n", playerId);
        return 1;
    }
    PlayerData(*store, playerId, ESection::Record).Set(key, written);
    transaction.Commit();
    // Printed only once the commit has returned, and shows the value as stored.
    fmt::print("{} of {} is now \"{}\"\n", key, playerId, written);
    return 0;
}

int PrintStoreStatus(const StoreAddress& location) {
    const int latest = LatestSchemaVersion();
    int version = 0;
    std::error_code error;
    // Only an SQLite store is looked for as a file. If it is absent, version stays 0 and all the
    // steps after 0 are listed below. The error code keeps a failed look from throwing; it then
    // counts as absent.
    if (location.kind == EStoreKind::Sqlite && !std::filesystem::exists(location.location, error)) {
        fmt::print("There is no store at {} yet: the first start makes it\n", location.location);
    } else {
        version = SchemaVersion(*OpenStoreAsItIs(location));
    }
    // With tables at version 7 and a program that knows 5, this ends with 1 before any steps are
    // asked for. Equal versions go on and normally leave no step.
    if (version > latest) {
        fmt::print(stderr,
                   "The store's tables are at version {}, newer than this program knows ({}): it needs a newer "
                   "program\n",
                   version, latest);
        return 1;
    }
    fmt::print("The store's tables are at version {} of {}\n", version, latest);
    const std::vector<MigrationStep> steps = StepsAfter(version);
    if (steps.empty())
        fmt::print("No step is left to run\n");
    else
        fmt::print("Steps left to run, when a server next opens it:\n");
    for (const MigrationStep& step : steps)
        fmt::print("  {}: {}\n", step.version, step.summary);
    return 0;
}

} // namespace ff::server
