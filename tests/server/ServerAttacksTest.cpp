// What a client that isn't the game may send a running foil-server, over loopback. Each attempt is refused with a
// status that says why, and the store holds afterwards what it held before, as read back by the players themselves.
#include "server/contract/Codec.h"
#include "server/contract/Operations.h"
#include "server/rules/BackendRules.h"

#include "platform/backend/Grants.h"
#include "playtest/TempFolder.h"
#include "support/PostgresSchema.h"
#include "support/ServerProcess.h"

#include <gmock/gmock.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fmt/format.h>

namespace ff::server {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

const UtcTime kStart = ParseUtcTime("2027-03-02T09:00:00Z").value();
/// The server drops a request that is still unfinished after this.
constexpr auto kRequestTimeout = 1s;
/// Longer than any answer takes, or a half request is kept.
constexpr auto kReadLimit = 5s;

/// What came back on one connection: an answer, and whether the server hung up.
struct RawAnswer {
    std::string text;
    bool isClosed = false;

    int Status() const {
        int status = 0;
        return std::sscanf(text.c_str(), "HTTP/1.1 %d", &status) == 1 ? status : 0;
    }
    std::string Body() const {
        const std::size_t end = text.find("\r\n\r\n");
        return end == std::string::npos ? "" : text.substr(end + 4);
    }
    /// A header's value, by its name in any case; empty if absent.
    std::string Header(std::string_view name) const {
        const std::string head = text.substr(0, text.find("\r\n\r\n"));
        for (std::size_t line = head.find("\r\n"); line != std::string::npos; line = head.find("\r\n", line + 2)) {
            const std::size_t colon = head.find(':', line);
            const std::string field = head.substr(line + 2, colon - line - 2);
            if (colon != std::string::npos && strcasecmp(field.c_str(), std::string(name).c_str()) == 0) {
                const std::size_t end = head.find("\r\n", colon);
                std::string value = head.substr(colon + 1, end == std::string::npos ? end : end - colon - 1);
                return value.substr(value.find_first_not_of(' '));
            }
        }
        return "";
    }
};

/// A connection to 127.0.0.1 that sends whatever bytes it is given.
class RawConnection {
public:
    explicit RawConnection(int port) : m_Socket(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(connect(m_Socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    }
    ~RawConnection() { close(m_Socket); }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    /// As much of it as the server takes: it may hang up before the end of what it refuses.
    void Send(std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t sent = send(m_Socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (sent <= 0)
                return;
            bytes.remove_prefix(static_cast<std::size_t>(sent));
        }
    }

    /// Reads until one whole answer has come, the server hangs up, or `limit` passes.
    RawAnswer Receive(std::chrono::milliseconds limit = kReadLimit) {
        RawAnswer answer;
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!IsComplete(answer.text)) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            pollfd waiting{m_Socket, POLLIN, 0};
            if (left.count() <= 0 || poll(&waiting, 1, static_cast<int>(left.count())) <= 0)
                break;
            char buffer[4096];
            const ssize_t got = recv(m_Socket, buffer, sizeof buffer, 0);
            if (got <= 0) {
                answer.isClosed = true;
                break;
            }
            answer.text.append(buffer, static_cast<std::size_t>(got));
        }
        return answer;
    }

private:
    static bool IsComplete(const std::string& text) {
        const std::size_t end = text.find("\r\n\r\n");
        if (end == std::string::npos)
            return false;
        std::size_t length = 0;
        const std::size_t field = text.find("Content-Length: ");
        if (field != std::string::npos && field < end)
            length = std::stoul(text.substr(field + 16));
        return text.size() >= end + 4 + length;
    }

    int m_Socket;
};

struct Post {
    std::string operation;
    std::string body;
    std::string ticket;
    std::string clientVersion = contract::ClientHeaderValue();
    /// Added as they are.
    std::string extraHeaders;

