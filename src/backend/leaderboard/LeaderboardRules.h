// The player's place on the monthly leaderboard, and the card that a season awards.
#pragma once

#include <string>

#include "core/enums/EMonsterType.h"
#include "platform/List.h"

namespace ff {

/// The board shows so many places, and those win the season's champion card.
inline constexpr int kLeaderboardPlaces = 100;

struct LeaderboardData {
    /// 0 is the first place.
    int position = 0;
    int statValue = 0;
    std::string playerName;
    std::string playfabID;
};

/// The server's board, with the player ahead of everyone who has no more points: it has not heard of the latest ones.
/// A player who passes nobody comes last if there is room and the player has scored, else is not added.
List<LeaderboardData> WithPlayerPlaced(List<LeaderboardData> board, LeaderboardData player);

EMonsterType ChampionOfSeason(int version);

} // namespace ff
