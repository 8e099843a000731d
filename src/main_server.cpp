// foil-server: the backend that every player's game shares, over HTTP. See docs/server.md.
//
//   foil-server --store sqlite:backend.sqlite --site build/web/site
//   foil-server --store none --site build/web/site
//   foil-server --store postgresql://user@host/foil --port 8443 --certificate cert.pem --key key.pem
//   foil-server --store STORE status
//   foil-server --store STORE admin send PLAYER KEY VALUE
#include "platform/Log.h"
#include "server/run/Admin.h"
#include "server/run/ServerRun.h"
#include "server/store/StoreAddress.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <chrono>
#include <cstdio>
#include <exception>
#include <stdexcept>

namespace {

using namespace ff;
using namespace ff::server;

/// A password written into `--store` is shown by `ps` to everyone on the machine: it is blanked there as soon as the
/// server has read it.
void HidePasswordOfStore(int argc, char** argv, const std::string& store) {
    if (!HoldsPassword(store))
        return;
    // The blanked address is padded to the old length: one of 30 characters that shrinks to 22
    // ends in eight spaces.
    const std::string hidden = WithoutPassword(store);
    // Starts after the program's name. The address is searched for within each argument, so both
    // spellings are found: at 0 when it stands alone, and at 8 in "--store=ADDRESS".
    for (int index = 1; index < argc; ++index) {
        const std::string_view argument = argv[index];
        const std::size_t at = argument.find(store);
        if (at == std::string_view::npos)
            continue;
        // The text keeps its place and length, as the process's memory holds it.
        for (std::size_t offset = 0; offset < store.size(); ++offset)
            argv[index][at + offset] = offset < hidden.size() ? hidden[offset] : ' ';
    }
}

} // namespace

