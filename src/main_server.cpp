// foil-server: the backend that every player's game shares, over HTTP. See docs/server.md.
//
//   foil-server --store sqlite:backend.sqlite --site build/web/site
//   foil-server --store none --site build/web/site
//   foil-server --store postgresql://user@host/foil --port 8443 --certificate cert.pem --key key.pem
//   foil-server --store STORE admin send PLAYER KEY VALUE
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/backend/Amounts.h"
#include "platform/backend/BackendClient.h"
#include "platform/backend/RecordKeys.h"
#include "server/net/HttpServer.h"
#include "server/net/Pbkdf2Hasher.h"
#include "server/rules/BackendService.h"
#include "server/rules/GemVoucher.h"
#include "server/rules/PlayerData.h"
#include "server/rules/Upkeep.h"
#include "server/store/OpenStore.h"
#include "server/store/StoreAddress.h"

#include <CLI/CLI.hpp>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <limits>
#include <mutex>
#include <thread>
#include <unistd.h>

namespace {

using namespace ff;
using namespace ff::server;

/// Once a minute each server looks for work done once for everyone; the store lets only one do it.
constexpr auto kUpkeepInterval = std::chrono::seconds(60);
/// How often the health check asks the store whether it answers, on a connection of its own.
constexpr auto kHealthInterval = std::chrono::seconds(1);

HttpServer* g_Server = nullptr;

/// A password written into `--store` is shown by `ps` to everyone on the machine: it is blanked there as soon as the
/// server has read it.
void HidePasswordOfStore(int argc, char** argv, const std::string& store) {
    if (!HoldsPassword(store))
        return;
    const std::string hidden = WithoutPassword(store);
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

/// Each worker thread keeps a connection of its own, opened when it first serves.
class ConnectionPerThread {
public:
    explicit ConnectionPerThread(StoreAddress location) : m_Location(std::move(location)) {}

    Store& ThisThreads() {
        thread_local std::unique_ptr<Store> connection;
        if (!connection)
            connection = OpenStore(m_Location);
        return *connection;
    }

private:
    StoreAddress m_Location;
};

/// Asks the store every second whether it answers, on a connection of its own, so that the health check answers at
/// once and never waits behind the players' calls.
class HealthWatch {
public:
    explicit HealthWatch(StoreAddress location)
        : m_Location(std::move(location)), m_Thread([this](const std::stop_token& stop) { Run(stop); }) {}

    bool IsHealthy() const { return m_Healthy.load(std::memory_order_relaxed); }

private:
    void Run(const std::stop_token& stop) {
        std::unique_ptr<Store> store;
        std::mutex mutex;
        std::condition_variable_any wake;
        std::unique_lock lock(mutex);
        while (!stop.stop_requested()) {
            try {
                if (!store)
                    store = OpenStore(m_Location);
                store->Query("SELECT 1");
                m_Healthy = true;
            } catch (const StoreError& error) {
                if (m_Healthy.exchange(false))
                    Log::Error("The store can't be reached: {}", error.what());
                store.reset();
            }
            wake.wait_for(lock, stop, kHealthInterval, [] { return false; });
        }
    }

    StoreAddress m_Location;
    /// The store answered when the server started.
    std::atomic<bool> m_Healthy = true;
    std::jthread m_Thread;
};

class BackendApi final : public ApiHandler {
public:
    BackendApi(const BackendService& service, ConnectionPerThread& connections, const HealthWatch& health)
        : m_Service(service), m_Connections(connections), m_Health(health) {}

    ApiAnswer Serve(const ApiCall& call) override {
        const contract::WireAnswer answer =
            m_Service.Serve([this]() -> Store& { return m_Connections.ThisThreads(); },
                            {call.operation, call.ticket, call.body, call.clientVersion, call.address});
        return {answer.status, answer.body, answer.retryAfterSeconds, answer.playerId, answer.issuedTicket};
    }

    bool IsHealthy() override { return m_Health.IsHealthy(); }

private:
    const BackendService& m_Service;
    ConnectionPerThread& m_Connections;
    const HealthWatch& m_Health;
};

/// Runs the upkeep now and then until told to stop, on a connection of its own.
class Upkeeper {
public:
    Upkeeper(const StoreAddress& location, const BackendRules& rules)
        : m_Thread([this, location, &rules] { Run(location, rules); }) {}
    Upkeeper(const Upkeeper&) = delete;
    Upkeeper& operator=(const Upkeeper&) = delete;
    ~Upkeeper() {
        {
            const std::scoped_lock lock(m_Mutex);
            m_IsStopping = true;
        }
        m_Wake.notify_all();
    }

private:
    void Run(const StoreAddress& location, const BackendRules& rules) {
        std::unique_lock lock(m_Mutex);
        while (!m_IsStopping) {
            lock.unlock();
            try {
                const std::unique_ptr<Store> store = OpenStore(location);
                Transaction transaction(*store);
                const UpkeepDone done = RunUpkeep(*store, rules, UpkeepTime(*store));
                transaction.Commit();
                if (done.erasedAccounts > 0 || done.closedSeasons > 0)
                    Log::Info("Upkeep: {} accounts erased, {} seasons closed", done.erasedAccounts, done.closedSeasons);
            } catch (const StoreError& error) {
                Log::Warning("Upkeep waits for the store: {}", error.what());
            }
            lock.lock();
            m_Wake.wait_for(lock, kUpkeepInterval, [this] { return m_IsStopping; });
        }
    }

    std::mutex m_Mutex;
    std::condition_variable m_Wake;
    bool m_IsStopping = false;
    std::jthread m_Thread;
};

/// Each line goes out in one write, with no lock of the C library's: the I/O threads log every answer, and would
/// otherwise queue for standard error's lock.
void WriteLogLine(ELogLevel level, std::string_view line) {
    const std::string_view prefix =
        level == ELogLevel::Error ? "error: " : (level == ELogLevel::Warning ? "warning: " : "");
    std::string whole;
    whole.reserve(prefix.size() + line.size() + 1);
    whole.append(prefix).append(line).push_back('\n');
    for (std::size_t written = 0; written < whole.size();) {
        const ssize_t done = write(STDERR_FILENO, whole.data() + written, whole.size() - written);
        if (done < 0 && errno == EINTR)
            continue;
        if (done <= 0)
            return;
        written += static_cast<std::size_t>(done);
    }
}

void StopOnSignal(int /*signal*/) {
    if (g_Server)
        g_Server->Stop();
}

/// The accounts of the device that logs in with `device`: a phone by its own id, a desktop by its custom one. A game
/// service's id is no device's.
std::vector<std::string> AccountsOfDevice(Store& store, std::string_view device) {
    return store.Column(
        "SELECT DISTINCT player FROM identities WHERE identity = ? AND kind IN (?, ?, ?) ORDER BY player",
        {device, static_cast<int>(EIdentityKind::AndroidDevice), static_cast<int>(EIdentityKind::IosDevice),
         static_cast<int>(EIdentityKind::Custom)});
}

/// Writes a value into a player's record, where the game reads it at its next login.
int SendToPlayer(const StoreAddress& location, const std::string& player, const std::string& key,
                 const std::string& value) {
    constexpr std::string_view kDevicePrefix = "device:";
    std::string written = value;
    // The game and the backend would both clear a grant that is no count of gems without paying it.
    if (key == recordkey::kGemGrant) {
        const std::optional<int> gems = ReadAmount(value);
        if (!gems || *gems < 0) {
            fmt::print(stderr, "A gem grant is a whole count of gems from 0 to {}, and \"{}\" is none\n",
                       std::numeric_limits<int>::max(), value);
            return 2;
        }
        written = std::to_string(*gems);
    }
    const std::unique_ptr<Store> store = OpenStore(location);
    Transaction transaction(*store);
    std::string playerId = player;
    if (player.starts_with(kDevicePrefix)) {
        const std::string_view device = std::string_view(player).substr(kDevicePrefix.size());
        const std::vector<std::string> accounts = AccountsOfDevice(*store, device);
        if (accounts.empty()) {
            fmt::print(stderr, "No account has the device {}\n", device);
            return 1;
        }
        if (accounts.size() > 1) {
            fmt::print(stderr, "The device {} names several accounts ({}): send to one of them by its id\n", device,
                       fmt::join(accounts, ", "));
            return 1;
        }
        playerId = accounts.front();
    }
    if (!store->First("SELECT 1 FROM accounts WHERE id = ?", {playerId})) {
        fmt::print(stderr, "There is no player {}\n", playerId);
        return 1;
    }
    PlayerData(*store, playerId, ESection::Record).Set(key, written);
    transaction.Commit();
    fmt::print("{} of {} is now \"{}\"\n", key, playerId, written);
    return 0;
}

/// The page's files alone, and no shops: a page that it serves plays on the backend in the browser's own storage.
class SiteOnly final : public ApiHandler {
public:
    ApiAnswer Serve(const ApiCall& /*call*/) override { return {404, "", std::nullopt}; }
    bool IsHealthy() override { return true; }
    bool IsBackend() override { return false; }
};

/// Where a phone on the same network finds the server, as `make web` says it.
void PrintAddresses(std::uint16_t port, bool isSecure) {
    fmt::print("Listening on port {}\n", port);
    fmt::print("Play at {}://localhost:{}\n", isSecure ? "https" : "http", port);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    Log::SetSink(WriteLogLine);
    CLI::App commandLine{"The backend that every player's game shares"};
    std::string store = "sqlite:backend.sqlite";
    std::string clock;
    std::filesystem::path secretFile;
    ServerOptions options;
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
    commandLine.add_option("--threads", options.workerThreads, "Threads that serve calls; 0 is two per core");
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
    CLI::Option* playerBytesOption =
        commandLine
            .add_option("--player-bytes", playerBytes,
                        "Bytes of save and record that one player may keep; 1 MiB unless the settings say otherwise")
            ->check(CLI::PositiveNumber);
    commandLine
        .add_option("--connections-per-address", options.limits.connectionsPerAddress,
                    "Connections open at once from one address (an IPv6 one by its /64); 0 is no limit")
        ->capture_default_str();
    commandLine
        .add_option("--trust-proxy", options.trustedProxies,
                    "A proxy's address or CIDR range, whose X-Forwarded-For or Forwarded names the client; repeatable")
        ->allow_extra_args(false);
    double requestSeconds = std::chrono::duration<double>(options.limits.requestTimeout).count();
    commandLine
        .add_option("--request-timeout", requestSeconds,
                    "Seconds from a request's first byte to its last, after which it is dropped")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    CLI::App* admin = commandLine.add_subcommand("admin", "Support's tools")->require_subcommand(1);
    CLI::App* send = admin->add_subcommand("send", "Gives a player's record a value, which the game reads at login");
    std::string player, key, value;
    send->add_option("PLAYER", player, "A player's id, or device:DEVICE_ID")->required();
    send->add_option("KEY", key, "A record key, such as CustomGemAdd or CustomCall")->required();
    send->add_option("VALUE", value)->required();
    CLI11_PARSE(commandLine, argc, argv);
    options.limits.requestTimeout =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::duration<double>(requestSeconds));
    if (options.certificateFile.empty() != options.keyFile.empty()) {
        fmt::print(stderr, "TLS takes both --certificate and --key\n");
        return 2;
    }

    if (store == "none") {
        if (send->parsed()) {
            fmt::print(stderr, "admin takes a store\n");
            return 2;
        }
        try {
            SiteOnly handler;
            HttpServer server(options, handler);
            g_Server = &server;
            std::signal(SIGINT, StopOnSignal);
            std::signal(SIGTERM, StopOnSignal);
            PrintAddresses(server.Port(), !options.certificateFile.empty());
            server.Run();
            g_Server = nullptr;
            return 0;
        } catch (const std::exception& error) {
            fmt::print(stderr, "foil-server: {}\n", error.what());
            return 1;
        }
    }

    HidePasswordOfStore(argc, argv, store);
    StoreAddress location;
    try {
        location = ParseStoreAddress(store);
    } catch (const std::invalid_argument& error) {
        fmt::print(stderr, "foil-server: {}\n", error.what());
        return 2;
    }
    if (HoldsPassword(store))
        Log::Warning("The store's URL holds a password, which others on this machine may see as the server starts: "
                     "give it in PGPASSWORD or a password file (PGPASSFILE, ~/.pgpass) instead");

    try {
        if (send->parsed())
            return SendToPlayer(location, player, key, value);
        if (!clock.empty()) {
            const std::optional<UtcTime> start = ParseUtcTime(clock);
            if (!start) {
                fmt::print(stderr, "--clock takes a time such as 2027-03-02T09:00:00Z\n");
                return 2;
            }
            WallClock::StartAt(*start);
        }
        // Opened once here, so that a store that can't be used, or is newer than this program, stops it at once.
        OpenStore(location);

        BackendRules rules = BackendRules::Load();
        if (secretFile.empty())
            secretFile = location.kind == EStoreKind::Sqlite ? std::filesystem::path(location.location) += ".key"
                                                             : std::filesystem::path("foil-server.key");
        rules.voucherSecret = LoadOrMakeSecret(secretFile, ESecretAccess::OwnerOnly);
        if (*playerBytesOption)
            rules.maxStoredBytesPerPlayer = playerBytes;
        const Pbkdf2Hasher hasher;
        const BackendService service(std::move(rules), WithoutPassword(location.location), &hasher);
        ConnectionPerThread connections(location);
        const HealthWatch health(location);
        BackendApi api(service, connections, health);
        HttpServer server(options, api);
        const Upkeeper upkeep(location, service.Rules());
        g_Server = &server;
        std::signal(SIGINT, StopOnSignal);
        std::signal(SIGTERM, StopOnSignal);
        PrintAddresses(server.Port(), !options.certificateFile.empty());
        server.Run();
        g_Server = nullptr;
        Log::Info("Stopped");
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "foil-server: {}\n", error.what());
        return 1;
    }
}
