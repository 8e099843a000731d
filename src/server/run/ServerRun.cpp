#include "server/run/ServerRun.h"

#include "platform/Log.h"
#include "server/net/HttpServer.h"
#include "server/net/Pbkdf2Hasher.h"
#include "server/rules/BackendService.h"
#include "server/rules/GemVoucher.h"
#include "server/run/StoreConnections.h"
#include "server/run/UpkeepScheduler.h"
#include "server/store/OpenStore.h"

#include <fmt/format.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace ff::server {
namespace {

HttpServer* g_Server = nullptr;

/// The backend's rules, each call on the connection of the worker thread that serves it.
class BackendApi final : public ApiHandler {
public:
    BackendApi(const BackendService& service, ConnectionPerThread& connections, const HealthWatch& health)
        : m_Service(service), m_Connections(connections), m_Health(health) {}

    contract::WireAnswer Serve(const contract::WireCall& call) override {
        return m_Service.Serve([this]() -> Store& { return m_Connections.ThisThreads(); }, call);
    }

    bool IsHealthy() override { return m_Health.IsHealthy(); }

private:
    const BackendService& m_Service;
    ConnectionPerThread& m_Connections;
    const HealthWatch& m_Health;
};

/// The page's files alone, and no shops: a page that it serves plays on the backend in the browser's own storage.
class SiteOnly final : public ApiHandler {
public:
    contract::WireAnswer Serve(const contract::WireCall& /*call*/) override { return {404, "", std::nullopt}; }
    bool IsHealthy() override { return true; }
    bool IsBackend() override { return false; }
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

/// Where a phone on the same network finds the server, as `make web` says it.
void PrintAddresses(std::uint16_t port, bool isSecure) {
    fmt::print("Listening on port {}\n", port);
    fmt::print("Play at {}://localhost:{}\n", isSecure ? "https" : "http", port);
    std::fflush(stdout);
}

/// Serves until SIGINT or SIGTERM.
int ServeUntilStopped(HttpServer& server, bool isSecure) {
    g_Server = &server;
    std::signal(SIGINT, StopOnSignal);
    std::signal(SIGTERM, StopOnSignal);
    PrintAddresses(server.Port(), isSecure);
    server.Run();
    g_Server = nullptr;
    Log::Info("Stopped");
    return 0;
}

} // namespace

void LogToStandardError() {
    Log::SetSink(WriteLogLine);
}

int RunServer(RunSettings settings) {
    if (settings.clock)
        WallClock::StartAt(*settings.clock);
    const StoreAddress& location = settings.store;
    // Opened first, so that a store that can't be used, or is newer than this program, stops it at once. The upkeep
    // keeps this connection.
    std::unique_ptr<Store> first = OpenStore(location);

    BackendRules rules = BackendRules::Load();
    std::filesystem::path secretFile = settings.secretFile;
    if (secretFile.empty())
        secretFile = location.kind == EStoreKind::Sqlite ? std::filesystem::path(location.location) += ".key"
                                                         : std::filesystem::path("foil-server.key");
    rules.voucherSecret = LoadOrMakeSecret(secretFile, ESecretAccess::OwnerOnly);
    if (settings.playerBytes)
        rules.maxStoredBytesPerPlayer = *settings.playerBytes;
    const Pbkdf2Hasher hasher;
    const BackendService service(std::move(rules), WithoutPassword(location.location), &hasher);
    ConnectionPerThread connections(location);
    const HealthWatch health(location);
    BackendApi api(service, connections, health);
    HttpServer server(settings.options, api);
    // What is due for everybody is done before the first call is served.
    const UpkeepScheduler upkeep(location, std::move(first), service.Rules());
    return ServeUntilStopped(server, !settings.options.certificateFile.empty());
}

int RunSiteOnly(const ServerOptions& options) {
    SiteOnly handler;
    HttpServer server(options, handler);
    return ServeUntilStopped(server, !options.certificateFile.empty());
}

} // namespace ff::server
