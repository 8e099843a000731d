#include "backend/leaderboard/LeaderboardRules.h"

namespace ff {

List<LeaderboardData> WithPlayerPlaced(List<LeaderboardData> board, LeaderboardData player) {
    const auto passed =
        std::ranges::find_if(board, [&](const LeaderboardData& entry) { return entry.statValue <= player.statValue; });
    // Below everyone on a board with places to spare, a player who has scored is still among the best hundred.
    const bool isLast = board.Count() < kLeaderboardPlaces && player.statValue > 0;
    if (passed == board.end() && !isLast)
        return board;
    const auto place = passed - board.begin();
    std::erase_if(board, [&](const LeaderboardData& entry) { return entry.playfabID == player.playfabID; });
    board.insert(board.begin() + std::min(place, std::ssize(board)), std::move(player));
    for (int position = 0; position < board.Count(); ++position)
        board[position].position = position;
    return board;
}

EMonsterType ChampionOfSeason(int version) {
    return static_cast<EMonsterType>(std::max(version, 0) % kMonsterCount + 1);
}

} // namespace ff
