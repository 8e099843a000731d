// What a client that isn't the game may send a running foil-server, over loopback. Each attempt is refused with a
// status that says why, and the store holds afterwards what it held before, as read back by the players themselves.
#include "server/ServerAttackKit.h"

namespace ff::server {
namespace {

using namespace attack;
using namespace std::chrono_literals;
using testing::HasSubstr;

// Runs each test once per store, against a server of its own. Rate limits are off, because the
// many calls from one address would otherwise be answered with 429 instead of the status under
// test. Prepare runs in SetUp, where a failed ASSERT keeps the test body from running.
class ServerAttacksTest : public testing::TestWithParam<EStore>, public ServerWithPlayers {
protected:
    ServerAttacksTest() : ServerWithPlayers(GetParam(), false) {}
    void SetUp() override { Prepare(); }
};

// The empty first argument leaves the suite's name without a prefix, and the lambda ends each
// test's name with its store.
INSTANTIATE_TEST_SUITE_P(, ServerAttacksTest, testing::ValuesIn(StoresToTest()), [](const auto& param) {
    return std::string(param.param == EStore::Sqlite ? "ServerOnSqlite" : "ServerOnPostgres");
});

TEST_P(ServerAttacksTest, WhatIsRefusedChangesNothing) {
    std::string flipped = m_Ann.ticket;
    // Picks a letter that is sure to differ: a final A becomes B, anything else becomes A.
    flipped.back() = flipped.back() == 'A' ? 'B' : 'A';
    // The cost of 5 is within Ann's 100 gems, so a purchase that got through would show in State
    // as a lower GemAmount.
    const std::string purchase = contract::Write(contract::CallFunction::Params{
        "ValidateGemPurchase", {{"cost", 5}, {"DestinyLevel", 0}, {"PlayFabId", m_Ann.id}, {"grantKey", "steal"}}});
    const struct {
        const char* attack;
        // A row that stops after the ticket sends the current client version. An empty version
        // makes Post::Text leave that header out altogether, which is the last row's case.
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
        // Refusals of the request itself, such as 404, 413 and 431, must carry the JSON error as
        // well, not just those that an operation makes.
        EXPECT_THAT(answer.Body(), HasSubstr("\"error\""));
        // Read after each attempt, so the trace names the one that changed something. State makes
        // fresh calls with Ann's ticket, which also shows that the server still answers her.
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
    // Gives each call its own grant key. A key used before with other parameters is itself refused
    // with 400, which would hide the reason under test.
    int grant = 0;
    for (const auto& call : calls) {
        SCOPED_TRACE(fmt::format("{} {}", call.function, call.json));
        // The value is spliced in as raw JSON, since an int parameter couldn't hold 2147483648.
        // The first row's parameters become {"DestinyLevel":0,"grantKey":"amount-1","cost":-5}.
        const std::string body =
            fmt::format(R"({{"name":"{}","parameters":{{"DestinyLevel":0,"grantKey":"amount-{}","{}":{}}}}})",
                        call.function, ++grant, call.parameter, call.json);
        const RawAnswer answer = Exchange({"CallFunction", body, m_Ann.ticket});
        EXPECT_EQ(answer.Status(), call.status) << answer.text;
        // Rows without an answer expect a refusal, whose body is an error and not a
        // FunctionResult.
        if (call.answer) {
            EXPECT_EQ(contract::Read<FunctionResult>(answer.Body()).value, call.answer);
        }
        EXPECT_EQ(State(m_Ann), m_Before);
    }
    // The lower limit decides: with 500 a submission and 300 an hour it would be 300. The whole
    // hour is still open here, because the calls above added no points.
    const int ceiling = std::min(m_Rules.maxPointsPerSubmission, m_Rules.maxPointsPerHour);
    EXPECT_EQ(Function(m_Ann, "AddGlobalPoint", {{"addAmount", std::numeric_limits<int>::max()}, {"grantKey", "most"}}),
              std::to_string(ceiling))
        << "no more than one submission's or a new account's hour's worth";
}

TEST_P(ServerAttacksTest, AGrantKeyReplayedWithOtherParametersIsRefused) {
    const auto spend = [&](int cost) {
        return Function(m_Ann, "ValidateGemPurchase", {{"cost", cost}, {"DestinyLevel", 0}, {"grantKey", "buy-7"}});
    };
    EXPECT_EQ(spend(10), "True");
    const std::string after = State(m_Ann);
    EXPECT_THAT(after, HasSubstr("90"));
    EXPECT_EQ(spend(10), "True") << "answered as at first";
    // The text Function returns for anything but 200, so one comparison covers both the status and
    // the error code.
    const std::string refused = fmt::format("status 400 code {}", static_cast<int>(EBackendError::AlreadyExists));
    EXPECT_EQ(spend(1), refused);
    // The key is bound to the function as well as to its parameters: another function can't reuse
    // it either.
    EXPECT_EQ(Function(m_Ann, "ClaimDailyReward", {{"watchAd", true}, {"DestinyLevel", 0}, {"grantKey", "buy-7"}}),
              refused);
    // Covers the three calls since the first: the repeat answered True without spending again, so
    // the gems stay at 90 and not 80, and the two refusals took nothing.
    EXPECT_EQ(State(m_Ann), after);
}

TEST_P(ServerAttacksTest, SqlInNamesAndKeysComesBackAsItWent) {
    const std::string texts[] = {
        "Robert'); DROP TABLE accounts; --", R"(a" OR "1"="1)",        R"(back\slash \\' \")", "50% _off_ $1 ?1 :name",
        "semi;colon/* comment */",           "$$ LANGUAGE plpgsql $$",
    };
    // Keys are the first 20 bytes of each text, so they carry SQL too: the first is "Robert');
    // DROP TABLE". The texts must differ within those bytes, or one would overwrite another.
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
        // Ann does the search, so the name passes through a lookup as well as a write, and a quote
        // that broke out of it could match an account other than Bob's.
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
    // Content-Length announces the whole body, so the server goes on waiting for the last three
    // bytes.
    connection.Send(text.substr(0, text.size() - 3));
    const auto sent = std::chrono::steady_clock::now();
    const RawAnswer answer = connection.Receive();
    // Tells a hang-up from Receive giving up: its limit of 5 s is well past the server's timeout
    // of 1 s.
    EXPECT_TRUE(answer.isClosed) << "the server hangs up";
    EXPECT_EQ(answer.Status(), 0) << answer.text;
    EXPECT_GE(std::chrono::steady_clock::now() - sent, kRequestTimeout / 2) << "not before its time";
    // The missing end comes too late to complete the rename. Send returns quietly if the
    // connection is gone, and State then shows the name unchanged.
    connection.Send(text.substr(text.size() - 3));
    EXPECT_EQ(State(m_Ann), m_Before);
}

TEST_P(ServerAttacksTest, ATicketExpiresWithItsDays) {
    // Compares only the save and the gems. State would take in the account's lastLogin too, which
    // the new login below may change.
    const auto saved = [&](const Player& player) {
        return fmt::format("{} {}", Read(player, EUserData::Writable, {"Save"}).at("Save"),
                           Read(player, EUserData::ReadOnly, {"GemAmount"}).at("GemAmount"));
    };
    const std::string before = saved(m_Ann);
    // Moves the server's clock one hour past the ticket's life: with 30 days, to 30 days and 1
    // hour after kStart.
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
    // The account and its data outlast the ticket, and neither the stale save nor the purchase of
    // 5 went through.
    EXPECT_EQ(saved(again), before);
}

// The same server with its rate limits on. Prepare's calls already count against the address, but
// Bob's ticket is still unused when the test begins.
class ServerRateTest : public testing::Test, public ServerWithPlayers {
protected:
    ServerRateTest() : ServerWithPlayers(EStore::Sqlite, true) {}
    void SetUp() override { Prepare(); }
};

// The defaults, which the tests above lift: one login may send 50 calls at once, one address 100.
TEST_F(ServerRateTest, TooManyCallsAreAnsweredWithWhenToComeBack) {
    // Returns how many calls were answered before the first 429, or -1 if 200 calls never met one,
    // which fails the lower bounds below.
    const auto until429 = [&](const Post& post) {
        for (int call = 0; call < 200; ++call) {
            const RawAnswer answer = Exchange(post);
            if (answer.Status() == 429) {
                // A missing header counts as 0 and fails the comparison; std::stoi would throw on
                // the empty text.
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
    // A range around 50 and not the number itself, since time passes while the calls go out.
    EXPECT_GE(byTicket, 40);
    EXPECT_LE(byTicket, 60);
    // Sent without a ticket, so only the address can be limited. Prepare's and Bob's calls came
    // from it too, so anything from 0 to 100 may be left.
    const int byAddress = until429({"Login", R"({"titleId":"","identity":{"kind":0,"id":"x"}})", ""});
    EXPECT_GE(byAddress, 0);
    EXPECT_LE(byAddress, 100);
    // Ann's own ticket has made only a few calls, so it is the shared address that stops her. This
    // has to follow directly, while that limit is still used up.
    EXPECT_EQ(Exchange({"GetAccountInfo", "{}", m_Ann.ticket}).Status(), 429) << "her address is his";
}

} // namespace
} // namespace ff::server
