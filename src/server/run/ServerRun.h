// One server process: its store connections, its upkeep, the backend's rules and the web server that carries their
// calls, from its start until SIGINT or SIGTERM stops it.
#pragma once

#include "platform/Time.h"
#include "server/net/ServerOptions.h"
#include "server/store/StoreAddress.h"

#include <cstdint>
#include <filesystem>
#include <optional>

namespace ff::server {

struct RunSettings {
    StoreAddress store;
    ServerOptions options;
    /// The secret that signs gem vouchers; empty for the store's file with ".key" added, or "foil-server.key".
    std::filesystem::path secretFile;
    /// Where the clock starts, for tests; the machine's own if unset.
    std::optional<UtcTime> clock;
    /// Bytes of save and record that one player may keep, if not the rules' own.
    std::optional<std::int64_t> playerBytes;
};

/// Each line of the log goes to standard error in one write.
void LogToStandardError();

/// Serves until stopped, and returns the process's exit status. A store that can't be used, or is newer than this
/// program, stops it at once. Throws what it can't start on.
int RunServer(RunSettings settings);

/// Serves the site's files and no calls, as RunServer does, with no store behind it.
int RunSiteOnly(const ServerOptions& options);

} // namespace ff::server