    std::string Text() const {
        std::string text = fmt::format("POST {}{} HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n"
                                       "Content-Length: {}\r\n",
                                       contract::kPathPrefix, operation, body.size());
        if (!clientVersion.empty())
            text += fmt::format("{}: {}\r\n", contract::kClientHeader, clientVersion);
        if (!ticket.empty())
            text += "Authorization: Bearer " + ticket + "\r\n";
        return text + extraHeaders + "\r\n" + body;
    }
};

struct Player {
    std::string id;
    std::string ticket;
};

enum class EStore { Sqlite, Postgres };

/// A server with two players, Ann with gems and a save.
class ServerWithPlayers {
protected:
    ServerWithPlayers(EStore store, bool limitsRates)
        : m_Schema(store == EStore::Postgres ? std::make_optional<PostgresSchema>() : std::nullopt),
          m_Server({.store = m_Schema ? m_Schema->Location() : "sqlite:" + (m_Folder.Path() / "store").string(),
                    .folder = m_Folder.Path(),
                    .limitsRates = limitsRates,
                    .arguments = {"--request-timeout", std::to_string(kRequestTimeout.count())}},
                   kStart) {}

    RawAnswer Exchange(const Post& post) {
        RawConnection connection(m_Server.Port());
        connection.Send(post.Text());
        return connection.Receive();
    }

    template <class Op>
    RawAnswer Call(const typename Op::Params& params, const std::string& ticket) {
        return Exchange({std::string(Op::kName), contract::Write(params), ticket});
    }

    Player LogIn(const std::string& device) {
        const RawAnswer answer = Call<contract::Login>(
            {.identity = {EIdentityKind::AndroidDevice, device}, .createAccount = true, .launch = "attack"}, "");
        EXPECT_EQ(answer.Status(), 200) << answer.text;
        if (answer.Status() != 200)
            return {};
        const auto login = contract::Read<contract::TicketedLogin>(answer.Body());
        return {login.login.playerId, login.ticket};
    }

    /// The function's answer on 200, else the status.
    std::string Function(const Player& player, const std::string& name, const Parameters& parameters) {
        const RawAnswer answer = Call<contract::CallFunction>({name, parameters}, player.ticket);
        if (answer.Status() != 200)
            return fmt::format("status {} code {}", answer.Status(),
                               static_cast<int>(contract::ReadError({answer.Status(), answer.Body()}, name).code));
        return contract::Read<FunctionResult>(answer.Body()).value.value_or("none");
    }

    /// What the player reads of her own save and record.
    KeyValues Read(const Player& player, EUserData kind, const Strings& keys) {
        const RawAnswer answer = Call<contract::GetUserData>({kind, player.id, keys}, player.ticket);
        EXPECT_EQ(answer.Status(), 200) << answer.text;
        return answer.Status() == 200 ? contract::Read<UserDataResult>(answer.Body()).data : KeyValues{};
    }

    /// Everything of Ann's that an attack could reach.
    std::string State(const Player& player) {
        const RawAnswer account = Call<contract::GetAccountInfo>({player.id}, player.ticket);
        std::string state = account.Body();
        for (const auto& [key, value] : Read(player, EUserData::Writable, {"Save"}))
            state += " " + key + "=" + value;
        for (const auto& [key, value] : Read(player, EUserData::ReadOnly, {"GemAmount"}))
            state += " " + key + "=" + value;
        return state + " points=" + Function(player, "GetPlayerLeaderboardStat", {{"DestinyLevel", 0}});
    }

    void Prepare() {
        m_Ann = LogIn("phone");
        m_Bob = LogIn("tablet");
        ASSERT_EQ(m_Server.Admin({"send", m_Ann.id, "GemAmount", "100"}), 0);
        ASSERT_EQ(Call<contract::UpdateUserData>({{{"Save", "shop of ann"}}}, m_Ann.ticket).Status(), 200);
        ASSERT_EQ(Call<contract::SetDisplayName>({"Ann"}, m_Ann.ticket).Status(), 200);
        m_Before = State(m_Ann);
        ASSERT_THAT(m_Before, HasSubstr("shop of ann"));
        ASSERT_THAT(m_Before, HasSubstr("GemAmount=100"));
        ASSERT_THAT(m_Before, testing::Not(HasSubstr("status"))) << "every part of it read";
    }

