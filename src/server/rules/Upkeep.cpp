#include "server/rules/Upkeep.h"

#include "server/rules/Leaderboard.h"
#include "server/rules/ProfilePasswords.h"
#include "server/store/Store.h"

#include <algorithm>

namespace ff::server {
namespace {

int EraseMarkedAccounts(Store& db, ServerTime now) {
    return db.Execute("DELETE FROM accounts WHERE delete_after <= ?", {SecondsOf(now)});
}

/// Fixes the places of every season before the current one that has not been closed yet.
int CloseSeasons(Store& db, int currentSeason, ServerTime now) {
    // A clock that went ahead and came back, as a device's may for the game's own store, closed months that have not
    // ended yet: they open again.
    db.Execute("DELETE FROM season_results WHERE version >= ?", {currentSeason});
    db.Execute("DELETE FROM closed_seasons WHERE version >= ?", {currentSeason});

    const auto lastClosed = db.First("SELECT MAX(version) FROM closed_seasons");
    const auto firstPlayed = db.First("SELECT MIN(version) FROM scores");
    int season = currentSeason;
    if (!lastClosed->Text(0).empty())
        season = lastClosed->Int(0) + 1;
    else if (!firstPlayed->Text(0).empty())
        season = std::min(season, firstPlayed->Int(0));

    int closed = 0;
    for (; season < currentSeason; ++season, ++closed) {
        db.Execute("INSERT INTO season_results (version, player, rank) "
                   "SELECT version, player, ROW_NUMBER() OVER (ORDER BY points DESC, reached, player) - 1 "
                   "FROM (SELECT version, player, points, reached FROM scores WHERE version = ? "
                   "ORDER BY points DESC, reached, player LIMIT ?) AS top",
                   {season, kRankedPlaces});
        db.Execute("INSERT INTO closed_seasons (version, closed) VALUES (?, ?)", {season, SecondsOf(now)});
    }
    return closed;
}

} // namespace

UpkeepDone RunUpkeep(Store& db, const BackendRules& rules, ServerTime now) {
    UpkeepDone done;
    // A ticket that has expired opens nothing already; this only keeps the tables small.
    if (db.TryExclusive("sweep expired tickets")) {
        db.Execute("DELETE FROM sessions WHERE expires <= ?", {SecondsOf(now)});
        db.Execute("DELETE FROM told_time_away WHERE expires <= ?", {SecondsOf(now)});
        db.Execute("DELETE FROM sign_in_tries WHERE since <= ?", {SecondsOf(now) - kTryWindowSeconds});
    }
    if (db.TryExclusive("erase marked accounts"))
        done.erasedAccounts = EraseMarkedAccounts(db, now);
    if (db.TryExclusive("close seasons"))
        done.closedSeasons = CloseSeasons(db, rules.SeasonAt(now), now);
    return done;
}

} // namespace ff::server
