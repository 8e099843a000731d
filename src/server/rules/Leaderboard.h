// The one leaderboard, of which each month has its own version.
#pragma once

#include "server/rules/Request.h"

namespace ff::server {

/// Held alone while seasons are closed, and shared while points are added.
inline constexpr std::string_view kSeasonsKey = "seasons";

/// The places that a season's board shows, which are all that a reward is paid for.
inline constexpr int kRankedPlaces = 100;

/// The season that points go to now: the month of the request's clock, but never one that is closed, whose places are
/// fixed for good. A server whose clock is behind another's goes on in the month after it.
int CurrentSeason(const Request& request);
/// Of equal scores, the one that was reached first ranks higher.
LeaderboardResult ReadLeaderboard(const Request& request, const std::string& statistic, std::optional<int> version,
                                  int maxEntries);
/// The caller's points of this month.
int CurrentPoints(const Request& request);
/// Returns how many of the points were accepted.
int AddPoints(const Request& request, int points);
/// Moves the caller on to `newSeason` and pays for their place in the one before it, once. Returns the gems.
int CollectSeasonReward(const Request& request, int newSeason, int destinyLevel);

} // namespace ff::server
