// Two foil-servers on one store whose clocks differ, over a month's end. The month that one closes stays closed: the
// other, whose clock is still in it, goes on in the next, and neither undoes what the other has done.
#include "server/ServerAttackKit.h"

#include "platform/backend/Prices.h"

namespace ff::server {
namespace {

using namespace attack;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::Field;

const UtcTime kMonthEnd = ParseUtcTime("2027-04-01T00:00:00Z").value();
/// How far the second server's clock is behind the first's: enough for it to stay in the old month while the test
/// works with it, however slowly.
constexpr auto kBehind = 10min;
/// Longer than the first server takes to close a month after it starts.
constexpr auto kCloseLimit = 20s;

class ServerClocksTest : public testing::TestWithParam<EStore>, public ServerWithPlayers {
protected:
    ServerClocksTest() : ServerWithPlayers(GetParam(), false) {}
    void SetUp() override { Prepare(); }

    /// A second server on the store of the first.
    ServerProcess::Options Beside() const {
        return {.store = m_Schema ? m_Schema->Location() : "sqlite:" + (m_Folder.Path() / "store").string(),
                .folder = m_OtherFolder.Path()};
    }

    static std::string FunctionOn(const ServerProcess& server, const Player& player, const std::string& name,
                                  const Parameters& parameters) {
        RawConnection connection(server.Port());
        connection.Send(
            Post{"CallFunction", contract::Write(contract::CallFunction::Params{name, parameters}), player.ticket}
                .Text());
        const RawAnswer answer = connection.Receive();
        return answer.Status() == 200 ? contract::Read<FunctionResult>(answer.Body()).value.value_or("none")
                                      : fmt::format("status {}", answer.Status());
    }

    static LeaderboardResult BoardOn(const ServerProcess& server, const Player& player, std::optional<int> version) {
        RawConnection connection(server.Port());
        connection.Send(Post{"GetLeaderboard",
                             contract::Write(contract::GetLeaderboard::Params{"GlobalPoint", version, 10}),
                             player.ticket}
                            .Text());
        const RawAnswer answer = connection.Receive();
        EXPECT_EQ(answer.Status(), 200) << answer.text;
        return answer.Status() == 200 ? contract::Read<LeaderboardResult>(answer.Body()) : LeaderboardResult{-1, {}};
    }

    static std::string Collect(const ServerProcess& server, const Player& player, int season, const char* key) {
        return FunctionOn(server, player, "ValidateMonthlyReward",
                          {{"LeaderboardVersion", season}, {"DestinyLevel", 0}, {"grantKey", std::string(key)}});
    }

    TempFolder m_OtherFolder;
};

INSTANTIATE_TEST_SUITE_P(, ServerClocksTest, testing::ValuesIn(StoresToTest()), [](const auto& param) {
    return std::string(param.param == EStore::Sqlite ? "ServerOnSqlite" : "ServerOnPostgres");
});

TEST_P(ServerClocksTest, AMonthClosedByOneServerStaysClosedOnOneWhoseClockIsBehind) {
    const int march = m_Rules.SeasonAt(std::chrono::floor<std::chrono::seconds>(kMonthEnd - 1h));
    const Prices& prices = Prices::Get();
    m_Server.Restart(kMonthEnd - 1h);
    m_Ann = LogIn("phone");
    m_Bob = LogIn("tablet");
    ASSERT_EQ(Function(m_Ann, "AddGlobalPoint", {{"addAmount", 50}, {"grantKey", "ann-march"}}), "50");
    ASSERT_EQ(Function(m_Bob, "AddGlobalPoint", {{"addAmount", 40}, {"grantKey", "bob-march"}}), "40");

    ServerProcess behind(Beside(), kMonthEnd + 30s - kBehind);
    ASSERT_EQ(BoardOn(behind, m_Ann, std::nullopt).version, march);
    m_Server.Restart(kMonthEnd + 30s);
    // The first server's upkeep closes March, and the second, by its clock still in March, sees it closed.
    int current = march;
    for (const auto deadline = std::chrono::steady_clock::now() + kCloseLimit;
         current == march && std::chrono::steady_clock::now() < deadline;)
        current = BoardOn(behind, m_Ann, std::nullopt).version;
    ASSERT_EQ(current, march + 1);

    // The upkeep of the one behind, at its start, leaves March closed, and the points that it takes go to April.
    behind.Restart(behind.Now());
    EXPECT_EQ(FunctionOn(behind, m_Bob, "AddGlobalPoint", {{"addAmount", 100}, {"grantKey", "bob-late"}}), "100");

    EXPECT_EQ(Collect(m_Server, m_Ann, march + 1, "ann-reward"), std::to_string(prices.MonthlyGems(0)));
    EXPECT_THAT(FunctionOn(behind, m_Ann, "GetPlayerLeaderboardStat", {{"DestinyLevel", 0}}),
                testing::StartsWith("0_"));
    EXPECT_EQ(Collect(m_Server, m_Ann, march + 1, "ann-again"), "0") << "the one behind didn't take her back to March";
    EXPECT_EQ(Collect(behind, m_Bob, march + 1, "bob-reward"), std::to_string(prices.MonthlyGems(1)));

    m_Server.Restart(kMonthEnd + 1h);
    EXPECT_THAT(BoardOn(m_Server, m_Ann, march).entries, ElementsAre(Field(&LeaderboardEntry::playerId, m_Ann.id),
                                                                     Field(&LeaderboardEntry::playerId, m_Bob.id)));
    EXPECT_THAT(BoardOn(m_Server, m_Ann, march + 1).entries, ElementsAre(Field(&LeaderboardEntry::statValue, 100)));
}

} // namespace
} // namespace ff::server
