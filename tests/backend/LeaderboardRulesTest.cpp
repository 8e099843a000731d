#include "backend/leaderboard/LeaderboardRules.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace ff {
namespace {

TEST(LeaderboardRulesTest, OnlyThoseWhoWerePassedMoveDown) {
    const List<LeaderboardData> board{{0, 400, "", "a"}, {1, 300, "", "b"}, {2, 200, "", "c"}, {3, 100, "", "d"}};
    const struct {
        const char* player;
        int points;
        const char* expected;
    } cases[] = {
        {"c", 200, "0a400 1b300 2c200 3d100 "},       {"c", 250, "0a400 1b300 2c250 3d100 "},
        {"c", 300, "0a400 1c300 2b300 3d100 "},       {"d", 999, "0d999 1a400 2b300 3c200 "},
        {"x", 250, "0a400 1b300 2x250 3c200 4d100 "}, {"x", 99, "0a400 1b300 2c200 3d100 "},
    };
    for (const auto& [player, points, expected] : cases) {
        std::string rows;
        for (const LeaderboardData& row : WithPlayerPlaced(board, {0, points, "", player}))
            rows += fmt::format("{}{}{} ", row.position, row.playfabID, row.statValue);
        EXPECT_EQ(rows, expected);
    }
}

TEST(LeaderboardRulesTest, TheChampionsTakeTurns) {
    for (const auto& [version, monster] : {std::pair{0, 1}, {120, 121}, {121, 1}})
        EXPECT_EQ(static_cast<int>(ChampionOfSeason(version)), monster);
}

} // namespace
} // namespace ff
