// Points that a client reports for itself: a special event's and the ranking's. The server takes no more of them than
// play could have earned, and what it pays for them follows from what it took.
#include "server/ServerAttackKit.h"

#include "platform/backend/Prices.h"

#include <limits>

namespace ff::server {
namespace {

using namespace attack;
using namespace std::chrono_literals;
using enum ESpecialEventStep;
using testing::HasSubstr;

constexpr int kMostPoints = std::numeric_limits<int>::max();

UtcTime At(const char* time) {
    return ParseUtcTime(time).value();
}

class ServerPaceTest : public testing::TestWithParam<EStore>, public ServerWithPlayers {
protected:
    ServerPaceTest() : ServerWithPlayers(GetParam(), false) {}
    void SetUp() override { Prepare(); }

    /// Moves the server's clock, and logs both players in again: a jump of days outlives their tickets.
    void MoveTo(UtcTime time) {
        m_Server.Restart(time);
        m_Ann = LogIn("phone");
        m_Bob = LogIn("tablet");
    }

    std::string Event(const Player& player, ESpecialEventStep step, int value) {
        return Function(player, "SpecialEventDataUpdate",
                        {{"indexSent", static_cast<int>(step)},
                         {"valueSent", value},
                         {"grantKey", fmt::format("event-{}", ++m_Calls)}});
    }

    std::string AddRankingPoints(const Player& player, int points) {
        return Function(player, "AddGlobalPoint",
                        {{"addAmount", points}, {"grantKey", fmt::format("points-{}", ++m_Calls)}});
    }

    std::string Record(const Player& player, const std::string& key) {
        const KeyValues data = Read(player, EUserData::ReadOnly, {key});
        return data.contains(key) ? data.at(key) : "absent";
    }

    int m_Calls = 0;
    const std::string m_NotAllowed = fmt::format("code {}", static_cast<int>(EBackendError::NotAllowed));
};

INSTANTIATE_TEST_SUITE_P(, ServerPaceTest, testing::ValuesIn(StoresToTest()), [](const auto& param) {
    return std::string(param.param == EStore::Sqlite ? "ServerOnSqlite" : "ServerOnPostgres");
});

// March's event counts gems spent, and its end pays a gem for each card of five points.
TEST_P(ServerPaceTest, EventPointsComeOnlyFromPlayAndTheEndPaysOnceInItsWindow) {
    MoveTo(At("2027-03-06T09:00:00Z"));
    const std::string before = State(m_Ann);
    EXPECT_EQ(Event(m_Ann, Join, 3), "0");
    EXPECT_EQ(Event(m_Ann, AddPoints, kMostPoints), "0") << "no gem spent yet";
    EXPECT_THAT(Event(m_Ann, Finish, kMostPoints), HasSubstr(m_NotAllowed)) << "the event runs till the 12th";
    EXPECT_EQ(Record(m_Ann, "SPEventData1"), "0");
    EXPECT_EQ(State(m_Ann), before);

    EXPECT_EQ(Function(m_Ann, "ValidateGemPurchase", {{"cost", 40}, {"DestinyLevel", 0}, {"grantKey", "upgrade"}}),
              "True");
    EXPECT_EQ(Event(m_Ann, AddPoints, 25), "25");
    EXPECT_EQ(Event(m_Ann, AddPoints, 15), "40");
    EXPECT_EQ(Event(m_Ann, AddPoints, kMostPoints), "40") << "kept at the gems spent";
    EXPECT_EQ(Record(m_Bob, "SPEventData1"), "absent") << "her spending earns him nothing";

    MoveTo(At("2027-03-12T09:00:00Z"));
    EXPECT_EQ(Function(m_Ann, "ValidateGemPurchase", {{"cost", 10}, {"DestinyLevel", 0}, {"grantKey", "late"}}),
              "True");
    EXPECT_EQ(Event(m_Ann, AddPoints, 10), "40") << "spent after the end";
    EXPECT_EQ(Event(m_Ann, Finish, kMostPoints), "8");
    const std::string paid = State(m_Ann);
    EXPECT_THAT(paid, HasSubstr("GemAmount=58"));
    EXPECT_EQ(Event(m_Ann, Finish, kMostPoints), "0");
    EXPECT_EQ(State(m_Ann), paid) << "paid once";

    MoveTo(At("2027-04-05T09:00:00Z"));
    const std::string april = State(m_Ann);
    EXPECT_THAT(april, HasSubstr("GemAmount=58"));
    EXPECT_THAT(Event(m_Ann, Finish, kMostPoints), HasSubstr(m_NotAllowed)) << "March's window has closed";
    EXPECT_EQ(State(m_Ann), april);
}

// May's event counts taps on its guests, which no finger makes faster than the price list's figure.
TEST_P(ServerPaceTest, EventTapsGrowNoFasterThanAFingerSinceTheEventBegan) {
    const int perSecond = Prices::Get().SpecialEvent(2).mostPointsPerSecond;
    MoveTo(At("2027-05-05T01:00:00Z"));
    EXPECT_EQ(Event(m_Ann, Join, 2), "0");
    EXPECT_EQ(Event(m_Ann, AddPoints, 20), "20") << "twenty taps, as the game sends them";
    const int held = std::stoi(Event(m_Ann, AddPoints, kMostPoints));
    EXPECT_GE(held, 20);
    EXPECT_LE(held, perSecond * 3600 + perSecond * 60) << "an hour's fastest tapping, and a minute's grace";
}

// Bob plays, and his game sends what he earned whenever it gets round to it; Ann sends six millions at once.
TEST_P(ServerPaceTest, RankingPointsGrowNoFasterThanPlayAndTheMonthlyRewardFollows) {
    const int hourly = m_Rules.maxPointsPerHour;
    ASSERT_GT(hourly, 0);
    ASSERT_LT(hourly, 1'000'000);
    EXPECT_EQ(AddRankingPoints(m_Bob, hourly / 2), std::to_string(hourly / 2));

    const int first = std::stoi(AddRankingPoints(m_Ann, 1'000'000));
    EXPECT_GT(first, 0);
    EXPECT_LE(first, hourly);
    const std::string kept = State(m_Ann);
    for (int call = 2; call <= 6; ++call)
        EXPECT_EQ(AddRankingPoints(m_Ann, 1'000'000), "0") << call;
    EXPECT_EQ(State(m_Ann), kept);

    // Three hours of play that his game saved up, sent at once.
    MoveTo(kStart + 3h);
    EXPECT_EQ(AddRankingPoints(m_Bob, 2 * hourly), std::to_string(2 * hourly));
    const std::string board = Function(m_Ann, "GetPlayerLeaderboardStat", {{"DestinyLevel", 0}});
    EXPECT_THAT(board, testing::StartsWith(std::to_string(first)));

    MoveTo(At("2027-04-02T09:00:00Z"));
    const int april = m_Rules.SeasonAt(std::chrono::floor<std::chrono::seconds>(m_Server.Now()));
    const auto collect = [&](const Player& player) {
        return Function(
            player, "ValidateMonthlyReward",
            {{"LastMonthRank", 0}, {"DestinyLevel", 0}, {"LeaderboardVersion", april}, {"grantKey", "month"}});
    };
    const Prices& prices = Prices::Get();
    EXPECT_EQ(collect(m_Bob), std::to_string(prices.MonthlyGems(0)));
    EXPECT_EQ(collect(m_Ann), std::to_string(prices.MonthlyGems(1))) << "second, whatever she says";
}

} // namespace
} // namespace ff::server
