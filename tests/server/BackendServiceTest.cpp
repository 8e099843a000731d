/*
 * Drives the backend's rules without a network: each call is written as the game would send it,
 * served against a real SQLite store in a temporary folder, and its answer read back through the
 * same codec. Tests log devices in to get tickets, act with them, and then inspect either the
 * answers or the store's own tables. Time is simulated and moves only when a test skips it, so
 * expiry and upkeep can be checked to the second. Upkeep runs only where a test asks for it.
 */
#include "server/rules/BackendService.h"

#include "app/LaunchOptions.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "playtest/TempFolder.h"
#include "server/contract/Codec.h"
#include "server/net/Pbkdf2Hasher.h"
#include "server/rules/Sha256.h"
#include "server/rules/Upkeep.h"
#include "server/store/Migrations.h"
#include "server/store/SqliteStore.h"

#include <gmock/gmock.h>

#include <numeric>
#include <thread>

namespace ff::server {
namespace {

namespace op = contract;
using contract::WireAnswer;
using enum EBackendError;
using testing::HasSubstr;

// In seconds, the unit in which the simulated clock is skipped.
constexpr double kDay = 86400;

// Only the ticket is sent with a call. The id serves as a parameter, so a test can pair one
// account's id with another ticket.
struct Player {
    std::string id;
    std::string ticket;
};

class BackendServiceTest : public testing::Test {
protected:
    // The clock is fixed before any login can take its time from it, and the tables are created
    // before the first call needs them.
    BackendServiceTest() {
        WallClock::Simulate(ParseUtcTime("2027-03-02T09:00:00Z").value());
        Migrate(m_Store);
    }
    // A test's sink may write to a string local to its body, which is gone by now, so the sink is
    // removed before anything else logs.
    void TearDown() override { Log::SetSink({}); }

    // Takes the body as raw text, so that tests can send what the codec would never write. Note
    // the order: the ticket comes last here but before the body in the call itself.
    WireAnswer ServeText(std::string operation, std::string body, std::string ticket = {},
                         std::string version = contract::ClientHeaderValue()) {
        return m_Service.Serve(
            m_Store, {std::move(operation), std::move(ticket), std::move(body), std::move(version), "127.0.0.1"});
    }

    template <class Op>
    WireAnswer Serve(const typename Op::Params& params, const std::string& ticket) {
        return ServeText(std::string(Op::kName), contract::Write(params), ticket);
    }

    /// The result, or the error's code.
    template <class Op>
    std::variant<typename Op::Result, EBackendError> Ask(const typename Op::Params& params, const Player& caller) {
        // The error is looked at first, as the result is read only where there is none. A test
        // that then asks std::get for the wrong alternative gets an exception and fails.
        const auto outcome = contract::ReadAnswer<Op>(Serve<Op>(params, caller.ticket), Op::kName);
        if (outcome.error)
            return outcome.error->code;
        return *outcome.result;
    }

    // Empty means the call was accepted, so EXPECT_FALSE(Refused<...>(...)) is how the tests
    // perform a step that must succeed. The operation really runs and its effects stay in the
    // store.
    template <class Op>
    std::optional<EBackendError> Refused(const typename Op::Params& params, const Player& caller) {
        const auto answer = Ask<Op>(params, caller);
        return std::holds_alternative<EBackendError>(answer) ? std::optional(std::get<EBackendError>(answer))
                                                             : std::nullopt;
    }

    // The same device name leads back to the same account, each time with a new ticket. The call
    // itself carries no ticket, and tests that don't care about launches share the default one.
    Player LogIn(const std::string& device, const std::string& launch = "launch") {
        const op::Login::Params login{"title", {EIdentityKind::AndroidDevice, device}, true, launch};
        const WireAnswer answer = Serve<op::Login>(login, {});
        EXPECT_EQ(answer.status, 200) << answer.body;
        const auto ticketed = contract::Read<op::TicketedLogin>(answer.body);
        return {ticketed.login.playerId, ticketed.ticket};
    }

