// A shop opened while its server is down, played offline for a while, and the server back again.
#include "backend/calls/Requests.h"
#include "backend/login/PlayFabLogin.h"
#include "core/manager/CGameManager.h"
#include "core/state/CPlayerData.h"
#include "core/state/GameInstance.h"
#include "management/reports/OfflineReportScreen.h"
#include "shopfloor/hub/ShopGameMode.h"
#include "support/PlayTest.h"

namespace ff {
namespace {

constexpr const char* kReport = "AwayReport/Prompt";

class OfflineReturn : public PlayTest {
protected:
    /// The points that the server's board holds for this player, as a new fetch reads them.
    int PointsOnTheBoard() {
        std::optional<int> points;
        const auto onBoard = [&](const std::shared_ptr<const LeaderboardResult>& board) {
            points = 0;
            for (const LeaderboardEntry& entry : board ? board->entries : std::vector<LeaderboardEntry>{})
                if (entry.playerId == PlayFabLogin::m_PlayerPlayFabID)
                    points = entry.statValue;
        };
        Backend().GetLeaderboard("GlobalPoint", std::nullopt, 100,
                                 MakeReply<LeaderboardResult>(onBoard, [&](const BackendErrorPtr&) { points = -1; }));
        EXPECT_TRUE(Game().WaitUntil([&] { return points.has_value(); }));
        return points.value_or(-1);
    }
};

TEST_F(OfflineReturn, WhatWasEarnedOfflineReachesTheBoardAndThePlayIsNoTimeAway) {
    Launch([](Playtest& game) {
        game.WaitForShop();
        game.Wait(30);
        game.Quit();
    });
    constexpr int kHoursAway = 2;
    StayClosed(std::chrono::hours(kHoursAway));
    Playtest& game = Game();
    game.SetNetwork(false);
    ASSERT_TRUE(game.WaitUntil([&] { return !game.IsVisible("Loading/Cover"); }, 300));
    EXPECT_FALSE(PlayFabLogin::PlayerLoginIsValid());

    const int pointsBefore = CPlayerData::m_GlobalPoint;
    game.Wait(22 * 60);
    constexpr int kEarnedOffline = 250;
    CPlayerData::AddGlobalPointCache(kEarnedOffline);
    const int earned = CPlayerData::m_GlobalPointCached;
    ASSERT_GE(earned, kEarnedOffline);

    game.SetNetwork(true);
    ASSERT_TRUE(
        game.WaitUntil([] { return PlayFabLogin::m_FinishedAllDataLoading && PlayFabLogin::PlayerLoginIsValid(); }));
    ASSERT_TRUE(game.WaitUntil([] { return CPlayerData::m_GlobalPointCached == 0; }, 60))
        << CPlayerData::m_GlobalPointCached;
    EXPECT_GE(PointsOnTheBoard(), pointsBefore + earned) << "the time away may add its own";

    // The restarts of the offline start count as time away, as a desktop's launch does; the 22 minutes played don't.
    constexpr double kLaunchSeconds = 90;
    ASSERT_TRUE(game.WaitUntil([&] { return game.IsVisible(kReport); }));
    const double away = CGameManager::m_LastTimePassed;
    EXPECT_NEAR(away, kHoursAway * 3600, kLaunchSeconds) << game.TextOf(kReport);
}

} // namespace
} // namespace ff
