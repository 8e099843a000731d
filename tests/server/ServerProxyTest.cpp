// Players behind a balancer, and one client that opens connections by the hundred. Each player's address keeps its own
// limits, whichever server a call reaches, and what one address sends never refuses another.
#include "server/ServerAttackKit.h"

#include "support/Balancer.h"

#include <fstream>
#include <thread>

namespace ff::server {
namespace {

using namespace attack;
using namespace std::chrono_literals;

/// The players' own addresses, each a client of its own to the balancer.
constexpr const char* kAnn = "127.0.0.2";
constexpr const char* kBob = "127.0.0.3";
constexpr const char* kCat = "127.0.0.4";
constexpr const char* kCrowd = "127.0.0.5";
/// The cap of connections from one address, which the servers and the balancer's configuration keep alike.
constexpr std::size_t kConnectionCap = 256;

std::string Contents(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

/// Two servers on one store, which trust the balancer in front of them, each in a folder of its own with the same
/// secret, and their limits as they ship, but for calls per address, which come back slowly enough that a test sees
/// one address's spent while the others play.
class ServerProxyTest : public testing::TestWithParam<EStore> {
protected:
    ServerProxyTest()
        : m_Schema(GetParam() == EStore::Postgres ? std::make_optional<PostgresSchema>() : std::nullopt),
          m_Store(m_Schema ? m_Schema->Location() : "sqlite:" + (m_Folder.Path() / "store").string()) {}

    void SetUp() override {
        for (const char* name : {"one", "two"})
            std::filesystem::create_directory(m_Folder.Path() / name);
        m_One.emplace(Options("one"), kStart);
        std::filesystem::copy_file(m_Folder.Path() / "one" / "server.key", m_Folder.Path() / "two" / "server.key");
        m_Two.emplace(Options("two"), kStart);
        m_Balancer.emplace(m_Folder.Path(), static_cast<std::uint16_t>(m_One->Port()),
                           static_cast<std::uint16_t>(m_Two->Port()));
    }

    ServerProcess::Options Options(const char* name) const {
        return {.store = m_Store,
                .folder = m_Folder.Path() / name,
                .limitsRates = true,
                .arguments = {"--trust-proxy", "127.0.0.1", "--address-rate", "0.01"}};
    }

    RawAnswer Exchange(int port, const Post& post, const char* from) {
        RawConnection connection(port, from);
        connection.Send(post.Text());
        return connection.Receive();
    }
    RawAnswer Through(const Post& post, const char* from) { return Exchange(m_Balancer->Port(), post, from); }

    /// Logs in a player of its own device, from `from`, through the balancer.
    Player LogIn(const char* from) {
        const RawAnswer answer =
            Through({"Login", contract::Write(contract::Login::Params{
                                  .identity = {EIdentityKind::AndroidDevice, fmt::format("device of {}", from)},
                                  .createAccount = true,
                                  .launch = "proxy"})},
                    from);
        EXPECT_EQ(answer.Status(), 200) << answer.text;
        if (answer.Status() != 200)
            return {};
        const auto login = contract::Read<contract::TicketedLogin>(answer.Body());
        return {login.login.playerId, login.ticket};
    }

    /// A read of the player's own account, which every player may make.
    static Post Look(const Player& player) {
        return {"GetAccountInfo", contract::Write(contract::GetAccountInfo::Params{player.id}), player.ticket};
    }

    std::string Logs() const {
        return Contents(m_Folder.Path() / "one" / "server.log") + Contents(m_Folder.Path() / "two" / "server.log");
    }

    TempFolder m_Folder;
    std::optional<PostgresSchema> m_Schema;
    std::string m_Store;
    std::optional<ServerProcess> m_One, m_Two;
    std::optional<Balancer> m_Balancer;
};

INSTANTIATE_TEST_SUITE_P(, ServerProxyTest, testing::ValuesIn(StoresToTest()), [](const auto& param) {
    return std::string(param.param == EStore::Sqlite ? "ServerOnSqlite" : "ServerOnPostgres");
});

TEST_P(ServerProxyTest, EachPlayerBehindTheBalancerHasLimitsOfHisOwn) {
    const Player bob = LogIn(kBob);
    const Player cat = LogIn(kCat);
    ASSERT_FALSE(bob.ticket.empty());
    ASSERT_FALSE(cat.ticket.empty());

    // Ann spends her address's calls on both servers, with logins that name no device.
    const Post junk{"Login", R"({"titleId":"","identity":{"kind":0,"id":"x"}})", ""};
    int calls = 0;
    RawAnswer refused;
    for (; calls < 1000; ++calls) {
        refused = Through(junk, kAnn);
        ASSERT_NE(refused.Status(), 0) << "answered until then";
        if (refused.Status() == 429)
            break;
    }
    ASSERT_EQ(refused.Status(), 429) << "the limit of her address";
    EXPECT_FALSE(refused.Header("Retry-After").empty());
    // Each server lets one address send 100 at once: the balancer's address isn't what they count.
    EXPECT_GE(calls, 100);

    // Bob and Cat, behind the same balancer, play on as if she weren't there, while she is still refused.
    for (int round = 0; round < 10; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(Through(Look(bob), kBob).Status(), 200);
        EXPECT_EQ(Through(Look(cat), kCat).Status(), 200);
        EXPECT_EQ(Through(junk, kAnn).Status(), 429);
    }
    // Each call is the player's in the servers' logs, not the balancer's.
    const std::string logs = Logs();
    for (const char* player : {kAnn, kBob, kCat})
        EXPECT_THAT(logs, testing::HasSubstr(fmt::format("{} POST /v1/", player))) << player;
    EXPECT_THAT(logs, testing::Not(testing::HasSubstr("127.0.0.1 POST /v1/")));

    // A player who writes an address into X-Forwarded-For himself gets the one the balancer adds after it.
    Post named = junk;
    named.extraHeaders = std::string("X-Forwarded-For: ") + kBob + "\r\n";
    EXPECT_EQ(Through(named, kAnn).Status(), 429);
    EXPECT_EQ(Through(Look(bob), kBob).Status(), 200);
}

TEST_P(ServerProxyTest, ConnectionsHeldFromOneAddressLeaveRoomForEveryOtherPlayer) {
    const Player bob = LogIn(kBob);
    ASSERT_FALSE(bob.ticket.empty());
    // Straight to a server, which caps them itself, and through the balancer, whose configuration does.
    for (const int port : {m_One->Port(), static_cast<int>(m_Balancer->Port())}) {
        SCOPED_TRACE(port == m_One->Port() ? "to a server" : "through the balancer");
        std::vector<std::unique_ptr<RawConnection>> held;
        for (std::size_t i = 0; i < kConnectionCap; ++i) {
            held.push_back(std::make_unique<RawConnection>(port, kCrowd));
            // Each is served, and kept open, idle, once it has been.
            held.back()->Send("GET /health HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
            const RawAnswer answer = held.back()->Receive();
            ASSERT_EQ(answer.Status(), 200) << i;
            ASSERT_FALSE(answer.isClosed) << i;
        }
        RawConnection over(port, kCrowd);
        over.Send("GET /health HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
        const RawAnswer refused = over.Receive();
        EXPECT_TRUE(refused.isClosed);
        EXPECT_EQ(refused.Status(), 0) << refused.text;

        EXPECT_EQ(Exchange(port, Look(bob), kBob).Status(), 200);
        EXPECT_FALSE(LogIn(kCat).ticket.empty());
        // The first of the crowd's is still served.
        held.front()->Send("GET /health HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
        EXPECT_EQ(held.front()->Receive().Status(), 200);
    }
}

} // namespace
} // namespace ff::server
