#include "server/rules/Leaderboard.h"

#include "platform/Log.h"
#include "platform/backend/Prices.h"
#include "platform/backend/RecordKeys.h"
#include "server/rules/PlayerData.h"

#include <algorithm>
#include <limits>

namespace ff::server {
namespace {

constexpr const char* kStatistic = "GlobalPoint";
// The ranking points that the player may still add, as of the start of an hour.
constexpr const char* kAllowance = "PointsAllowance";
constexpr const char* kAllowanceHour = "PointsAllowanceHour";

std::int64_t HourOf(ServerTime time) {
    return std::chrono::floor<std::chrono::hours>(time).time_since_epoch().count();
}

/// Each hour adds an hour's worth, and the hours that a player let pass are kept, up to a limit, for a game that
/// sends the points of a long session or a time away later. An account that has never added any has had its hours since
/// it began.
std::int64_t PointsAllowed(const Request& request, const PlayerData& hidden) {
    const BackendRules& rules = request.rules;
    const std::int64_t hour = HourOf(request.now);
    std::int64_t left = 0, since = hour;
    if (hidden.Find(kAllowanceHour)) {
        left = hidden.Int64(kAllowance);
        since = hidden.Int64(kAllowanceHour);
    } else if (const auto row = request.db.First("SELECT first_login FROM accounts WHERE id = ?", {request.Caller()})) {
        since = HourOf(ServerTime{std::chrono::seconds{row->Int64(0)}}) - 1;
    }
    const std::int64_t hours = std::clamp<std::int64_t>(hour - since, 0, rules.pointsCarriedHours);
    return std::min(left + hours * rules.maxPointsPerHour,
                    std::int64_t{rules.pointsCarriedHours} * rules.maxPointsPerHour);
}

/// The caller's place in a season, from 0, or -1 if they have none: as it was fixed when the season was closed, or as
/// its board stands if it has not been yet.
int FinalPlace(const Request& request, int season) {
    if (request.db.First("SELECT 1 FROM closed_seasons WHERE version = ?", {season})) {
        const auto row = request.db.First("SELECT rank FROM season_results WHERE version = ? AND player = ?",
                                          {season, request.Caller()});
        return row ? row->Int(0) : -1;
    }
    const auto entries = ReadLeaderboard(request, kStatistic, season, kRankedPlaces).entries;
    const auto own = std::ranges::find(entries, request.Caller(), &LeaderboardEntry::playerId);
    return own == entries.end() ? -1 : own->position;
}

int PointsIn(const Request& request, int season) {
    const auto row =
        request.db.First("SELECT points FROM scores WHERE version = ? AND player = ?", {season, request.Caller()});
    return row ? std::max(0, row->Int(0)) : 0;
}

} // namespace

int CurrentSeason(const Request& request) {
    const int season = request.rules.SeasonAt(request.now);
    // A month is closed once a month, so what was found the last time goes.
    const auto closed = request.db.FirstRemembered("SELECT MAX(version) FROM closed_seasons", {});
    return closed && !closed->Text(0).empty() ? std::max(season, closed->Int(0) + 1) : season;
}

LeaderboardResult ReadLeaderboard(const Request& request, const std::string& statistic, std::optional<int> version,
                                  int maxEntries) {
    Require(statistic == kStatistic, EBackendError::NotFound, "There is no such leaderboard");
    const int current = CurrentSeason(request);
    LeaderboardResult board{version.value_or(current)};
    Require(board.version >= 0 && board.version <= current, EBackendError::NotFound, "There is no such season");

    const auto rows = request.db.Query("SELECT points, display_name, player FROM scores JOIN accounts ON player = id "
                                       "WHERE version = ? ORDER BY points DESC, reached, player LIMIT ?",
                                       {board.version, std::clamp(maxEntries, 0, kRankedPlaces)});
    for (const Row& row : rows)
        board.entries.push_back({static_cast<int>(board.entries.size()), row.Int(0), row.Text(1), row.Text(2)});
    return board;
}

int CurrentPoints(const Request& request) {
    return PointsIn(request, CurrentSeason(request));
}

int AddPoints(const Request& request, int points) {
    // A season that is being closed takes no more points, and one closed meanwhile is seen.
    request.db.Hold(kSeasonsKey, true);
    const int season = CurrentSeason(request);
    const int current = PointsIn(request, season);
    PlayerData hidden(request.db, request.Caller(), ESection::Private);
    const std::int64_t allowed = PointsAllowed(request, hidden);
    const int room = static_cast<int>(std::min<std::int64_t>(
        {request.rules.maxPointsPerSubmission, std::numeric_limits<int>::max() - current, allowed}));
    const int accepted = std::clamp(points, 0, room);
    if (accepted < points && room == allowed)
        Log::Warning("Player {} added ranking points faster than play earns them: {} of {} taken", request.Caller(),
                     accepted, points);
    hidden.Set(kAllowance, allowed - accepted);
    // A clock that went back must not earn the same hours again when it comes forward.
    hidden.Set(kAllowanceHour, std::max(HourOf(request.now), hidden.Int64(kAllowanceHour)));
    if (accepted > 0) {
        request.db.ExecuteLater(
            "INSERT INTO scores (version, player, points, reached) VALUES (?, ?, ?, ?) "
            "ON CONFLICT (version, player) DO UPDATE SET points = excluded.points, reached = excluded.reached",
            {season, request.Caller(), current + accepted, SecondsOf(request.now)});
    }
    return accepted;
}

int CollectSeasonReward(const Request& request, int newSeason, int destinyLevel) {
    Require(newSeason > 0 && newSeason <= CurrentSeason(request), EBackendError::InvalidRequest,
            "That season has not begun");
    PlayerRecord record(request);
    if (newSeason <= record.shown.Int(recordkey::kSeason))
        return 0;

    const int rank = FinalPlace(request, newSeason - 1);
    record.shown.Set(recordkey::kSeason, newSeason);
    record.shown.Set(recordkey::kLastMonthRank, rank);
    record.shown.Set(recordkey::kLastMonthRankDebug, rank);
    const Prices& prices = Prices::Get();
    return record.Credit(prices.WithDestinyBonus(prices.MonthlyGems(rank), destinyLevel));
}

} // namespace ff::server
