/*
 * Checks the pure rules that place a player's row on a leaderboard and pick a season's champion.
 * Each board that comes back is flattened to text, so one comparison covers order, positions and
 * scores.
 */
#include "backend/leaderboard/LeaderboardRules.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace ff {
namespace {

// Gives each row as position, id and score run together, so {1, 300, "", "c"} reads "1c300 ".
std::string Rows(const List<LeaderboardData>& board) {
    std::string rows;
    for (const LeaderboardData& row : board)
        rows += fmt::format("{}{}{} ", row.position, row.playfabID, row.statValue);
    return rows;
}

TEST(LeaderboardRulesTest, OnlyThoseWhoWerePassedMoveDown) {
    // A raised score that ties goes ahead: c at 300 takes place 1 and b drops to 2. An unchanged
    // score moves nobody, and a newcomer with 0 points gets no row.
    const List<LeaderboardData> board{{0, 400, "", "a"}, {1, 300, "", "b"}, {2, 200, "", "c"}, {3, 100, "", "d"}};
    const struct {
        const char* player;
        int points;
        const char* expected;
    } cases[] = {
        {"c", 200, "0a400 1b300 2c200 3d100 "},       {"c", 250, "0a400 1b300 2c250 3d100 "},
        {"c", 300, "0a400 1c300 2b300 3d100 "},       {"d", 999, "0d999 1a400 2b300 3c200 "},
        {"x", 250, "0a400 1b300 2x250 3c200 4d100 "}, {"x", 99, "0a400 1b300 2c200 3d100 4x99 "},
        {"x", 0, "0a400 1b300 2c200 3d100 "},
    };
    for (const auto& [player, points, expected] : cases)
        EXPECT_EQ(Rows(WithPlayerPlaced(board, {0, points, "", player})), expected);
}

TEST(LeaderboardRulesTest, AShopThatScoredFirstIsOnAnEmptyBoardButNotOnAFullOne) {
    EXPECT_EQ(Rows(WithPlayerPlaced({}, {0, 12, "", "x"})), "0x12 ");
    EXPECT_EQ(Rows(WithPlayerPlaced({}, {0, 0, "", "x"})), "");
    List<LeaderboardData> full;
    for (int place = 0; place < kLeaderboardPlaces; ++place)
        full.push_back({place, 50, "", fmt::format("{}", place)});
    // 12 points are fewer than the 50 of the last row, so the newcomer is left off.
    EXPECT_EQ(WithPlayerPlaced(full, {0, 12, "", "x"}).Count(), kLeaderboardPlaces);
    EXPECT_EQ(WithPlayerPlaced(full, {0, 12, "", "x"}).back().playfabID, "99");
}

TEST(LeaderboardRulesTest, TheChampionsTakeTurns) {
    // Versions count from 0 and monsters from 1, and the turn starts again after 121 seasons.
    for (const auto& [version, monster] : {std::pair{0, 1}, {120, 121}, {121, 1}})
        EXPECT_EQ(static_cast<int>(ChampionOfSeason(version)), monster);
}

} // namespace
} // namespace ff
