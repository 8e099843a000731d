// The shared server's store in a month of a million players: reading the top of the board, and the roll-over into the
// next month. Needs a PostgreSQL server that may be filled and emptied; tools/dev/with-postgres.sh makes one.

#include "Groups.h"
#include "Report.h"
#include "server/rules/Leaderboard.h"
#include "server/rules/Upkeep.h"
#include "server/store/Migrations.h"
#include "server/store/PostgresStore.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>

namespace ff {
namespace {

using namespace server;
using namespace std::chrono;

constexpr int kPlayers = 1'000'000;
/// One player in a hundred erased at the roll-over.
constexpr int kMarkedEvery = 100;
constexpr int kReads = 500;
constexpr double kTopBudgetMilliseconds = 2;
constexpr double kRollOverBudgetSeconds = 60;
constexpr const char* kSchema = "server_store_bench";

const ServerTime kMonth = sys_days{2027y / March / 1};
const ServerTime kNextMonth = sys_days{2027y / April / 1} + 1h;

/// Every player has an identity, two values of their record and a score this month, made on the server itself.
void Fill(Store& store, int season) {
    const std::int64_t start = SecondsOf(kMonth);
    store.Execute("INSERT INTO accounts (id, display_name, name_key, first_login, last_login, delete_after) "
                  "SELECT lpad(upper(to_hex(n)), 8, '0'), 'Shop ' || n, 'shop ' || n, ?, ?, "
                  "CASE WHEN n % ? = 0 THEN ? END FROM generate_series(1, ?) AS n",
                  {start, start, kMarkedEvery, SecondsOf(kNextMonth) - 1, kPlayers});
    store.Execute("INSERT INTO identities (kind, identity, player, ordinal) SELECT 0, 'device ' || id, id, 1 "
                  "FROM accounts");
    store.Execute("INSERT INTO player_data (player, section, key, value) "
                  "SELECT id, 'record', key, '100' FROM accounts, (VALUES ('GemAmount'), ('LeaderboardVersion')) "
                  "AS keys (key)");
    // Points spread over a hundred thousand values, so that many players tie and the time reached decides.
    store.Execute("INSERT INTO scores (version, player, points, reached) "
                  "SELECT ?, id, (hashtext(id) & 2147483647) % 100000, ? + (hashtext(name_key) & 2147483647) % 2000000 "
                  "FROM accounts",
                  {season, start});
    store.Script("ANALYZE");
}

} // namespace

bool MeasureServerStore() {
    const char* server = std::getenv("FF_TEST_POSTGRES");
    if (server == nullptr) {
        fmt::print("  needs a PostgreSQL server to fill: run it through tools/dev/with-postgres.sh\n");
        return false;
    }
    const auto schema = [&](const std::string& sql) { PostgresStore(server).Script(sql.c_str()); };
    schema(fmt::format("DROP SCHEMA IF EXISTS {0} CASCADE; CREATE SCHEMA {0}", kSchema));
    PostgresStore store(fmt::format("{}?options=-csearch_path%3D{}", server, kSchema));
    Migrate(store);
    const BackendRules rules = BackendRules::Load();
    const int season = rules.SeasonAt(kMonth);

    const Stopwatch filling;
    Fill(store, season);
    Report(fmt::format("filling {} players", kPlayers), filling.Milliseconds() / 1000, "s");

    Session session;
    const Request request{store, rules, session, kMonth + days{20}};
    std::vector<double> reads;
    for (int read = 0; read < kReads; ++read) {
        const Stopwatch watch;
        const auto board = ReadLeaderboard(request, "GlobalPoint", season, kRankedPlaces);
        reads.push_back(watch.Milliseconds());
        if (board.entries.size() != kRankedPlaces)
            return false;
    }
    std::ranges::sort(reads);
    Report("the top 100 of the month, median", reads[reads.size() / 2], "ms", kTopBudgetMilliseconds);
    Report("the same, slowest in a hundred", reads[reads.size() * 99 / 100], "ms");

    const Stopwatch rollingOver;
    UpkeepDone done;
    RunTransaction(store, [&] { done = RunUpkeep(store, rules, kNextMonth); });
    Report(fmt::format("the roll-over: {} places fixed, {} accounts erased", kRankedPlaces, done.erasedAccounts),
           rollingOver.Milliseconds() / 1000, "s", kRollOverBudgetSeconds);

    schema(fmt::format("DROP SCHEMA {} CASCADE", kSchema));
    return done.closedSeasons == 1 && done.erasedAccounts == kPlayers / kMarkedEvery;
}

} // namespace ff
