// A shop opened while its server is down, played offline for a while, and the server back again: on a desktop with
// the backend inside the game, and on a phone's page with a foil-server of its own.
#include "backend/calls/Requests.h"
#include "backend/leaderboard/LeaderboardRules.h"
#include "backend/login/PlayFabLogin.h"
#include "core/state/CPlayerData.h"
#include "lifecycle/manager/CGameManager.h"
#include "platform/Application.h"
#include "support/PlayTest.h"
#include "support/ServerProcess.h"

namespace ff {
namespace {

constexpr const char* kReport = "AwayReport/Prompt";
constexpr int kHoursAway = 2;
constexpr int kMinutesOffline = 22;
constexpr int kEarnedOffline = 250;

enum class EWhere { Desktop, Page };
/// The launch finds the server down, or the server goes while the shop is played.
enum class EOutage { AtLaunch, WhilePlaying };

class OfflineReturn : public PlayTest, public testing::WithParamInterface<std::tuple<EWhere, EOutage>> {
protected:
    OfflineReturn() {
        if (std::get<EWhere>(GetParam()) == EWhere::Desktop)
            return;
        m_Server.emplace(ServerProcess::Options{.store = "sqlite:" + (m_Folder.Path() / "server.sqlite").string(),
                                                .folder = m_Folder.Path()},
                         *m_Options.clock);
        m_Options.backendAddress = m_Server->Address();
        m_Options.deviceKind = EDeviceKind::Android;
        Application::m_IsPage = true;
    }
    ~OfflineReturn() override { Application::m_IsPage = false; }
    OfflineReturn(const OfflineReturn&) = delete;
    OfflineReturn& operator=(const OfflineReturn&) = delete;

    void SetServerUp(bool isUp) {
        if (!m_Server) {
            Game().SetNetwork(isUp);
        } else if (isUp) {
            // Its clock goes on from where the game's is, as if it had run all along.
            m_Server->Start(WallClock::Now());
        } else {
            m_Server->Stop();
        }
    }

    /// What the server's cloud copy holds under `key`.
    std::string InTheCloud(const std::string& key) {
        std::optional<std::string> value;
        const auto onData = [&](const std::shared_ptr<const UserDataResult>& answer) {
            const auto found = answer ? answer->data.find(key) : KeyValues::const_iterator{};
            value = answer && found != answer->data.end() ? found->second : "";
        };
        Backend().Call<contract::GetUserData>(
            {EUserData::Writable, PlayFabLogin::m_PlayerPlayFabID, {key}},
            MakeReply<UserDataResult>(onData, [&](const BackendErrorPtr&) { value = "?"; }));
        EXPECT_TRUE(Game().WaitUntil([&] { return value.has_value(); }));
        return value.value_or("?");
    }

    /// The points that the server's board holds for this player, as a new fetch reads them.
    int PointsOnTheBoard() {
        std::optional<int> points;
        const auto onBoard = [&](const std::shared_ptr<const LeaderboardResult>& board) {
            points = 0;
            for (const LeaderboardEntry& entry : board ? board->entries : std::vector<LeaderboardEntry>{})
                if (entry.playerId == PlayFabLogin::m_PlayerPlayFabID)
                    points = entry.statValue;
        };
        Backend().Call<contract::GetLeaderboard>(
            {"GlobalPoint", std::nullopt, kLeaderboardPlaces},
            MakeReply<LeaderboardResult>(onBoard, [&](const BackendErrorPtr&) { points = -1; }));
        EXPECT_TRUE(Game().WaitUntil([&] { return points.has_value(); }));
        return points.value_or(-1);
    }

    std::optional<ServerProcess> m_Server;
};

TEST_P(OfflineReturn, WhatWasEarnedOfflineReachesTheServerAndThePlayIsNoTimeAway) {
    const bool startsOffline = std::get<EOutage>(GetParam()) == EOutage::AtLaunch;
    Launch([](Playtest& game) {
        game.WaitForShop();
        game.Wait(30);
        game.Quit();
    });
    StayClosed(std::chrono::hours(kHoursAway));
    if (m_Server)
        m_Server->Restart(*m_Options.clock);
    if (startsOffline)
        SetServerUp(false);
    Playtest& game = Game();
    if (!startsOffline) {
        game.WaitForShop();
        ASSERT_TRUE(game.WaitUntil([&] { return game.IsVisible(kReport); }));
        game.TapWhenReady(std::string(kReport) + "/Frame/Close");
        game.Wait(1);
        SetServerUp(false);
    }
    ASSERT_TRUE(game.WaitUntil([&] { return !game.IsVisible("Loading/Cover"); }, 300));
    ASSERT_TRUE(!startsOffline || !PlayFabLogin::PlayerLoginIsValid());

    const int pointsBefore = CPlayerData::m_GlobalPoint;
    game.Wait(kMinutesOffline * 60);
    CPlayerData::AddGlobalPointCache(kEarnedOffline);
    const int earned = CPlayerData::m_GlobalPointCached;
    constexpr int kPacksOpenedOffline = 2468;
    CPlayerData::m_PackOpenCount = kPacksOpenedOffline;

    SetServerUp(true);
    ASSERT_TRUE(
        game.WaitUntil([] { return PlayFabLogin::m_FinishedAllDataLoading && PlayFabLogin::PlayerLoginIsValid(); }));
    EXPECT_TRUE(game.WaitUntil([] { return CPlayerData::m_GlobalPointCached < kEarnedOffline; }))
        << CPlayerData::m_GlobalPointCached << " points are still on the device";
    EXPECT_GE(PointsOnTheBoard(), pointsBefore + earned) << "the time away may add its own";
    EXPECT_TRUE(game.WaitUntil([&] { return InTheCloud("m_PackOpenCount") == std::to_string(kPacksOpenedOffline); }))
        << "the cloud copy";

    if (startsOffline) {
        // The restarts of the offline start count as time away, as any launch's loading does; the play doesn't.
        constexpr double kLaunchSeconds = 90;
        ASSERT_TRUE(game.WaitUntil([&] { return game.IsVisible(kReport); }));
        EXPECT_NEAR(CGameManager::m_LastTimePassed, kHoursAway * 3600, kLaunchSeconds) << game.TextOf(kReport);
    } else {
        game.Wait(5);
        EXPECT_FALSE(game.IsVisible(kReport)) << game.TextOf(kReport);
    }
}

std::string NameOf(const testing::TestParamInfo<std::tuple<EWhere, EOutage>>& test) {
    const auto [where, outage] = test.param;
    return std::string(where == EWhere::Desktop ? "Desktop" : "Page") +
           (outage == EOutage::AtLaunch ? "AtLaunch" : "WhilePlaying");
}

INSTANTIATE_TEST_SUITE_P(Where, OfflineReturn,
                         testing::Combine(testing::Values(EWhere::Desktop, EWhere::Page),
                                          testing::Values(EOutage::AtLaunch, EOutage::WhilePlaying)),
                         NameOf);

} // namespace
} // namespace ff
