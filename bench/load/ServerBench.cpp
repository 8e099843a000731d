// The server under the game's own mix of calls, from simulated players on this machine, on each store; the
// connections that it holds; and the database's own reference figure on the same PostgreSQL.
#include "Groups.h"
#include "Process.h"
#include "Report.h"
#include "load/FloodBench.h"
#include "load/GameMix.h"
#include "load/RunningServer.h"
#include "platform/backend/BackendRecords.h"
#include "playtest/TempFolder.h"
#include "support/Balancer.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <regex>
#include <sys/resource.h>
#include <thread>

namespace ff {
namespace {

using namespace std::chrono_literals;

/// Each player sends its next call once the last is answered: more players, more calls a second and longer waits.
/// The many find what a store serves at most; the few, how long a call takes at the goal's rate.
constexpr int kPlayers = 256;
constexpr int kFewPlayers = 64;
constexpr int kLoadThreads = 4;
constexpr auto kDuration = 20s;
/// Long enough that a call given up on after its tries shows, when there is any.
constexpr auto kPostgresDuration = 30s;
constexpr int kPgbenchThreads = 8;
constexpr double kPgbenchGoal = 2;
constexpr double kSqliteFewP99Milliseconds = 50;
constexpr std::size_t kHeldConnections = 20000;
constexpr double kPostgresCallsBudget = 5000;
constexpr double kSqliteCallsBudget = 1500;
constexpr double kP99BudgetMilliseconds = 25;
/// Each server of the balanced pair stands for a box of its own: it gets as many cores as the one that players reach
/// straight, and the balancer, the players and PostgreSQL others, so that the boxes' cores and not the store's are
/// what runs out. One core, as a server with more drives the PostgreSQL beside it on the same machine as far as it
/// goes; the balancer, a box of its own too, gets enough that it never waits for a core: it took under half of one
/// to pass on the two servers' 6,000 calls a second.
constexpr int kCoresPerServer = 1;
constexpr int kCoresOfTheBalancer = 2;
/// Fewer than the guide's cap of connections from one address, as the simulated players all come from 127.0.0.1.
constexpr int kBalancedPlayers = 200;
constexpr double kBalancedGoal = 1.8;
constexpr int kBalancedRounds = 3;

/// The server has no limit of calls nor of connections for the one address that all simulated players come from. Its
/// secret is kept in `folder`, which goes when the bench ends.
std::vector<std::string> ServerOptions(const std::string& store, const std::filesystem::path& folder) {
    return {"--store", store,           "--secret", (folder / "server.key").string(), "--address-rate",
            "0",       "--ticket-rate", "0",        "--connections-per-address",      "0"};
}

load::LoadFigures Play(std::uint16_t port, int players, std::chrono::seconds duration = kDuration) {
    return load::RunPlayers({
        .port = port,
        .players = players,
        .ioThreads = kLoadThreads,
        .duration = duration,
        .login = load::GameLogin,
        .play = load::GamePlay,
    });
}

void ReportFailures(const std::string& name, const load::LoadFigures& figures) {
    Report(fmt::format("{}: failed calls", name), static_cast<double>(figures.failures), "", 0);
    for (const auto& [status, those] : figures.failuresByStatus) {
        std::string operations;
        for (const auto& [operation, count] : those.byOperation)
            operations += fmt::format(" {} {}", operation, count);
        fmt::print("    {} of them {} ({}), the first {}\n", those.count,
                   status == 0 ? std::string("unanswered") : fmt::format("with status {}", status),
                   operations.substr(1), those.first);
    }
}

void MeasureMix(const std::string& name, const std::string& store, const std::filesystem::path& folder, double budget,
                int players = kPlayers, double p99Budget = kP99BudgetMilliseconds) {
    const load::RunningServer server(ServerOptions(store, folder));
    const load::LoadFigures figures = Play(server.Port(), players);
    ReportAtLeast(fmt::format("{}: calls a second, {} players", name, players), figures.callsPerSecond, "", budget);
    Report(fmt::format("{}: p50", name), figures.p50Milliseconds, "ms");
    Report(fmt::format("{}: p99", name), figures.p99Milliseconds, "ms", p99Budget);
    ReportFailures(name, figures);
}

/// Transactions committed and rolled back in a database, as PostgreSQL counts them.
struct Transactions {
    double committed = 0;
    double rolledBack = 0;
};

std::optional<Transactions> CountTransactions(const std::string& database) {
    // Called once the server has stopped: its connections have ended, and what they counted is in.
    const auto text =
        Output(fmt::format("psql -Atc \"SELECT pg_stat_force_next_flush(); SELECT xact_commit, xact_rollback FROM "
                           "pg_stat_database WHERE datname = '{}'\"",
                           database));
    Transactions counted;
    std::smatch match;
    if (!text || !std::regex_search(*text, match, std::regex(R"(([0-9]+)\|([0-9]+))")))
        return std::nullopt;
    counted.committed = std::stod(match[1]);
    counted.rolledBack = std::stod(match[2]);
    return counted;
}

/// pgbench's tpcb-like on the same PostgreSQL with as many clients as the game has players: transactions a second.
std::optional<double> Pgbench(int clients) {
    const auto text = Output(fmt::format("pgbench -n -b tpcb-like -c {} -j {} -T 15 foil_pgbench", clients,
                                         std::min(clients, kPgbenchThreads)));
    std::smatch match;
    if (text && std::regex_search(*text, match, std::regex(R"(tps = ([0-9.]+))")))
        return std::stod(match[1]);
    return std::nullopt;
}

/// The game's mix on PostgreSQL, and pgbench beside it: what the calls cost the database, against its own reference.
void MeasurePostgresMix(const std::string& store, const std::string& database, const std::filesystem::path& folder,
                        int players) {
    const std::string name = fmt::format("PostgreSQL, {} players", players);
    const std::optional<Transactions> before = CountTransactions(database);
    load::LoadFigures figures;
    {
        const load::RunningServer server(ServerOptions(store, folder));
        figures = Play(server.Port(), players, kPostgresDuration);
    }
    const std::optional<Transactions> after = CountTransactions(database);
    Report(fmt::format("{}: calls a second", name), figures.callsPerSecond, "");
    Report(fmt::format("{}: p50", name), figures.p50Milliseconds, "ms");
    Report(fmt::format("{}: p99", name), figures.p99Milliseconds, "ms", kP99BudgetMilliseconds);
    ReportFailures(name, figures);
    const auto unavailable = figures.failuresByStatus.find(BackendError::kStatusUnavailable);
    Report(fmt::format("{}: calls answered 503", name),
           unavailable == figures.failuresByStatus.end() ? 0 : static_cast<double>(unavailable->second.count), "", 0);
    if (before && after) {
        const double rolledBack = after->rolledBack - before->rolledBack;
        const double all = rolledBack + after->committed - before->committed;
        Report(fmt::format("{}: transactions rolled back and run again, of all", name),
               all > 0 ? 100 * rolledBack / all : 0, "%", 0.5);
    }
    if (const std::optional<double> reference = Pgbench(players)) {
        Report(fmt::format("pgbench tpcb-like, {} clients: transactions a second", players), *reference, "");
        ReportAtLeast(fmt::format("{}: the mix's calls against pgbench's transactions", name),
                      *reference > 0 ? figures.callsPerSecond / *reference : 0, "", kPgbenchGoal);
    } else {
        fmt::print("  pgbench failed\n");
    }
}

/// While it lives, the PostgreSQL that the environment names keeps each commit on the disk before it answers, as a
/// store that players trust must: the throw-away one is started without.
class CommitsOnDisk {
public:
    CommitsOnDisk() {
        m_IsOn = Output("psql -Atc 'ALTER SYSTEM SET fsync = on' && psql -Atc 'SELECT pg_reload_conf()'").has_value();
        const auto shown = Output("psql -Atc 'SHOW fsync'");
        if (!m_IsOn || !shown || !shown->starts_with("on"))
            fmt::print("  PostgreSQL's fsync could not be turned on: its figures are of commits kept in memory\n");
    }
    ~CommitsOnDisk() {
        if (m_IsOn)
            Output("psql -Atc 'ALTER SYSTEM RESET fsync' && psql -Atc 'SELECT pg_reload_conf()'");
    }
    CommitsOnDisk(const CommitsOnDisk&) = delete;
    CommitsOnDisk& operator=(const CommitsOnDisk&) = delete;

private:
    bool m_IsOn = false;
};

/// `count` of `cpus` from `first` on.
std::vector<int> Cores(const std::vector<int>& cpus, int first, int count) {
    return {cpus.begin() + first, cpus.begin() + first + count};
}

/// The PostgreSQL server's first process, which starts one for each connection.
std::optional<pid_t> PostgresProcess() {
    const auto folder = Output("psql -Atc 'SHOW data_directory'");
    if (!folder)
        return std::nullopt;
    std::ifstream file(std::filesystem::path(folder->substr(0, folder->find_last_not_of('\n') + 1)) / "postmaster.pid");
    pid_t process = 0;
    return file >> process ? std::optional(process) : std::nullopt;
}

/// The same players straight to one server, and through the guide's haproxy to two on the same store, each server
/// held to the same cores.
void MeasureBalanced(const std::string& store, const std::filesystem::path& folder) {
    // Those that this process was given, as `taskset` may give it fewer than the machine has.
    const std::vector<int> allowed = load::AllowedCpus();
    const int cores = static_cast<int>(allowed.size());
    const int othersFrom = 2 * kCoresPerServer + kCoresOfTheBalancer;
    if (cores < othersFrom + kCoresPerServer) {
        fmt::print("  Two servers behind a balancer need {} processors\n", othersFrom + kCoresPerServer);
        return;
    }
    const std::vector<int> first = Cores(allowed, 0, kCoresPerServer);
    const std::vector<int> second = Cores(allowed, kCoresPerServer, kCoresPerServer);
    const std::vector<int> balancer = Cores(allowed, 2 * kCoresPerServer, kCoresOfTheBalancer);
    const std::vector<int> others = Cores(allowed, othersFrom, cores - othersFrom);
    // The players' threads, and PostgreSQL's processes for the servers' connections, start from here.
    load::KeepTo(0, others);
    const std::optional<pid_t> postgres = PostgresProcess();
    if (postgres)
        load::KeepTo(*postgres, others);
    const std::string name =
        fmt::format("PostgreSQL, {} core{} a server", kCoresPerServer, kCoresPerServer == 1 ? "" : "s");

    std::vector<std::string> options = ServerOptions(store, folder);
    options.insert(options.end(), {"--trust-proxy", "127.0.0.1"});
    {
        // What the balancer's hop costs: both of the guide's servers are the same one.
        const load::RunningServer one(options, first);
        const Balancer proxy(folder, one.Port(), one.Port(), [&] { load::KeepTo(0, balancer); });
        const load::LoadFigures figures = Play(proxy.Port(), kBalancedPlayers);
        Report(fmt::format("{}: haproxy to one, calls a second", name), figures.callsPerSecond, "");
        ReportFailures(name + ", haproxy to one", figures);
    }
    const auto straight = [&] {
        const load::RunningServer server(ServerOptions(store, folder), first);
        return Play(server.Port(), kBalancedPlayers);
    };
    const auto balanced = [&] {
        const load::RunningServer one(options, first);
        const load::RunningServer two(options, second);
        const Balancer proxy(folder, one.Port(), two.Port(), [&] { load::KeepTo(0, balancer); });
        return Play(proxy.Port(), kBalancedPlayers);
    };
    // In turns, each first in a round of its own, as whichever comes first meets a store that the other has yet to
    // fill and warm.
    std::vector<double> ratios;
    for (int round = 0; round < kBalancedRounds; ++round) {
        const bool isStraightFirst = round % 2 == 0;
        const load::LoadFigures early = isStraightFirst ? straight() : balanced();
        const load::LoadFigures late = isStraightFirst ? balanced() : straight();
        const load::LoadFigures& toOne = isStraightFirst ? early : late;
        const load::LoadFigures& toTwo = isStraightFirst ? late : early;
        const std::string turn = fmt::format("round {}", round + 1);
        Report(fmt::format("{}, {}: straight to one, calls a second, {} players", name, turn, kBalancedPlayers),
               toOne.callsPerSecond, "");
        Report(fmt::format("{}, {}: straight to one, p99", name, turn), toOne.p99Milliseconds, "ms");
        ReportFailures(fmt::format("{}, {}, straight to one", name, turn), toOne);
        Report(fmt::format("{}, {}: haproxy to two, calls a second", name, turn), toTwo.callsPerSecond, "");
        Report(fmt::format("{}, {}: haproxy to two, p99", name, turn), toTwo.p99Milliseconds, "ms");
        ReportFailures(fmt::format("{}, {}, haproxy to two", name, turn), toTwo);
        ratios.push_back(toOne.callsPerSecond > 0 ? toTwo.callsPerSecond / toOne.callsPerSecond : 0);
    }
    std::ranges::sort(ratios);
    ReportAtLeast("haproxy to two servers against straight to one, in turns: times the calls a second, the median",
                  ratios[ratios.size() / 2], "", kBalancedGoal);
    load::KeepTo(0, allowed);
    if (postgres)
        load::KeepTo(*postgres, allowed);
    else
        fmt::print("  PostgreSQL's processes could not be found, and shared the servers' cores\n");
}

/// A database of the PostgreSQL that the environment names, made afresh.
std::optional<std::string> FreshDatabase(const std::string& name) {
    if (!Output(fmt::format("dropdb --if-exists {0} && createdb {0}", name)))
        return std::nullopt;
    return "postgresql:///" + name;
}

bool SetUpPgbench() {
    constexpr const char* kDatabase = "foil_pgbench";
    if (!FreshDatabase(kDatabase) || !Output(fmt::format("pgbench -i -q -s 16 {}", kDatabase))) {
        fmt::print("  pgbench could not be set up\n");
        return false;
    }
    return true;
}

/// The game's mix on PostgreSQL, with commits on the disk, beside pgbench; and on SQLite with as few players.
bool MeasureMixes(const std::filesystem::path& folder) {
    MeasureMix("SQLite", "sqlite:" + (folder / "few.sqlite").string(), folder, 0, kFewPlayers,
               kSqliteFewP99Milliseconds);
    if (!std::getenv("FF_TEST_POSTGRES")) {
        fmt::print("  No PostgreSQL: `make bench ARGS=server` starts one\n");
        return false;
    }
    const auto store = FreshDatabase("foil_bench");
    if (!store || !SetUpPgbench()) {
        fmt::print("  The PostgreSQL could not make its databases\n");
        return false;
    }
    const CommitsOnDisk synced;
    for (const int players : {kFewPlayers, kPlayers})
        MeasurePostgresMix(*store, "foil_bench", folder, players);
    return true;
}

} // namespace

bool MeasureServer() {
    const TempFolder folder;
    MeasureMix("SQLite", "sqlite:" + (folder.Path() / "backend.sqlite").string(), folder.Path(), kSqliteCallsBudget);
    load::MeasureNestedBodies(ServerOptions("sqlite:" + (folder.Path() / "nested.sqlite").string(), folder.Path()));
    load::MeasureReadFlood(ServerOptions("sqlite:" + (folder.Path() / "flood.sqlite").string(), folder.Path()));

    if (!MeasureMixes(folder.Path()))
        return false;
    const auto store = FreshDatabase("foil_bench");
    if (!store) {
        fmt::print("  The PostgreSQL could not make a database\n");
        return false;
    }
    MeasureMix("PostgreSQL, commits in memory", *store, folder.Path(), kPostgresCallsBudget);
    MeasureBalanced(*store, folder.Path());
    {
        // Each side of a connection is a file of its process. Root may raise the most that one may open, as far as
        // the system allows; the server started next inherits it.
        constexpr rlim_t kWanted = kHeldConnections + load::kFilesOfOurOwn;
        rlimit limit{};
        getrlimit(RLIMIT_NOFILE, &limit);
        if (const rlimit raised{kWanted, kWanted}; limit.rlim_max < kWanted && setrlimit(RLIMIT_NOFILE, &raised) == 0)
            limit = raised;
        const std::size_t count = std::min<std::size_t>(kHeldConnections, limit.rlim_max - load::kFilesOfOurOwn);
        const load::RunningServer server(ServerOptions(*store, folder.Path()));
        const std::size_t held = load::HoldConnections("127.0.0.1", server.Port(), count, 10s);
        ReportAtLeast(fmt::format("connections held idle for 10 s, then answered, of {}", count),
                      static_cast<double>(held), "", static_cast<double>(kHeldConnections));
    }
    return true;
}

bool MeasureServerMix() {
    const TempFolder folder;
    return MeasureMixes(folder.Path());
}

bool MeasureServerPair() {
    if (!std::getenv("FF_TEST_POSTGRES")) {
        fmt::print("  No PostgreSQL: `make bench ARGS=server-pair` starts one\n");
        return false;
    }
    const auto store = FreshDatabase("foil_bench");
    if (!store) {
        fmt::print("  The PostgreSQL could not make a database\n");
        return false;
    }
    const TempFolder folder;
    MeasureBalanced(*store, folder.Path());
    return true;
}

} // namespace ff