    TempFolder m_Folder;
    std::optional<PostgresSchema> m_Schema;
    ServerProcess m_Server;
    Player m_Ann, m_Bob;
    std::string m_Before;
    const BackendRules m_Rules = BackendRules::Load();
};

class ServerAttacksTest : public testing::TestWithParam<EStore>, public ServerWithPlayers {
protected:
    ServerAttacksTest() : ServerWithPlayers(GetParam(), false) {}
    void SetUp() override { Prepare(); }
};

std::vector<EStore> StoresToTest() {
    if (PostgresSchema::Server())
        return {EStore::Sqlite, EStore::Postgres};
    return {EStore::Sqlite};
}

INSTANTIATE_TEST_SUITE_P(, ServerAttacksTest, testing::ValuesIn(StoresToTest()), [](const auto& param) {
    return std::string(param.param == EStore::Sqlite ? "ServerOnSqlite" : "ServerOnPostgres");
});

TEST_P(ServerAttacksTest, WhatIsRefusedChangesNothing) {
    std::string flipped = m_Ann.ticket;
    flipped.back() = flipped.back() == 'A' ? 'B' : 'A';
    const std::string purchase = contract::Write(contract::CallFunction::Params{
        "ValidateGemPurchase", {{"cost", 5}, {"DestinyLevel", 0}, {"PlayFabId", m_Ann.id}, {"grantKey", "steal"}}});
    const struct {
        const char* attack;
        Post post;
        int status;
    } attacks[] = {
        {"his ticket for her save",
         {"GetUserData", contract::Write(contract::GetUserData::Params{EUserData::Writable, m_Ann.id, {"Save"}}),
          m_Bob.ticket},
         400},
        {"his ticket for her save, to write it",
         {"UpdateUserData", R"({"values":{"Save":"bob's now"},"playerId":")" + m_Ann.id + "\"}", m_Bob.ticket},
         400},
        {"no ticket", {"CallFunction", purchase, ""}, 401},
        {"a forged ticket", {"CallFunction", purchase, "v1.forged.ticket"}, 401},
        {"her ticket with one letter changed", {"CallFunction", purchase, flipped}, 401},
        {"bad JSON", {"CallFunction", R"({"name":"ValidateGemPurchase","parameters":{"cost":)", m_Ann.ticket}, 400},
        {"JSON of the wrong shape", {"CallFunction", R"(["ValidateGemPurchase", 5])", m_Ann.ticket}, 400},
        {"a body over the limit",
         {"UpdateUserData", R"({"values":{"Save":")" + std::string(1024 * 1024, 'x') + "\"}}", m_Ann.ticket},
         413},
        {"headers over the limit",
         {"UpdateUserData", R"({"values":{"Save":"big"}})", m_Ann.ticket, contract::ClientHeaderValue(),
          "X-Padding: " + std::string(17 * 1024, 'p') + "\r\n"},
         431},
        {"an unknown operation", {"DropAllTables", "{}", m_Ann.ticket}, 404},
        {"an operation's name with a path in it", {"../../health", "{}", m_Ann.ticket}, 404},
        {"an old game", {"CallFunction", purchase, m_Ann.ticket, std::to_string(contract::kOldestVersion - 1)}, 426},
        {"no game version", {"CallFunction", purchase, m_Ann.ticket, ""}, 426},
    };
    for (const auto& attack : attacks) {
        SCOPED_TRACE(attack.attack);
        const RawAnswer answer = Exchange(attack.post);
        EXPECT_EQ(answer.Status(), attack.status) << answer.text.substr(0, 300);
        EXPECT_THAT(answer.Body(), HasSubstr("\"error\""));
        EXPECT_EQ(State(m_Ann), m_Before);
    }
}

TEST_P(ServerAttacksTest, AmountsOutOfRangeAreRefusedOrSpendNothing) {
    const struct {
        const char* function;
        const char* parameter;
        const char* json; ///< as it goes, past what the game itself could send
        int status;
        const char* answer;
    } calls[] = {
        {"ValidateGemPurchase", "cost", "-5", 200, "False"},
        {"ValidateGemPurchase", "cost", "2147483648", 400, nullptr},
        {"ValidateGemPurchase", "cost", "-2147483649", 400, nullptr},
        {"ValidateGemPurchase", "cost", "1e300", 400, nullptr},
        {"ValidateGemPurchase", "cost", "5.5", 400, nullptr},
        {"ValidateGemPurchase", "cost", R"("5; UPDATE records SET value = 9000")", 400, nullptr},
        {"AddGlobalPoint", "addAmount", "9223372036854775807", 400, nullptr},
        {"AddGlobalPoint", "addAmount", "-2147483648", 200, "0"},
        {"NoSuchFunction", "cost", "1", 400, nullptr},
    };
    int grant = 0;
    for (const auto& call : calls) {
        SCOPED_TRACE(fmt::format("{} {}", call.function, call.json));
        const std::string body =
            fmt::format(R"({{"name":"{}","parameters":{{"DestinyLevel":0,"grantKey":"amount-{}","{}":{}}}}})",
                        call.function, ++grant, call.parameter, call.json);
        const RawAnswer answer = Exchange({"CallFunction", body, m_Ann.ticket});
        EXPECT_EQ(answer.Status(), call.status) << answer.text;
        if (call.answer) {
            EXPECT_EQ(contract::Read<FunctionResult>(answer.Body()).value, call.answer);
        }
        EXPECT_EQ(State(m_Ann), m_Before);
    }
    const int ceiling = m_Rules.maxPointsPerSubmission;
    EXPECT_EQ(Function(m_Ann, "AddGlobalPoint", {{"addAmount", std::numeric_limits<int>::max()}, {"grantKey", "most"}}),
              std::to_string(ceiling))
        << "no more than one submission's worth";
}

TEST_P(ServerAttacksTest, AGrantKeyReplayedWithOtherParametersIsRefused) {
    const auto spend = [&](int cost) {
        return Function(m_Ann, "ValidateGemPurchase", {{"cost", cost}, {"DestinyLevel", 0}, {"grantKey", "buy-7"}});
    };
    EXPECT_EQ(spend(10), "True");
    const std::string after = State(m_Ann);
    EXPECT_THAT(after, HasSubstr("90"));
    EXPECT_EQ(spend(10), "True") << "answered as at first";
    const std::string refused = fmt::format("status 400 code {}", static_cast<int>(EBackendError::AlreadyExists));
    EXPECT_EQ(spend(1), refused);
    EXPECT_EQ(Function(m_Ann, "ClaimDailyReward", {{"watchAd", true}, {"DestinyLevel", 0}, {"grantKey", "buy-7"}}),
              refused);
    EXPECT_EQ(State(m_Ann), after);
}

TEST_P(ServerAttacksTest, SqlInNamesAndKeysComesBackAsItWent) {
    const std::string texts[] = {
        "Robert'); DROP TABLE accounts; --", R"(a" OR "1"="1)",        R"(back\slash \\' \")", "50% _off_ $1 ?1 :name",
        "semi;colon/* comment */",           "$$ LANGUAGE plpgsql $$",
    };
    KeyValues values;
    for (const std::string& text : texts)
        values[text.substr(0, 20)] = text;
    ASSERT_EQ(Call<contract::UpdateUserData>({values}, m_Bob.ticket).Status(), 200);
    Strings keys;
    for (const auto& [key, value] : values)
        keys.push_back(key);
    EXPECT_EQ(Read(m_Bob, EUserData::Writable, keys), values);
    for (const std::string& name : {texts[0], texts[1]}) {
        SCOPED_TRACE(name);
        ASSERT_EQ(Call<contract::SetDisplayName>({name}, m_Bob.ticket).Status(), 200);
        const RawAnswer found = Call<contract::FindAccount>({name}, m_Ann.ticket);
        ASSERT_EQ(found.Status(), 200);
        const auto account = contract::Read<AccountInfo>(found.Body());
        EXPECT_EQ(account.playerId, m_Bob.id);
        EXPECT_EQ(account.displayName, name);
    }
    EXPECT_EQ(State(m_Ann), m_Before);
}

TEST_P(ServerAttacksTest, AHalfSentRequestIsDroppedAndNothingOfItServed) {
    const Post rename{"SetDisplayName", R"({"name":"Mallory"})", m_Ann.ticket};
    const std::string text = rename.Text();
    RawConnection connection(m_Server.Port());
    connection.Send(text.substr(0, text.size() - 3));
    const auto sent = std::chrono::steady_clock::now();
    const RawAnswer answer = connection.Receive();
    EXPECT_TRUE(answer.isClosed) << "the server hangs up";
    EXPECT_EQ(answer.Status(), 0) << answer.text;
    EXPECT_GE(std::chrono::steady_clock::now() - sent, kRequestTimeout / 2) << "not before its time";
    connection.Send(text.substr(text.size() - 3));
    EXPECT_EQ(State(m_Ann), m_Before);
}

TEST_P(ServerAttacksTest, ATicketExpiresWithItsDays) {
    const auto saved = [&](const Player& player) {
        return fmt::format("{} {}", Read(player, EUserData::Writable, {"Save"}).at("Save"),
                           Read(player, EUserData::ReadOnly, {"GemAmount"}).at("GemAmount"));
    };
    const std::string before = saved(m_Ann);
    m_Server.Restart(kStart + std::chrono::days(m_Rules.ticketDays) + std::chrono::hours(1));
    const Post attempts[] = {
        {"GetUserData", contract::Write(contract::GetUserData::Params{EUserData::Writable, m_Ann.id, {"Save"}}),
         m_Ann.ticket},
        {"UpdateUserData", R"({"values":{"Save":"stale"}})", m_Ann.ticket},
        {"CallFunction", R"({"name":"ValidateGemPurchase","parameters":{"cost":5,"grantKey":"late","DestinyLevel":0}})",
         m_Ann.ticket},
    };
    for (const Post& attempt : attempts) {
        SCOPED_TRACE(attempt.operation);
        const RawAnswer answer = Exchange(attempt);
        EXPECT_EQ(answer.Status(), 401) << answer.text;
        EXPECT_THAT(answer.Body(), HasSubstr("\"error\""));
    }
    const Player again = LogIn("phone");
    EXPECT_EQ(again.id, m_Ann.id);
    EXPECT_NE(again.ticket, m_Ann.ticket);
    EXPECT_EQ(saved(again), before);
}

class ServerRateTest : public testing::Test, public ServerWithPlayers {
protected:
    ServerRateTest() : ServerWithPlayers(EStore::Sqlite, true) {}
    void SetUp() override { Prepare(); }
};

// The defaults, which the tests above lift: one login may send 50 calls at once, one address 100.
TEST_F(ServerRateTest, TooManyCallsAreAnsweredWithWhenToComeBack) {
    const auto until429 = [&](const Post& post) {
        for (int call = 0; call < 200; ++call) {
            const RawAnswer answer = Exchange(post);
            if (answer.Status() == 429) {
                EXPECT_GE(std::stoi(answer.Header("Retry-After").empty() ? "0" : answer.Header("Retry-After")), 1);
                EXPECT_THAT(answer.Body(), HasSubstr("\"error\""));
                return call;
            }
            EXPECT_NE(answer.Status(), 0) << "answered until then";
        }
        return -1;
    };
    const int byTicket =
        until429({"GetAccountInfo", contract::Write(contract::GetAccountInfo::Params{m_Bob.id}), m_Bob.ticket});
    EXPECT_GE(byTicket, 40);
    EXPECT_LE(byTicket, 60);
    const int byAddress = until429({"Login", R"({"titleId":"","identity":{"kind":0,"id":"x"}})", ""});
    EXPECT_GE(byAddress, 0);
    EXPECT_LE(byAddress, 100);
    EXPECT_EQ(Exchange({"GetAccountInfo", "{}", m_Ann.ticket}).Status(), 429) << "her address is his";
}

} // namespace
} // namespace ff::server
