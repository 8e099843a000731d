#include "server/rules/Upkeep.h"

#include "platform/Log.h"
#include "platform/Time.h"
#include "server/rules/CloudCopies.h"
#include "server/rules/Leaderboard.h"
#include "server/rules/ProfilePasswords.h"
#include "server/rules/Vouchers.h"
#include "server/store/Store.h"

#include <algorithm>

namespace ff::server {
namespace {

int EraseMarkedAccounts(Store& db, ServerTime now) {
    ForgetOldVouchers(db, now);
    KeepVouchersOfErased(db, now);
    return db.Execute("DELETE FROM accounts WHERE delete_after <= ?", {SecondsOf(now)});
}

/// Fixes the places of every season before the current one that has not been closed yet. A season once closed stays
/// so, whatever clock comes later: one that is behind goes on in the season after it (CurrentSeason).
int CloseSeasons(Store& db, int currentSeason, ServerTime now) {
    db.Hold(kSeasonsKey);
    const auto lastClosed = db.First("SELECT MAX(version) FROM closed_seasons");
    const auto firstPlayed = db.First("SELECT MIN(version) FROM scores");
    int season = currentSeason;
    if (!lastClosed->Text(0).empty())
        season = lastClosed->Int(0) + 1;
    else if (!firstPlayed->Text(0).empty())
        season = std::min(season, firstPlayed->Int(0));

    int closed = 0;
    for (; season < currentSeason; ++season, ++closed) {
        // The mark first: a process that closed the same season meanwhile, unseen by this transaction, is met there,
        // and this one starts again from the months still open.
        if (db.Execute("INSERT INTO closed_seasons (version, closed) VALUES (?, ?) ON CONFLICT DO NOTHING",
                       {season, SecondsOf(now)}) == 0)
            throw StoreConflict("Another process closed the season meanwhile");
        db.Execute("INSERT INTO season_results (version, player, rank) "
                   "SELECT version, player, ROW_NUMBER() OVER (ORDER BY points DESC, reached, player) - 1 "
                   "FROM (SELECT version, player, points, reached FROM scores WHERE version = ? "
                   "ORDER BY points DESC, reached, player LIMIT ?) AS top",
                   {season, kRankedPlaces});
    }
    return closed;
}

} // namespace

ServerTime UpkeepTime(Store& db) {
    if (WallClock::IsSet())
        return std::chrono::floor<std::chrono::seconds>(WallClock::Now());
    return ServerTime{std::chrono::seconds{db.ClockSeconds()}};
}

std::optional<UpkeepDone> UpkeepSchedule::RunIfDue(Store& db, const BackendRules& rules) {
    const std::int64_t now = SecondsOf(std::chrono::floor<std::chrono::seconds>(WallClock::Now()));
    if (m_Last != kNever && now >= m_Last && now - m_Last < kUpkeepInterval.count())
        return std::nullopt;
    return RunNow(db, rules);
}

std::optional<UpkeepDone> UpkeepSchedule::RunNow(Store& db, const BackendRules& rules) {
    m_Last = SecondsOf(std::chrono::floor<std::chrono::seconds>(WallClock::Now()));
    try {
        UpkeepDone done;
        RunTransaction(db, [&] { done = RunUpkeep(db, rules, UpkeepTime(db)); });
        if (done.erasedAccounts > 0 || done.closedSeasons > 0 || done.erasedAsides > 0)
            Log::Info("Upkeep: {} accounts erased, {} seasons closed, {} shops kept aside erased", done.erasedAccounts,
                      done.closedSeasons, done.erasedAsides);
        return done;
    } catch (const std::exception& error) {
        m_Last = kNever;
        Log::Warning("The upkeep waits for the store: {}", error.what());
        return std::nullopt;
    }
}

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
    if (db.TryExclusive("erase old shops kept aside"))
        done.erasedAsides = EraseOldAsides(db, now);
    if (db.TryExclusive("close seasons"))
        done.closedSeasons = CloseSeasons(db, rules.SeasonAt(now), now);
    return done;
}

} // namespace ff::server
