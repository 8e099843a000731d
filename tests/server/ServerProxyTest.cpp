// Players behind a balancer, and one client that opens connections by the hundred. Each player's address keeps its own
// limits, whichever server a call reaches, and what one address sends never refuses another.
#include "server/ServerAttackKit.h"

#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <sys/wait.h>
#include <thread>

namespace ff::server {
namespace {

using namespace attack;
using namespace std::chrono_literals;

/// How long the balancer and the servers may take to start before the test gives up on them.
constexpr auto kStartLimit = 20s;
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

/// Replaces the one place of `what` in `text`; a test fails if there isn't exactly one.
void ReplaceOnce(std::string& text, const std::string& what, const std::string& with) {
    const std::size_t at = text.find(what);
    ASSERT_NE(at, std::string::npos) << what;
    ASSERT_EQ(text.find(what, at + 1), std::string::npos) << what;
    text.replace(at, what.size(), with);
}

/// A port that nothing listens on now.
int FreePort() {
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    const bool isBound = bind(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
                         getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size) == 0;
    close(probe);
    return isBound ? ntohs(address.sin_port) : 0;
}

/// Whether something listens at the port, and answers a health check 200.
bool IsHealthy(int port) {
    const int connection = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool isListening = connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(connection);
    if (!isListening)
        return false;
    RawConnection check(port);
    check.Send("GET /health HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    return check.Receive(1s).Status() == 200;
}

/// haproxy with the configuration of docs/server.md as it is written there, but for the addresses: it listens on
/// 127.0.0.1 and balances over the two servers given.
class Balancer {
public:
    Balancer(const std::filesystem::path& folder, int firstServer, int secondServer) {
        Start(folder, firstServer, secondServer);
    }
    ~Balancer() {
        if (m_Process > 0) {
            kill(m_Process, SIGTERM);
            waitpid(m_Process, nullptr, 0);
        }
    }
    Balancer(const Balancer&) = delete;
    Balancer& operator=(const Balancer&) = delete;

    int Port() const { return m_Port; }

private:
    void Start(const std::filesystem::path& folder, int firstServer, int secondServer) {
        std::string config = Contents(FF_SERVER_GUIDE);
        const std::size_t start = config.find("```haproxy\n");
        ASSERT_NE(start, std::string::npos) << "the guide's haproxy example";
        config = config.substr(start + 11, config.find("```", start + 11) - start - 11);
        ReplaceOnce(config, "10.0.0.11:8080", fmt::format("127.0.0.1:{}", firstServer));
        ReplaceOnce(config, "10.0.0.12:8080", fmt::format("127.0.0.1:{}", secondServer));
        // Another process may take a free port before haproxy does: then it ends, and it tries another.
        for (int attempt = 0; attempt < 5 && m_Process < 0; ++attempt) {
            m_Port = FreePort();
            std::string mine = config;
            ReplaceOnce(mine, "bind :8000", fmt::format("bind 127.0.0.1:{}", m_Port));
            const std::filesystem::path file = folder / "haproxy.cfg";
            std::ofstream(file) << mine;
            Launch(file, folder / "haproxy.log");
        }
        ASSERT_GT(m_Process, 0) << "haproxy, of packages.txt's development group, did not start: "
                                << Contents(folder / "haproxy.log");
    }

    /// Starts it, and waits until it passes a health check on to a server, or ends.
    void Launch(const std::filesystem::path& config, const std::filesystem::path& log) {
        const pid_t process = fork();
        if (process == 0) {
            const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
            if (out < 0 || dup2(out, STDOUT_FILENO) < 0 || dup2(out, STDERR_FILENO) < 0)
                _exit(127);
            execlp("haproxy", "haproxy", "-db", "-f", config.c_str(), nullptr);
            _exit(127);
        }
        if (process < 0)
            return;
        const auto deadline = std::chrono::steady_clock::now() + kStartLimit;
        while (std::chrono::steady_clock::now() < deadline) {
            if (waitpid(process, nullptr, WNOHANG) == process)
                return;
            if (IsHealthy(m_Port)) {
                m_Process = process;
                return;
            }
            std::this_thread::sleep_for(10ms);
        }
        kill(process, SIGKILL);
        waitpid(process, nullptr, 0);
    }

    pid_t m_Process = -1;
    int m_Port = 0;
};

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
        m_Balancer.emplace(m_Folder.Path(), m_One->Port(), m_Two->Port());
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
    for (const int port : {m_One->Port(), m_Balancer->Port()}) {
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