    // For functions that return a value, as the value is read unchecked. Any error becomes
    // "refused", whatever its code.
    std::string Call(const Player& caller, const std::string& function) {
        const auto answer = Ask<op::CallFunction>({function, {}}, caller);
        return std::holds_alternative<FunctionResult>(answer) ? *std::get<FunctionResult>(answer).value : "refused";
    }

    // The folder is declared before the store so that it exists when the store opens, and outlives
    // it when members are destroyed in reverse order.
    TempFolder m_Folder;
    SqliteStore m_Store{m_Folder.Path() / "store"};
    /// Cheap: these tests are not about the hash's cost.
    const Pbkdf2Hasher m_Hasher{1000};
    // Takes the hasher's address, so the hasher has to be declared above it. The rules are this
    // service's own, and tests change them through Rules().
    BackendService m_Service{BackendRules::Load(), "the test's store", &m_Hasher};
    /// What the process that serves the store would run.
    UpkeepSchedule m_Upkeep;
};

TEST_F(BackendServiceTest, AMalformedCallIsRefusedAndChangesNothing) {
    const Player ann = LogIn("phone");
    // One call and the refusal it must get. `says` need only be part of the message, and the
    // version is the current client's unless a case overrides it.
    struct Case {
        std::string operation;
        std::string body;
        int status;
        EBackendError code;
        const char* says;
        std::string version = contract::ClientHeaderValue();
    };
    // The number cases sit at the edges: 2147483648 is one more than a 32-bit integer holds and
    // -2147483649 one less, 1e400 is beyond a double, and 3.0 is refused for its form although its
    // value is whole. An unknown operation answers 404, but an unknown function answers 400, since
    // CallFunction itself exists.
    const Case cases[] = {
        {"SetDisplayName", R"({"name":"Ann")", 400, InvalidRequest, "not JSON"},
        {"SetDisplayName", "\"Ann\"", 400, InvalidRequest, "not an object"},
        {"SetDisplayName", "{}", 400, InvalidRequest, "body.name is missing"},
        {"SetDisplayName", R"({"name":7})", 400, InvalidRequest, "body.name is not a text"},
        {"SetDisplayName", R"({"name":["Ann"]})", 400, InvalidRequest, "body.name is not a text"},
        {"SetDisplayName", R"({"name":"Ann","admin":true})", 400, InvalidRequest, "body.admin is not a field"},
        {"SetDisplayName", "{\"name\":\"\xff\"}", 400, InvalidRequest, "not JSON"},
        {"GetLeaderboard", R"({"statistic":"GlobalPoint","maxEntries":2147483648})", 400, InvalidRequest, "too large"},
        {"GetLeaderboard", R"({"statistic":"GlobalPoint","maxEntries":-2147483649})", 400, InvalidRequest, "range"},
        {"GetLeaderboard", R"({"statistic":"GlobalPoint","maxEntries":1e400})", 400, InvalidRequest, "not JSON"},
        {"GetLeaderboard", R"({"statistic":"GlobalPoint","maxEntries":99999999999999999999})", 400, InvalidRequest,
         "not a whole number"},
        {"GetLeaderboard", R"({"statistic":"GlobalPoint","maxEntries":3.0})", 400, InvalidRequest,
         "not a whole number"},
        {"GetUserData", R"({"kind":"Private","playerId":"x","keys":[]})", 400, InvalidRequest, "body.kind"},
        {"GetUserData", R"({"kind":"ReadOnly","playerId":"x","keys":[1]})", 400, InvalidRequest, "body.keys[0]"},
        {"UpdateUserData", R"({"values":{"a":{"b":"c"}}})", 400, InvalidRequest, "body.values.a is not a text"},
        {"CallFunction", R"({"name":"AddGlobalPoint","parameters":{"addAmount":1.5}})", 400, InvalidRequest,
         "parameters.addAmount is not a whole number"},
        {"CallFunction", R"({"name":"AddGlobalPoint","parameters":{"addAmount":{"n":1}}})", 400, InvalidRequest,
         "parameters.addAmount is not"},
        {"CallFunction", R"({"name":"RateGame","parameters":{"ids":[["a"]]}})", 400, InvalidRequest, "ids[0]"},
        {"CallFunction", R"({"name":"RateGame","parameters":{"addGem":null}})", 400, InvalidRequest, "addGem"},
        {"CallFunction", R"({"name":"NoSuchFunction","parameters":{}})", 400, NotFound, "no such function"},
        {"DropTables", "{}", 404, NotFound, "no operation 'DropTables'"},
        {"SetDisplayName", R"({"name":"Ann"})", 426, InvalidRequest, "update the game", "0"},
        {"SetDisplayName", R"({"name":"Ann"})", 426, InvalidRequest, "update the game", ""},
        {"SetDisplayName", R"({"name":"Ann"})", 426, InvalidRequest, "update the game", "1.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.operation + " " + c.body);
        // Taken anew for each case, so a stray write is blamed on the call that made it. The
        // ticket is a live one, so it can't be the reason for a refusal.
        const std::int64_t changes = m_Store.TotalChanges();
        const WireAnswer answer = ServeText(c.operation, c.body, ann.ticket, c.version);
        EXPECT_EQ(answer.status, c.status);
        const BackendError error = contract::ReadError(answer, c.operation);
        EXPECT_EQ(error.code, c.code);
        EXPECT_THAT(error.message, HasSubstr(c.says));
        EXPECT_EQ(m_Store.TotalChanges(), changes);
    }
    // The cases tried to set a name, and the account still has none.
    EXPECT_EQ(std::get<AccountInfo>(Ask<op::GetAccountInfo>({ann.id}, ann)).displayName, "");
}

TEST_F(BackendServiceTest, ATicketIsASecretThatTheStoreCantGiveAway) {
    const Player ann = LogIn("phone");
    const Player again = LogIn("phone");
    EXPECT_EQ(again.id, ann.id);
    EXPECT_NE(again.ticket, ann.ticket);
    EXPECT_GE(ann.ticket.size(), 32U) << "at least 128 bits in hexadecimal";

    // Both logins have a row, so the second did not end the first, and each row holds the hash of
    // its ticket.
    const auto hashes = m_Store.Column("SELECT ticket_hash FROM sessions");
    EXPECT_THAT(hashes, testing::UnorderedElementsAre(Sha256Hex(ann.ticket), Sha256Hex(again.ticket)));
    for (const Row& row : m_Store.Query("SELECT * FROM sessions")) {
        // Looks at the first four columns, so raise the bound if the table grows beyond them.
        for (std::size_t column = 0; column < 4; ++column)
            EXPECT_THAT(row.Text(column), testing::Not(HasSubstr(ann.ticket)));
    }
}

TEST_F(BackendServiceTest, OnlyALiveTicketActsAndOnlyForItsOwnAccount) {
    std::string log;
    Log::SetSink([&](ELogLevel, std::string_view line) { log += line; });
    const Player ann = LogIn("phone"), bob = LogIn("tablet");
    // Changes the last digit to one that surely differs: 0 becomes 1 and anything else becomes 0.
    // The length stays right, so only the comparison can refuse it.
    std::string forged = ann.ticket;
    forged.back() = forged.back() == '0' ? '1' : '0';
    // All three carry Ann's id. The last uses the stored hash as a ticket, which must fail because
    // the service hashes what it is given.
    const Player tickets[] = {{ann.id, ""}, {ann.id, forged}, {ann.id, Sha256Hex(ann.ticket)}};
    for (const Player& impostor : tickets)
        EXPECT_EQ(Refused<op::UpdateUserData>({{{"Save", "theirs"}}}, impostor), NotLoggedIn) << impostor.ticket;
    EXPECT_EQ(Serve<op::GetFriends>({}, forged).status, BackendError::kStatusNotLoggedIn);

    EXPECT_FALSE(Refused<op::UpdateUserData>({{{"Save", "Ann's"}}}, ann));
    // Asks for Ann's save whoever calls, so the two answers below differ by the caller's ticket
    // alone.
    const auto readSave = [&](const Player& caller) {
        return Ask<op::GetUserData>({EUserData::Writable, ann.id, {"Save"}}, caller);
    };
    EXPECT_EQ(std::get<UserDataResult>(readSave(ann)).data.at("Save"), "Ann's");
    EXPECT_EQ(std::get<EBackendError>(readSave(bob)), NotAllowed);
    EXPECT_TRUE(std::get<UserDataResult>(Ask<op::GetUserData>({EUserData::ReadOnly, ann.id, {"GemAmount"}}, bob))
                    .data.contains("GemAmount"))
        << "the record is public";
    // Others get the account's information with the device id left blank, rather than a refusal.
    EXPECT_EQ(std::get<AccountInfo>(Ask<op::GetAccountInfo>({ann.id}, bob)).androidDeviceId, "");
    EXPECT_EQ(std::get<AccountInfo>(Ask<op::GetAccountInfo>({ann.id}, ann)).androidDeviceId, "phone");

    // A ticket's account is the one that every rule acts for, whatever the parameters say.
    const KeyValues motto = {{"motto", "Foil first"}};
    // The group is named after Ann's account id. Bob may read its data, but can neither write to
    // it nor add himself.
    EXPECT_FALSE(Refused<op::CreateSharedGroup>({ann.id}, ann));
    EXPECT_FALSE(Refused<op::UpdateSharedGroupData>({ann.id, motto}, ann));
    EXPECT_EQ(Refused<op::UpdateSharedGroupData>({ann.id, {{"motto", "Bob's"}}}, bob), NotAllowed);
    EXPECT_EQ(Refused<op::AddSharedGroupMembers>({ann.id, {bob.id}}, bob), NotAllowed);
    const auto group = std::get<SharedGroupDataResult>(Ask<op::GetSharedGroupData>({ann.id}, bob));
    EXPECT_EQ(group.data, motto);
    EXPECT_TRUE(group.members.empty()) << "only members see who the members are";
    // The parameters name Ann while the ticket is Bob's, and the ticket decides.
    EXPECT_EQ(Refused<op::RunScript>({"SetCustomGemAdd", {{"playerID", ann.id}, {"customGemAdd", "0"}}}, bob),
              NotAllowed);
    // Bob presents the same profile and password with the flag set to true, and is still refused.
    // A device that belongs to another account has an error code of its own.
    Identity profile{EIdentityKind::AndroidGameService, "ann's profile"};
    profile.proof.password = "anns secret";
    EXPECT_FALSE(Refused<op::Link>({profile, false}, ann));
    EXPECT_EQ(Refused<op::Link>({profile, true}, bob), NotAllowed) << "her next login would be his";
    EXPECT_EQ(Refused<op::Link>({{EIdentityKind::AndroidDevice, "phone"}, false}, bob), DeviceLinkedElsewhere);
    const GuildInfo guild = std::get<GuildInfo>(Ask<op::CreateGuild>({"Traders"}, ann));
    EXPECT_EQ(Refused<op::DeleteGuild>({{guild.id, "group"}}, bob), NotAllowed);
    EXPECT_EQ(Refused<op::ChangeGuild>({EGuildAction::AddMember, {guild.id, "group"}, {bob.id, "player"}}, bob),
              NotAllowed);

    // No disk has this much free space, so the next write fails and is logged. This stays near the
    // end because later writes would fail too. Finding the operation's name in the log shows that
    // something was logged, without which the missing tickets would prove nothing.
    m_Service.Rules().keptFreeBytes = std::numeric_limits<std::uintmax_t>::max();
    EXPECT_EQ(Refused<op::SetDisplayName>({"Ann"}, ann), StoreFailure);
    EXPECT_THAT(log, HasSubstr("SetDisplayName"));
    for (const Player& player : {ann, bob})
        EXPECT_THAT(log, testing::Not(HasSubstr(player.ticket)));
}

TEST_F(BackendServiceTest, ATicketEndsWithItsTimeOrItsAccount) {
    const Player ann = LogIn("phone"), bob = LogIn("tablet");
    // Stops one second short of the ticket's end, where it still works. The next second brings the
    // exact limit, which already counts as expired, and the call in between has not prolonged it.
    WallClock::Skip(m_Service.Rules().ticketDays * kDay - 1);
    EXPECT_NE(Call(ann, "GetServerTimeNow"), "refused");
    WallClock::Skip(1);
    EXPECT_EQ(Refused<op::CallFunction>({"GetServerTimeNow", {}}, ann), NotLoggedIn);
    const Player renewed = LogIn("phone");
    EXPECT_EQ(renewed.id, ann.id);
    EXPECT_NE(Call(renewed, "GetServerTimeNow"), "refused");
    EXPECT_EQ(Refused<op::CallFunction>({"GetServerTimeNow", {}}, ann), NotLoggedIn) << "the old one stays dead";
    // Counts rows in the store directly, as an expired ticket is refused whether or not its row is
    // still there.
    const auto ticketsOfBob = [&] {
        return m_Store.First("SELECT count(*) FROM sessions WHERE player = ?", {bob.id})->Int(0);
    };
    EXPECT_EQ(ticketsOfBob(), 1) << "a login leaves the upkeep to its process";
    EXPECT_TRUE(m_Upkeep.RunIfDue(m_Store, m_Service.Rules()));
    EXPECT_EQ(ticketsOfBob(), 0) << "the upkeep clears the expired";

    // With no days of grace, an account marked for deletion can be erased by the next upkeep. The
    // run above was at this same moment, so the next is due only after 60 seconds, and until then
    // the account works as before.
    m_Service.Rules().deletionGraceDays = 0;
    const Player fresh = LogIn("tablet");
    EXPECT_FALSE(Refused<op::CallFunction>({"MarkDeletion", {{"cancelDelete", false}}}, fresh));
    EXPECT_FALSE(m_Upkeep.RunIfDue(m_Store, m_Service.Rules())) << "not due within a minute of the last";
    EXPECT_FALSE(Refused<op::GetFriends>({}, fresh));
    WallClock::Skip(60);
    LogIn("watch");
    EXPECT_FALSE(Refused<op::GetFriends>({}, fresh)) << "a login erases nobody";
    EXPECT_TRUE(m_Upkeep.RunIfDue(m_Store, m_Service.Rules())) << "a minute on";
    EXPECT_EQ(Refused<op::GetFriends>({}, fresh), NotLoggedIn) << "the accounts whose grace is over are erased";
    // The last run now lies an hour in the future. Waiting for a minute to pass since then would
    // hold the upkeep back for 61 minutes.
    WallClock::Simulate(WallClock::Now() - std::chrono::hours(1));
    EXPECT_TRUE(m_Upkeep.RunIfDue(m_Store, m_Service.Rules())) << "a clock set back finds it due";
}

TEST_F(BackendServiceTest, TheTimeAwayIsToldOnceALaunchHoweverOftenItLogsIn) {
    const Player ann = LogIn("phone", "first launch");
    WallClock::Skip(kDay);
    // The clock moves only once, before this call. Logging in again under the same launch gives 0,
    // yet a new launch gets the full day, so the repeated login has not restarted the count.
    EXPECT_EQ(Call(ann, "GetGameStartTimestamp"), "86400");
    EXPECT_EQ(Call(LogIn("phone", "first launch"), "GetGameStartTimestamp"), "0");
    EXPECT_EQ(Call(LogIn("phone", "second launch"), "GetGameStartTimestamp"), "86400");
    EXPECT_EQ(
        ServeText("Login", contract::Write(op::Login::Params{"", {EIdentityKind::AndroidDevice, "phone"}, false, ""}))
            .status,
        400)
        << "a login without its launch";
}

TEST_F(BackendServiceTest, WhatLooksLikeSqlIsKeptAsWritten) {
    // The device name is hostile text as well, so the login's own queries are covered.
    const Player ann = LogIn("'); DELETE FROM accounts; --"), bob = LogIn("tablet");
    // Covers quotes, comment marks, the LIKE wildcards % and _, a parameter mark and text outside
    // ASCII. The explicit length of 8 keeps the text after the zero byte, where a plain literal
    // would end at 3 characters.
    const std::string texts[] = {"Robert'); DROP TABLE accounts; --", "50% off_all \\ \"quoted\"",
                                 std::string("nul\0byte", 8), "?; SELECT ticket_hash FROM sessions", "名前 ✓"};
    KeyValues values;
    Strings keys;
    for (const std::string& text : texts) {
        // The value is the key written twice, so a mix-up of the two would show.
        values[text] = text + text;
        keys.push_back(text);
    }
    EXPECT_FALSE(Refused<op::UpdateUserData>({values}, ann));
    EXPECT_EQ(std::get<UserDataResult>(Ask<op::GetUserData>({EUserData::Writable, ann.id, keys}, ann)).data, values);
    EXPECT_TRUE(std::get<UserDataResult>(Ask<op::GetUserData>({EUserData::Writable, bob.id, keys}, bob)).data.empty());

    EXPECT_FALSE(Refused<op::SetDisplayName>({texts[0]}, ann));
    EXPECT_EQ(std::get<AccountInfo>(Ask<op::FindAccount>({texts[0]}, bob)).playerId, ann.id);
    // Names are matched literally: as a pattern, % would have found Ann.
    EXPECT_EQ(std::get<EBackendError>(Ask<op::FindAccount>({"%"}, bob)), NotFound);
    EXPECT_FALSE(Refused<op::CreateSharedGroup>({texts[1]}, ann));
    EXPECT_FALSE(Refused<op::UpdateSharedGroupData>({texts[1], values}, ann));
    EXPECT_EQ(std::get<SharedGroupDataResult>(Ask<op::GetSharedGroupData>({texts[1]}, bob)).data, values);
    // Still exactly the two accounts that logged in, so no text ran as a statement against the
    // table.
    EXPECT_EQ(m_Store.First("SELECT count(*) FROM accounts")->Int(0), 2);
}

// As the server serves: threads at once, each on a connection of its own to one store, and one service for all.
TEST_F(BackendServiceTest, ThreadsServeAtOnceAndEachCallIsWholeOrNotAtAll) {
    // If every call is accepted, the threads add 1, 2, 3 and 4 points 25 times each, 250 in all.
    // The test doesn't demand that, as some calls may meet a locked store.
    constexpr int kThreads = 4, kCalls = 25;
    const Player ann = LogIn("phone");
    // Each thread writes to its own element, so no lock is needed. The array is captured by
    // reference and has to outlive the threads, which are joined before it is read.
    std::array<int, kThreads> accepted{};
    std::vector<std::thread> threads;
    for (int thread = 0; thread < kThreads; ++thread) {
        // The thread's number is copied because the loop goes on changing its variable while the
        // threads run.
        threads.emplace_back([&, thread] {
            SqliteStore own(m_Folder.Path() / "store");
            for (int call = 0; call < kCalls; ++call) {
                // The key differs for each call, for example points-2-7, so no call can pass for a
                // repeat of another.
                const op::CallFunction::Params add{
                    "AddGlobalPoint",
                    {{"addAmount", thread + 1}, {"grantKey", fmt::format("points-{}-{}", thread, call)}}};
                const WireAnswer answer =
                    m_Service.Serve(own, {"CallFunction", ann.ticket, contract::Write(add), "1", "127.0.0.1"});
                // A lock held too long by the others is a failure that the game tries again, and nothing else is.
                if (answer.status == 200)
                    accepted[thread] += std::stoi(*contract::Read<FunctionResult>(answer.body).value);
                else
                    EXPECT_EQ(answer.status, BackendError::kStatusUnavailable) << answer.body;
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    // Compares what the callers were told with what the store kept. A lost update, or points left
    // by a call that was refused, would make the two differ. The total must be above 0, or a run
    // in which every call failed would pass.
    const int total = std::accumulate(accepted.begin(), accepted.end(), 0);
    EXPECT_GT(total, 0);
    EXPECT_EQ(Call(ann, "GetPlayerLeaderboardStat"), fmt::format("{}_0", total));
}

} // namespace
} // namespace ff::server