// Returns 2 for usage errors found here and 1 for an exception while running. The parser's macro
// returns codes of its own, and otherwise the result is that of the function that did the work.
int main(int argc, char** argv) {
    LogToStandardError();
    CLI::App commandLine{"The backend that every player's game shares"};
    std::string store = "sqlite:backend.sqlite";
    std::string clock;
    std::filesystem::path secretFile;
    ServerOptions options;
    // Set before the option is added, because capture_default_str copies the value held at that
    // moment into the help text.
    options.port = 8080;
    commandLine
        .add_option("--store", store,
                    "sqlite:PATH, or a postgresql://USER@HOST:PORT/DATABASE URL, its password in PGPASSWORD or a "
                    "password file; none serves only --site")
        ->capture_default_str();
    commandLine.add_option("--address", options.address, "Where to listen; :: is every address")->capture_default_str();
    commandLine.add_option("--port", options.port, "0 picks a free one")->capture_default_str();
    commandLine.add_option("--site", options.siteFolder, "The page's files, served beside the calls");
    commandLine.add_option("--certificate", options.certificateFile, "TLS: the certificate chain, PEM");
    commandLine.add_option("--key", options.keyFile, "TLS: the certificate's private key, PEM");
    commandLine.add_option("--threads", options.workerThreads,
                           "Threads that serve calls; 0 is eight per core, at most 16");
    commandLine.add_option("--secret", secretFile,
                           "The file of the secret that signs gem vouchers, made if missing, its owner's alone; every "
                           "server of one store takes the same. Default: the SQLite file's name with .key, or "
                           "foil-server.key");
    commandLine.add_option("--clock", clock, "Where the clock starts, as 2027-03-02T09:00:00Z; for tests");
    commandLine
        .add_option("--address-rate", options.limits.perAddress.perSecond,
                    "Calls a second from one address; 0 is no limit")
        ->capture_default_str();
    commandLine
        .add_option("--ticket-rate", options.limits.perTicket.perSecond,
                    "Calls a second from one player, over all their logins; 0 is no limit")
        ->capture_default_str();
    std::int64_t playerBytes = 0;
    // The option itself is kept so that the code below can tell a number that was given from none
    // at all.
    CLI::Option* playerBytesOption =
        commandLine
            .add_option("--player-bytes", playerBytes,
                        "Bytes of save and record that one player may keep; 1 MiB unless the settings say otherwise")
            ->check(CLI::PositiveNumber);
    commandLine
        .add_option("--connections-per-address", options.limits.connectionsPerAddress,
                    "Connections open at once from one address (an IPv6 one by its /64); 0 is no limit")
        ->capture_default_str();
    // Each flag takes a single value, so that a plain word after it isn't read as one more proxy.
    commandLine
        .add_option("--trust-proxy", options.trustedProxies,
                    "A proxy's address or CIDR range, whose X-Forwarded-For or Forwarded names the client; repeatable")
        ->allow_extra_args(false);
    // The option is read as seconds with a fraction, starting from the built-in timeout, and is
    // turned back into milliseconds after parsing.
    double requestSeconds = std::chrono::duration<double>(options.limits.requestTimeout).count();
    commandLine
        .add_option("--request-timeout", requestSeconds,
                    "Seconds from a request's first byte to its last, after which it is dropped")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    CLI::App* status = commandLine.add_subcommand(
        "status", "Prints the version of the store's tables and the steps still to run, and changes nothing");
    // "admin" needs a subcommand of its own; alone, it is a parse error.
    CLI::App* admin = commandLine.add_subcommand("admin", "Support's tools")->require_subcommand(1);
    CLI::App* send = admin->add_subcommand("send", "Gives a player's record a value, which the game reads at login");
    std::string player, key, value;
    send->add_option("PLAYER", player, "A player's id, or device:DEVICE_ID")->required();
    send->add_option("KEY", key, "A record key, such as CustomGemAdd or CustomCall")->required();
    send->add_option("VALUE", value)->required();
    // The bound variables get their values here, so whatever reads them has to come later. On
    // --help or a parse error the macro leaves main.
    CLI11_PARSE(commandLine, argc, argv);
    // The cast cuts off what is less than a millisecond: 1.5 gives 1500 ms, and 0.0125 gives 12
    // ms.
    options.limits.requestTimeout =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::duration<double>(requestSeconds));
    // Compares whether each is missing: both or neither passes, and one alone is refused.
    if (options.certificateFile.empty() != options.keyFile.empty()) {
        fmt::print(stderr, "TLS takes both --certificate and --key\n");
        return 2;
    }

    // Handled before the address is parsed, as "none" stands for no store. Only the server options
    // go on from here; the clock, the secret file and the player's byte limit aren't passed.
    if (store == "none") {
        if (send->parsed() || status->parsed()) {
            fmt::print(stderr, "admin and status take a store\n");
            return 2;
        }
        try {
            return RunSiteOnly(options);
        } catch (const std::exception& error) {
            fmt::print(stderr, "foil-server: {}\n", error.what());
            return 1;
        }
    }

    // Comes before parsing, so that an address that then fails to parse has been blanked as well.
    HidePasswordOfStore(argc, argv, store);
    StoreAddress location;
    try {
        location = ParseStoreAddress(store);
    } catch (const std::invalid_argument& error) {
        fmt::print(stderr, "foil-server: {}\n", error.what());
        return 2;
    }
    // The variable is the parser's own copy, which the blanking of argv didn't touch, so the
    // password can still be detected here.
    if (HoldsPassword(store))
        Log::Warning("The store's URL holds a password, which others on this machine may see as the server starts: "
                     "give it in PGPASSWORD or a password file (PGPASSFILE, ~/.pgpass) instead");

    try {
        if (send->parsed())
            return SendToPlayer(location, player, key, value);
        if (status->parsed())
            return PrintStoreStatus(location);
        // The options are moved from, so anything below has to use the settings instead. The two
        // empty values are the clock and the byte limit, which stay unset unless their options
        // were given.
        RunSettings settings{location, std::move(options), secretFile, std::nullopt, std::nullopt};
        if (!clock.empty()) {
            settings.clock = ParseUtcTime(clock);
            // A text that can't be read as a time leaves the clock empty, which is told here from
            // an option not given.
            if (!settings.clock) {
                fmt::print(stderr, "--clock takes a time such as 2027-03-02T09:00:00Z\n");
                return 2;
            }
        }
        // True if the option was on the command line. Without the test, the starting 0 would be
        // passed on as a limit.
        if (*playerBytesOption)
            settings.playerBytes = playerBytes;
        return RunServer(std::move(settings));
    } catch (const std::exception& error) {
        fmt::print(stderr, "foil-server: {}\n", error.what());
        return 1;
    }
}
