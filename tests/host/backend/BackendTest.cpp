// The backend's tests, each run on the backend inside the game's process, and again on foil-server, over HTTP on
// loopback, with its store in SQLite and (when tools/dev/with-postgres.sh has started a server) in PostgreSQL. What
// only the embedded backend has (its store file, its rules, an interceptor) is tested on it alone.
#include "host/backend/EmbeddedBackend.h"
#include "host/backend/HttpClient.h"
#include "host/backend/RemoteBackend.h"
#include "server/store/OpenStore.h"
#include "server/store/SqliteStore.h"

#include "app/LaunchOptions.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/backend/Grants.h"
#include "platform/backend/Prices.h"
#include "playtest/TempFolder.h"
#include "support/PostgresSchema.h"
#include "support/ServerProcess.h"

#include <gmock/gmock.h>

#include <sys/stat.h>

#include <fmt/format.h>

#include <cstdlib>
#include <fstream>
#include <thread>

namespace ff::host {

// The order counts: PrintTo uses an enumerator's number as an index into its table of names, so a
// new kind needs its name at the same place there. BackendFixture takes each kind other than
// Embedded for one that needs a server process and an HTTP client.
enum class EBackendKind { Embedded, ServerOnSqlite, ServerOnPostgres };

// Names the backend in the list of tests.
void PrintTo(EBackendKind kind, std::ostream* out);
// GoogleTest finds this by the enum's namespace when it prints a parameter, so it has to stand in
// ff::host and not in the unnamed namespace below. NameOf builds the tests' suffixes from the same
// text, so a name may hold nothing but letters and digits.
void PrintTo(EBackendKind kind, std::ostream* out) {
    constexpr const char* kNames[] = {"Embedded", "ServerOnSqlite", "ServerOnPostgres"};
    *out << kNames[static_cast<int>(kind)];
}

namespace {

using enum EBackendError;
using testing::ElementsAre;
using testing::HasSubstr;

// In seconds, the unit that Skip takes.
constexpr double kDay = 86400;
/// The embedded backend answers within these.
constexpr int kFrames = 10;
/// A server's answer is waited for this long: longer than the client's own time limit, which answers first.
constexpr auto kServerAnswerLimit = std::chrono::seconds(20);

// What one request came to. After a success `result` is set and `error` is empty; after a failure
// it is the other way round. Both stay empty if no answer came, which Ask has then reported as a
// failed expectation.
template <class Result>
struct Outcome {
    std::shared_ptr<const Result> result;
    std::optional<EBackendError> error;
    // Taken from the error alone, so it stays 0 after a success.
    int status = 0;
};

/// One running game's connection. Each request is followed to its answer.
struct Client {
    /// `send` sends the request with the reply that it is given.
    template <class Result, class Send>
    Outcome<Result> Ask(const Send& send) {
        // The two handlers below write to these locals by reference, so the answer has to come
        // before Ask returns.
        Outcome<Result> outcome;
        int answers = 0;
        // Both handlers count, so an answer that came twice, or as a success and a failure at
        // once, shows up in `answers` as 2.
        send(Reply<Result>{[&](auto result) { ++answers, outcome.result = result; },
                           [&](auto error) {
                               ++answers, outcome.error = error->code;
                               outcome.status = error->status;
                           }});
        EXPECT_EQ(answers, 0) << "an answer must wait for a later frame";
        // A server's answer comes in real time, and the frames go on until it has.
        const auto deadline = std::chrono::steady_clock::now() + kServerAnswerLimit;
        // The embedded backend gets exactly ten frames, even if it answers in the first, so a
        // second answer in the frames that remain is still counted. A server gets at least those
        // ten, and then more until it has answered or the deadline has passed.
        for (int frame = 0; frame < kFrames || (server && answers == 0 && std::chrono::steady_clock::now() < deadline);
             ++frame) {
            // A step of no seconds: it gives the engine's polls their turn while no game time goes
            // by.
            engine.Step(0);
            // Gives the server's process and the network a moment instead of spinning through
            // frames.
            if (server && answers == 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_EQ(answers, 1);
        return outcome;
    }

    // Sends a contract operation through the other Ask, which does the waiting. The reply is taken
    // by value so that it can be moved on into Call.
    template <class Op>
    Outcome<typename Op::Result> Ask(const typename Op::Params& params) {
        return Ask<typename Op::Result>(
            [&](Reply<typename Op::Result> reply) { backend->template Call<Op>(params, std::move(reply)); });
    }

    // For tests that care just for success or failure. An empty optional means success, which is
    // why they write EXPECT_FALSE(client.Try<...>(...)) for a request that must go through.
    template <class Op>
    std::optional<EBackendError> Try(const typename Op::Params& params) {
        return Ask<Op>(params).error;
    }

    // Returns no value on success, as Try does. With `create` false, an unknown device is answered
    // with NotFound instead of being given an account.
    std::optional<EBackendError> LogIn(const std::string& device, bool create = true,
                                       EIdentityKind kind = EIdentityKind::AndroidDevice) {
        const auto login = Ask<LoginResult>([&](Reply<LoginResult> reply) {
            backend->Login("", Identity{kind, device}, create, std::move(reply));
        });
        // A failed login clears the id, so that a later Record can't go on asking for the account
        // of an earlier login.
        id = login.result ? login.result->playerId : "";
        return login.error;
    }

    /// Each call is a grant of its own unless it says which.
    std::string Call(const std::string& name, Parameters parameters = {}) {
        // One counter for all clients of the process, so the keys "call-1", "call-2" and so on
        // differ between players and connections too.
        static int calls = 0;
        // emplace leaves an entry that is already there, so a level or a grant key that the test
        // passed itself wins over these defaults.
        parameters.emplace("DestinyLevel", 0);
        parameters.emplace(kGrantKeyParameter, "call-" + std::to_string(++calls));
        const auto answer = Ask<contract::CallFunction>({name, parameters});
        // Each error becomes the same word. A test that must tell one error from another uses
        // Refusal or Ask instead.
        return answer.result ? *answer.result->value : "refused";
    }

    // Sends the parameters just as they are, with neither a level nor a grant key added, and tells
    // no more than the error.
    std::optional<EBackendError> Run(const std::string& name, const Parameters& parameters) {
        return Ask<contract::RunScript>({name, parameters}).error;
    }

    // The steps of a special event share one function of the backend, which tells them apart by
    // the number in "indexSent". The meaning of `value` depends on the step: an event's kind for
    // Join, a milestone for the claims, points for AddPoints and Finish.
    std::string Event(ESpecialEventStep step, int value) {
        return Call("SpecialEventDataUpdate", {{"indexSent", static_cast<int>(step)}, {"valueSent", value}});
    }

    // Needs a client that is logged in, since it reads with `id` and uses the result without
    // asking for an error. A key that the record lacks comes back as "absent", which a test can
    // tell from an empty or a zero value.
    std::string Record(const std::string& key) {
        const KeyValues data = Ask<contract::GetUserData>({EUserData::ReadOnly, id, Strings{key}}).result->data;
        return data.empty() ? "absent" : data.at(key);
    }

    /// Changes the player's record as support would.
    void SetRecord(const std::string& key, const std::string& value) {
        // Neither way is a request of the player's: a server is changed through its admin command,
        // whose exit status must be 0, and the embedded backend by a direct write to its store.
        if (server) {
            EXPECT_EQ(server->Admin({"send", id, key, value}), 0) << key;
        } else {
            Embedded().SetRecordValue(id, key, value);
        }
    }

    // The cast throws std::bad_cast on a client of a server, so this is for branches and tests
    // that run on the embedded backend.
    EmbeddedBackend& Embedded() { return dynamic_cast<EmbeddedBackend&>(*backend); }

    // Belongs to the fixture, so a client must not outlive the test that made it.
    Engine& engine;
    std::unique_ptr<ContractClient> backend;
    /// The server that `backend` reaches, if it reaches one.
    ServerProcess* server = nullptr;
    // The player's id from the last login, or empty before the first and after one that failed.
    std::string id;
};

/// A store of its own for each test, and for a server a process of its own on it.
class BackendFixture {
protected:
    // The order matters. The schema has to exist before the server that stores in it, and the
    // clock is set last because the first SetClock is what starts the server's process.
    explicit BackendFixture(EBackendKind kind) : m_Kind(kind) {
        if (m_Kind == EBackendKind::ServerOnPostgres)
            m_Schema.emplace();
        if (IsServer()) {
            m_Http = MakeHttpClient();
            // Hooks the HTTP client to the engine's polls, so the frames that Ask steps through
            // also bring in a server's answers. The poll keeps `this`.
            m_Engine.AddPoll([this] { m_Http->Poll(); });
        }
        SetClock("2027-03-02T09:00:00Z");
    }
    // A test's log sink may refer to its local variables, which are gone by now, so the sink is
    // dropped first. Then the server's process ends, before the folder or the schema that it
    // stores in is destroyed with the other members.
    ~BackendFixture() {
        Log::SetSink({});
        m_Server.reset();
    }
    // A copy would share neither the poll, which holds this object's address, nor the process and
    // the folder that belong to one test.
    BackendFixture(const BackendFixture&) = delete;
    BackendFixture& operator=(const BackendFixture&) = delete;

    bool IsServer() const { return m_Kind != EBackendKind::Embedded; }

    /// A server has its clock set by starting it again there, and it runs on from there in real time.
    void SetClock(const char* time) { MoveClock(ParseUtcTime(time).value()); }
    // Moves on from the server's own time if there is a server, since its clock has run on since
    // it was set. A negative number goes back, as Skip(-kDay) does.
    void Skip(double seconds) {
        const auto by = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::duration<double>(seconds));
        MoveClock((m_Server ? m_Server->Now() : WallClock::Now()) + by);
    }
    // Sets this process's clock too, so that both sides start from the same time. The server
    // starts again on the same store, so accounts outlive the move. Clients keep a pointer to the
    // ServerProcess and the address they were given, so Restart has to leave both valid; tests go
    // on using clients from before the move.
    void MoveClock(UtcTime time) {
        WallClock::Simulate(time);
        if (!IsServer())
            return;
        if (m_Server)
            m_Server->Restart(time);
        else
            m_Server = std::make_unique<ServerProcess>(
                ServerProcess::Options{.store = ServerStore(), .folder = m_Folder.Path()}, time);
    }

    // The tests of damaged stores spell this name out: they expect "store.key" and
    // "store.damaged-..." beside it.
    std::filesystem::path StoreFile() const { return m_Folder.Path() / "store"; }
    /// Where OpenStore finds the store.
    std::string StoreLocation() const {
        if (m_Schema)
            return m_Schema->Location();
        return StoreFile().string();
    }
    // The server is given SQLite's file with a "sqlite:" prefix, where OpenStore here takes the
    // bare path. PostgreSQL's location is the same text for both.
    std::string ServerStore() const {
        return m_Kind == EBackendKind::ServerOnPostgres ? StoreLocation() : "sqlite:" + StoreFile().string();
    }
    // A further connection to the store that the backend is using, to look at rows that no request
    // shows.
    std::unique_ptr<server::Store> OpenStore() const { return server::OpenStore(StoreLocation()); }

    /// Everything in the store is lost; the secret that signs vouchers, kept apart, is not. A server stays stopped
    /// until its clock is moved.
    void LoseStore() {
        // The server goes first, so that it has no hold on the store while the store is taken
        // away.
        if (m_Server)
            m_Server->Stop();
        if (m_Schema) {
            m_Schema->Empty();
            return;
        }
        // SQLite's write-ahead log and its index must go with the file, as changes may still stand
        // in the log alone. The suffix is joined without a separator, giving "store-wal"; removing
        // a file that isn't there is no error.
        for (const char* suffix : {"", "-wal", "-shm"}) {
            std::filesystem::path file = StoreFile();
            std::filesystem::remove(file += suffix);
        }
    }

    // A new connection, not logged in yet. Each embedded client has a backend object of its own on
    // the one store file, so players meet through the store just as they would on a server. Remote
    // clients share the fixture's HTTP client.
    Client Connect() {
        if (!IsServer())
            return {m_Engine, std::make_unique<EmbeddedBackend>(StoreFile())};
        return {m_Engine, std::make_unique<RemoteBackend>(*m_Http, m_Server->Address()), m_Server.get()};
    }
    // Makes the device's account at its first login and finds the same account at later ones, so
    // joining twice with "phone" gives two connections of one player.
    Client Join(const std::string& device) {
        Client client = Connect();
        EXPECT_FALSE(client.LogIn(device));
        return client;
    }

    /// A server's clock runs on in real time, so its seconds are not the test's to know.
    testing::Matcher<std::string> Timestamp(const std::string& expected) const {
        // The prefix is 17 characters long, up to the colon before the seconds. For
        // "2027:03:02:09:00:00:false" a server's answer must start with "2027:03:02:09:00:" and
        // end with ":false", the text from position 19; the two digits between are left open.
        constexpr std::size_t kSeconds = std::string_view("2027:03:02:09:00:").size();
        if (!IsServer())
            return testing::Eq(expected);
        return testing::AllOf(testing::StartsWith(expected.substr(0, kSeconds)),
                              testing::EndsWith(expected.substr(kSeconds + 2)));
    }

    const EBackendKind m_Kind;
    // Set for PostgreSQL alone; its absence tells StoreLocation and LoseStore that the store is a
    // file.
    std::optional<PostgresSchema> m_Schema;
    TempFolder m_Folder;
    Engine m_Engine;
    std::unique_ptr<HttpClient> m_Http;
    // Declared after the folder, the schema, the engine and the HTTP client, and so destroyed
    // before them. Null for the embedded backend, and until the constructor first sets the clock.
    std::unique_ptr<ServerProcess> m_Server;
    const Prices& m_Prices = Prices::Get();
    // The fixture's own copy, to work out what to expect. Changing Embedded().Rules() changes one
    // client's backend and not this.
    const server::BackendRules m_Rules = server::BackendRules::Load();
};

/// On every backend.
class BackendTest : public testing::TestWithParam<EBackendKind>, public BackendFixture {
protected:
    BackendTest() : BackendFixture(GetParam()) {}
};

// Called while the tests are registered, before one of them runs. Without a PostgreSQL server its
// tests are therefore missing from the list, not shown as skipped.
std::vector<EBackendKind> BackendsToTest() {
    std::vector<EBackendKind> kinds = {EBackendKind::Embedded, EBackendKind::ServerOnSqlite};
    if (PostgresSchema::Server())
        kinds.push_back(EBackendKind::ServerOnPostgres);
    return kinds;
}

std::string NameOf(const testing::TestParamInfo<EBackendKind>& info) {
    std::ostringstream name;
    PrintTo(info.param, &name);
    return name.str();
}

// The empty prefix keeps the names short, as in "BackendTest.ASpendNeedsTheBalance/Embedded".
INSTANTIATE_TEST_SUITE_P(, BackendTest, testing::ValuesIn(BackendsToTest()), NameOf);

/// On the backend inside the game's process alone.
class EmbeddedBackendTest : public testing::Test, public BackendFixture {
protected:
    EmbeddedBackendTest() : BackendFixture(EBackendKind::Embedded) {}
    // Opens a store elsewhere than in the test's folder, for the small disk. It would hide the
    // fixture's Connect() without the using-declaration below.
    Client Connect(const std::filesystem::path& storeFile) {
        return {m_Engine, std::make_unique<EmbeddedBackend>(storeFile)};
    }
    using BackendFixture::Connect;
};

TEST_P(BackendTest, IdentitiesLeadToTheirAccounts) {
    Client stranger = Connect();
    // The failed login must leave no account behind, and the connection stays without a player, so
    // the function called below is refused.
    EXPECT_EQ(stranger.LogIn("phone", false), NotFound);
    EXPECT_EQ(stranger.LogIn(""), InvalidRequest);
    EXPECT_EQ(stranger.Call("GetServerTimeNow"), "refused");

    Client ann = Join("phone"), bob = Join("tablet");
    EXPECT_NE(ann.id, bob.id);
    // The same device on a new connection is the same player.
    EXPECT_EQ(Join("phone").id, ann.id);

    const Identity phone{EIdentityKind::AndroidDevice, "phone"};
    Identity profile{EIdentityKind::AndroidGameService, "ann"};
    profile.proof.password = "anns secret";
    EXPECT_FALSE(ann.Try<contract::Link>({profile, false}));
    EXPECT_EQ(bob.Try<contract::Link>({profile, false}), GameServiceLinkedElsewhere);
    EXPECT_EQ(ann.Try<contract::Link>({phone, false}), DeviceAlreadyLinked);
    EXPECT_EQ(bob.Try<contract::Link>({phone, false}), DeviceLinkedElsewhere);
    // The second field makes the link take the phone over from ann. The same request without it
    // was refused just above, and from here on the phone logs in as bob.
    EXPECT_FALSE(bob.Try<contract::Link>({phone, true}));
    EXPECT_EQ(Join("phone").id, bob.id);
}

// Support names a player by a device that logs in with an id of its own: a phone's, or a desktop's custom one. A game
// service's id names no device, and an id that two kinds share names no one account.
TEST_P(BackendTest, SupportFindsAPlayerByEveryKindOfDeviceAndSendsOnlyGrantsThatBothSidesRead) {
    // The embedded backend is left out here: sends go through the command of the server's process.
    if (!IsServer())
        GTEST_SKIP() << "support's command is the server's own";
    const auto log = [&](const std::string& device, EIdentityKind kind) {
        Client client = Connect();
        EXPECT_FALSE(client.LogIn(device, true, kind));
        return client;
    };
    // The phone and the twin have the same id under different kinds, so "device:phone-3" fits two
    // accounts and has to reach neither.
    Client desktop = log("desk-7", EIdentityKind::Custom), android = log("phone-3", EIdentityKind::AndroidDevice),
           ios = log("pad-1", EIdentityKind::IosDevice), twin = log("phone-3", EIdentityKind::Custom);
    Identity profile{EIdentityKind::AndroidGameService, "profile-9"};
    profile.proof.password = "pads secret";
    EXPECT_FALSE(ios.Try<contract::Link>({profile, false}));

    // A null `reached` means that the command must fail and leave each of the four players without
    // the value.
    const struct {
        std::string player;
        Client* reached;
    } sends[] = {
        {"device:desk-7", &desktop},   {"device:pad-1", &ios},     {"device:phone-3", nullptr},
        {"device:profile-9", nullptr}, {"device:nobody", nullptr}, {desktop.id, &desktop},
    };
    // Each send has a number of its own, so a value left by an earlier one can't pass for this
    // one: the desktop has "1" from the first send and must have "6" after the last. The four
    // records are compared each time, which also shows a grant that went to the wrong player.
    int grant = 0;
    for (const auto& send : sends) {
        SCOPED_TRACE(send.player);
        const std::string value = std::to_string(++grant);
        // The command ends with 1 if the name leads to no one account, and below with 2 if the
        // value can't be read as a count.
        EXPECT_EQ(m_Server->Admin({"send", send.player, "CustomGemAdd", value}), send.reached ? 0 : 1);
        for (Client* client : {&desktop, &android, &ios, &twin})
            if (client == send.reached)
                EXPECT_EQ(client->Record("CustomGemAdd"), value);
            else
                EXPECT_NE(client->Record("CustomGemAdd"), value);
    }

    EXPECT_EQ(m_Server->Admin({"send", "device:desk-7", "CustomGemAdd", " +500 "}), 0);
    EXPECT_EQ(desktop.Record("CustomGemAdd"), "500") << "written as the game and the backend both read it";
    // The first is beyond a signed 32-bit number, whose highest is 2147483647. After each refusal
    // the earlier 500 must still stand.
    for (const char* unread : {"3000000000", "1e3", "-5", "", "500 gems"}) {
        EXPECT_EQ(m_Server->Admin({"send", "device:desk-7", "CustomGemAdd", unread}), 2) << unread;
        EXPECT_EQ(desktop.Record("CustomGemAdd"), "500") << unread;
    }
}

TEST_P(BackendTest, NamesAreUniqueAndPrivateDataStaysPrivate) {
    Client ann = Join("phone"), bob = Join("tablet");
    // The quote would end a string in SQL if the name were pasted into a statement. It has to be
    // stored and found as plain text.
    const std::string name = "Ann'); DROP TABLE accounts; --";
    EXPECT_FALSE(ann.Try<contract::SetDisplayName>({name}));
    EXPECT_FALSE(ann.Try<contract::SetDisplayName>({name})) << "her own name again";
    // Names that differ in case alone count as the same.
    EXPECT_EQ(bob.Try<contract::SetDisplayName>({"ANN'); drop table accounts; --"}), AlreadyExists);

    const auto found = bob.Ask<contract::FindAccount>({name}).result;
    ASSERT_TRUE(found);
    EXPECT_EQ(found->playerId, ann.id);
    EXPECT_EQ(found->androidDeviceId, "") << "it would let him log in as her";
    EXPECT_EQ(bob.Ask<contract::GetUserData>({EUserData::Writable, ann.id, Strings{}}).error, NotAllowed);

    // A no-break space, invisible marks, doubled spaces and a tab look the same to a reader, or
    // nearly so, and must not make a second "Ann".
    for (const char* lookalike : {"Ann'); DROP\u00a0TABLE accounts; --", "\u202eAnn'); DROP TABLE accounts; --\u200b",
                                  " Ann');  DROP TABLE accounts;\t--"})
        EXPECT_EQ(bob.Try<contract::SetDisplayName>({lookalike}), AlreadyExists) << lookalike;
    EXPECT_EQ(bob.Try<contract::SetDisplayName>({"\u200b \u00a0"}), InvalidRequest) << "blank once normal";
    // Traced through: the leading space goes, the two no-break spaces become one plain space, the
    // line separator becomes a space, and the joiner at the end is dropped. What is left is "Bob
    // the Builder".
    EXPECT_FALSE(bob.Try<contract::SetDisplayName>({" Bob\u00a0\u00a0the\u2028Builder\u200d"}));
    EXPECT_EQ(bob.Ask<contract::GetAccountInfo>({bob.id}).result->displayName, "Bob the Builder");
    EXPECT_EQ(ann.Ask<contract::FindAccount>({"Bob\u00a0the Builder"}).result->playerId, bob.id);

    // The write succeeds, but it goes to the data that the player may write. The balance is in the
    // read-only record, which Record reads, and stays 0.
    EXPECT_FALSE(ann.Try<contract::UpdateUserData>({KeyValues{{"GemAmount", "9000"}}}));
    EXPECT_EQ(ann.Record("GemAmount"), "0");
    KeyValues eleven;
    // From 'a' to 'k' are eleven keys, one more than the ten that a save elsewhere in these tests
    // sends with success.
    for (char key = 'a'; key <= 'k'; ++key)
        eleven[{key}] = "1";
    EXPECT_EQ(ann.Try<contract::UpdateUserData>({eleven}), InvalidRequest);
}

TEST_P(BackendTest, ASpendNeedsTheBalance) {
    Client ann = Join("phone");
    const PackOffer& pack = m_Prices.packOffers.front();
    const GoldOffer& gold = m_Prices.goldOffers.front();
    // Enough for one pack and one gold offer with 7 gems over, so each purchase below meets a
    // known balance.
    ann.SetRecord("GemAmount", std::to_string(pack.gemCost + gold.gemCost + 7));
    const auto buy = [&](const char* function, int item) {
        return ann.Call(function, {{"IAPIndex", std::to_string(item)}});
    };

    // The pack's index names no gold offer, so nothing is sold or charged. After the two real
    // purchases 7 gems are left, and the second pack fails for want of gems.
    EXPECT_EQ(buy("ValidateShopGoldPurchase", pack.item), "0_0");
    EXPECT_EQ(buy("ValidateShopPackPurchase", pack.item), fmt::format("{}_{}", pack.gemCost, pack.packKind));
    EXPECT_EQ(buy("ValidateShopGoldPurchase", gold.item), fmt::format("{}_{}", gold.gemCost, gold.multiplier));
    EXPECT_EQ(buy("ValidateShopPackPurchase", pack.item), "0_-1");
    // With 7 gems left, 8 is too much. A negative cost is refused because taking it away would add
    // gems, and a cost of exactly the balance is allowed.
    EXPECT_EQ(ann.Call("ValidateGemPurchase", {{"cost", 8}}), "False");
    EXPECT_EQ(ann.Call("ValidateGemPurchase", {{"cost", -5}}), "False");
    EXPECT_EQ(ann.Call("ValidateGemPurchase", {{"cost", 7}}), "True");
    EXPECT_EQ(ann.Record("GemAmount"), "0");
}

TEST_P(BackendTest, AllowancesComeOnceADayOrOnce) {
    Client ann = Join("phone");
    // Watching the ad doubles the day's gems, as `claim` does each time.
    const std::string daily = std::to_string(2 * m_Prices.dailyGems);
    const auto claim = [&] { return ann.Call("ClaimDailyReward", {{"watchAd", true}}); };
    EXPECT_THAT(ann.Call("GetServerTimestamp"), Timestamp("2027:03:02:09:00:00:false"));
    EXPECT_EQ(claim(), daily);
    EXPECT_EQ(claim(), "0");
    ann.Call("AddMegablastCount");
    EXPECT_EQ(ann.Call("RateGame", {{"addGem", true}}), std::to_string(m_Prices.ratingGems));

    Skip(-kDay);
    EXPECT_EQ(claim(), "0") << "a clock that goes back starts no day";
    EXPECT_EQ(ann.Call("GetGameStartTimestamp"), "0");
    EXPECT_EQ(ann.Record("MegaBlastCount"), "1");

    // Midnight in UTC begins the new day, though less than 24 hours have passed since the first
    // claim. The daily count starts again, while the reward for rating stays paid.
    SetClock("2027-03-03T00:00:00Z");
    EXPECT_EQ(ann.Record("MegaBlastCount"), "0");
    // The first question on a new day is answered with true and the next with false, so asking
    // uses the mark up.
    EXPECT_THAT(ann.Call("GetServerTimestamp"), testing::EndsWith(":true"));
    EXPECT_THAT(ann.Call("GetServerTimestamp"), testing::EndsWith(":false"));
    EXPECT_EQ(claim(), daily);
    EXPECT_EQ(ann.Call("RateGame", {{"addGem", true}}), "0");
    // Two paid claims of twice the daily gems, and the rating once; the refused claims added
    // nothing.
    EXPECT_EQ(ann.Record("GemAmount"), std::to_string(4 * m_Prices.dailyGems + m_Prices.ratingGems));
}

TEST_P(BackendTest, MarksLeftAheadByAClockTripFollowTheClockBackAndPayNothingTwice) {
    Client ann = Join("phone");
    const auto claim = [&] { return ann.Call("ClaimDailyReward", {{"watchAd", false}}); };
    const std::string daily = std::to_string(m_Prices.dailyGems);
    const std::string season = ann.Record("LeaderboardVersion");
    EXPECT_EQ(claim(), daily);

    // The trip ahead leaves marks of 2038 for the paid day and the season. If they held once the
    // clock is back, ann would get no daily gems for eleven years.
    SetClock("2038-03-02T09:00:00Z");
    EXPECT_EQ(claim(), daily);
    EXPECT_NE(ann.Call("ValidateMonthlyReward", {{"LastMonthRank", 0}, {"LeaderboardVersion", 216}}), "refused");
    EXPECT_EQ(ann.Record("LeaderboardVersion"), "216");

    SetClock("2027-03-02T18:00:00Z");
    EXPECT_EQ(claim(), "0") << "the day had been paid before the trip";
    EXPECT_EQ(ann.Record("LeaderboardVersion"), season) << "no new season to announce at every launch";
    for (const char* day : {"2027-03-03T09:00:00Z", "2027-03-04T09:00:00Z"}) {
        SetClock(day);
        EXPECT_EQ(claim(), daily) << day;
    }
    // This day was paid before the clock went on to the 4th, so going back to it must not pay it
    // again, nor must the 4th when it returns.
    SetClock("2027-03-03T12:00:00Z");
    EXPECT_EQ(claim(), "0") << "back and forth, a day begins once";
    SetClock("2027-03-04T12:00:00Z");
    EXPECT_EQ(claim(), "0");
}

TEST_P(BackendTest, TheNewsletterWaitsForAPendingCommandAndPaysOnce) {
    Client ann = Join("phone");
    const auto send = [&](const char* text) { return ann.Call("SetCustomCall", {{"customCall", std::string(text)}}); };
    // A command from support that the game hasn't carried out yet must not be overwritten by the
    // newsletter's.
    ann.SetRecord("CustomCall", "AddFame_5");
    send("NewsletterReward");
    EXPECT_EQ(ann.Record("CustomCall"), "AddFame_5");

    // The second round goes through the same steps, and the gems must still be one reward's worth:
    // the command may come again, the payment may not.
    for (int round = 0; round < 2; ++round) {
        send("");
        send("NewsletterReward");
        EXPECT_EQ(ann.Record("CustomCall"), "NewsletterReward");
        EXPECT_EQ(ann.Record("CustomGemAdd"), std::to_string(m_Prices.newsletterGems));
    }
    send("");
    // A player may not give herself a command of her own making; this call takes the newsletter's
    // and little else.
    EXPECT_EQ(send("AddCoin_1_9"), "refused");
}

// Ann ends with 300 points and bob with 200 + 200 = 400, so she is second. The negative amount is
// answered with "0" and puts nobody on the board, which is why it has two entries.
TEST_P(BackendTest, ASeasonPaysOnceAndByTheRankInTheStore) {
    Client ann = Join("phone"), bob = Join("tablet"), idle = Join("watch");
    ann.Call("AddGlobalPoint", {{"addAmount", 300}});
    bob.Call("AddGlobalPoint", {{"addAmount", 200}});
    bob.Call("AddGlobalPoint", {{"addAmount", 200}});
    EXPECT_EQ(idle.Call("AddGlobalPoint", {{"addAmount", -4}}), "0");
    const auto board = ann.Ask<contract::GetLeaderboard>({"GlobalPoint", std::nullopt, 100}).result;
    ASSERT_EQ(board->entries.size(), 2U);
    EXPECT_EQ(board->entries[0].playerId, bob.id);
    EXPECT_EQ(board->entries[0].statValue, 400);

    // The gem power's level comes from the save, not from the call.
    std::string levels;
    // Zeros for the upgrades before the gem power's, then its level: the 3 lands at index
    // kGemPowerUpgrade.
    for (int upgrade = 0; upgrade < kGemPowerUpgrade; ++upgrade)
        levels += "0_";
    EXPECT_FALSE(ann.Try<contract::UpdateUserData>({KeyValues{{kSavedUpgradeLevels, levels + "3_"}}}));
    // The call claims first place and a level of 1000. Neither may count: the rank comes from the
    // store and the level from the save. The version is that of the next season, so the claim is
    // refused until the month has turned.
    const Parameters claimFirst = {
        {"LastMonthRank", 0}, {"LeaderboardVersion", board->version + 1}, {"DestinyLevel", 1000}};
    EXPECT_EQ(ann.Call("ValidateMonthlyReward", claimFirst), "refused");
    SetClock("2027-04-01T00:00:00Z");
    EXPECT_EQ(ann.Call("GetPlayerLeaderboardStat"), "0_0");
    EXPECT_EQ(ann.Call("ValidateMonthlyReward", claimFirst), "5300");
    EXPECT_EQ(ann.Call("ValidateMonthlyReward", claimFirst), "0");
    // Idle had no rank and is paid nothing, but the claim still moves the record on to the new
    // season, as the last line checks.
    EXPECT_EQ(idle.Call("ValidateMonthlyReward", claimFirst), "0");
    EXPECT_EQ(ann.Record("GemAmount"), "5300");
    EXPECT_EQ(idle.Record("LeaderboardVersion"), std::to_string(board->version + 1));
}

TEST_P(BackendTest, EventsRotateFromTheFifth) {
    Client ann = Join("phone");
    const struct {
        const char* time;
        const char* titleData;
        bool isASecondBefore; ///< which a server's clock, running on, may be past by the time it answers
    } cases[] = {
        {"2027-01-04T23:59:59Z", "0_0_3_3%12/05/2026 00:00:00%12/12/2026 00:00:00", true},
        {"2027-01-04T23:59:00Z", "0_0_3_3%12/05/2026 00:00:00%12/12/2026 00:00:00", false},
        {"2027-01-05T00:00:00Z", "0_0_1_1%01/05/2027 00:00:00%01/12/2027 00:00:00", false},
        {"2027-03-02T09:00:00Z", "0_0_2_2%02/05/2027 00:00:00%02/15/2027 00:00:00", false},
    };
    // A month's event stays the current one until the 5th of the next month: on January 4th it is
    // still December's, and on March 2nd February's, though that one ended on the 15th.
    for (const auto& [time, titleData, isASecondBefore] : cases) {
        if (isASecondBefore && IsServer())
            continue;
        SetClock(time);
        EXPECT_EQ(ann.Call("GetGameTitleData"), titleData);
    }
}

TEST_P(BackendTest, AnEventPaysItsMilestonesAndItsEndOnce) {
    using enum ESpecialEventStep;
    SetClock("2027-02-05T10:00:00Z");
    // The qualification is needed: `using enum` brings the step named Join into this block, where
    // it hides the fixture's method of the same name.
    Client ann = BackendTest::Join("phone");
    // February's event is of kind 2, so joining kind 1 is refused.
    EXPECT_EQ(ann.Event(Join, 1), "refused");
    ann.Event(Join, 2);
    EXPECT_EQ(ann.Event(ClaimGemMilestone, 1), "100");
    EXPECT_EQ(ann.Event(ClaimMilestone, 1), "refused") << "the second milestone opens tomorrow";
    Skip(kDay);
    EXPECT_EQ(ann.Event(ClaimMilestone, 1), "0");
    EXPECT_EQ(ann.Record("SPEventData2"), "2");

    SetClock("2027-03-05T10:00:00Z");
    // Joining March's event clears what was recorded for February's, so its milestones read as
    // absent below.
    ann.Event(Join, 3);
    EXPECT_EQ(ann.Call("ValidateGemPurchase", {{"cost", 23}}), "True");
    // The call says 5000, but the points come to the 23 gems spent since joining. What the backend
    // counted decides, not what the game sends.
    EXPECT_EQ(ann.Event(AddPoints, 5000), "23") << "a point for each gem spent";
    EXPECT_EQ(ann.Record("SPEventData2"), "absent");
    EXPECT_EQ(ann.Event(Finish, 5000), "refused") << "it ends on the 12th";
    SetClock("2027-03-12T10:00:00Z");
    EXPECT_EQ(ann.Event(Finish, 5000), "4");
    EXPECT_EQ(ann.Event(Finish, 23), "0");
    // 100 from February's milestone, less the 23 spent, and 4 for finishing.
    EXPECT_EQ(ann.Record("GemAmount"), "81");

    // The kinds go round in threes, so June has kind 3 as March had. The record of the finished
    // event must not carry over just because the kinds are equal.
    SetClock("2027-06-05T10:00:00Z");
    EXPECT_EQ(ann.Record("SPEventIndexLast"), "absent") << "the same kind again, but a new event";
}

TEST_F(EmbeddedBackendTest, EveryChangeIsOnDiskBeforeItsAnswerAndTheLogStaysSmall) {
    Client ann = Join("phone");
    // Asked through a SqliteStore because the setting belongs to a connection, not to the file; 2
    // is SQLite's FULL.
    EXPECT_EQ(server::SqliteStore(StoreFile()).First("PRAGMA synchronous")->Int(0), 2) << "full";
    const std::string kilobyte(1024, 'x');
    // Each save is ten values of about 1 KB, so 300 of them write about 3 MB. The save's number at
    // the end makes each one a real change.
    for (int save = 0; save < 300; ++save) {
        KeyValues values;
        for (int key = 0; key < 10; ++key)
            values[std::to_string(key)] = kilobyte + std::to_string(save);
        EXPECT_FALSE(ann.Try<contract::UpdateUserData>({values}));
    }
    std::filesystem::path log = StoreFile();
    log += "-wal";
    EXPECT_LT(std::filesystem::file_size(log), 512U * 1024) << "after 3 MB of changes";
}

TEST_F(EmbeddedBackendTest, ADiskNearlyFullIsKeptForTheGamesSave) {
    Client ann = Join("phone");
    EXPECT_EQ(ann.Record("GemAmount"), "0");
    // No disk has this much free, so each change finds too little room. Even a purchase for 0 gems
    // is refused, since it too would write to the store.
    ann.Embedded().Rules().keptFreeBytes = std::numeric_limits<std::uintmax_t>::max();
    EXPECT_EQ(ann.Call("ValidateGemPurchase", {{"cost", 0}}), "refused");
    EXPECT_EQ(ann.Record("GemAmount"), "0") << "reading goes on";
    ann.Embedded().Rules().keptFreeBytes = 0;
    EXPECT_FALSE(ann.Try<contract::SetDisplayName>({"Ann"}));
}

/// Names the folder of a small disk to a test that runs again on one.
constexpr const char* kSmallDiskVariable = "FF_SMALL_DISK";

/// Runs the current test again in a mount namespace of its own, where a disk of 2 MB covers `folder`, and waits for it
/// to pass. Skips it where such a namespace isn't permitted.
void RunAgainOnASmallDisk(const std::filesystem::path& folder) {
    const std::string mount = fmt::format("mount -t tmpfs -o size=2m tmpfs '{}'", folder.string());
    // A trial first: the mount vanishes with its namespace when the shell ends, so this leaves
    // nothing behind and tells a missing permission from a failing test. The skip returns from
    // this function alone, and its caller returns right after it.
    if (std::system(fmt::format("unshare -m sh -c \"{}\" 2>/dev/null", mount).c_str()) != 0)
        GTEST_SKIP() << "a disk of its own needs a mount namespace (unshare -m), which this user may not make";
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    // The link is read here, in the test's own process, as inside the new shell /proc/self/exe
    // would name the shell. The variable tells the second run that the disk is in place, and the
    // filter restricts it to this one test.
    const std::string again = fmt::format(
        "unshare -m sh -c \"{} && {}='{}' exec '{}' --gtest_filter='{}.{}'\"", mount, kSmallDiskVariable,
        folder.string(), std::filesystem::read_symlink("/proc/self/exe").string(), test.test_suite_name(), test.name());
    EXPECT_EQ(std::system(again.c_str()), 0) << "on the small disk";
}

// On a real disk, which the store and a file share until the file goes.
TEST_F(EmbeddedBackendTest, OnANearlyFullDiskChangesWaitForRoomAndReadingGoesOn) {
    // This body runs twice: first without the variable, when it just starts the second run, and
    // then on the small disk, when it goes on below.
    const char* disk = std::getenv(kSmallDiskVariable);
    if (!disk) {
        RunAgainOnASmallDisk(m_Folder.Path());
        return;
    }
    const std::filesystem::path folder(disk);
    Client ann = Connect(folder / "store");
    EXPECT_FALSE(ann.LogIn("phone"));
    ann.SetRecord("GemAmount", "100");
    EXPECT_EQ(ann.Record("GemAmount"), "100");
    const std::uintmax_t kept = ann.Embedded().Rules().keptFreeBytes;
    ASSERT_EQ(kept, 512U * 1024) << "as the backend's settings say";
    const std::uintmax_t free = std::filesystem::space(folder).available;
    ASSERT_GT(free, kept);
    // Leaves about half of the kept room: with 512 KB kept, some 256 KB stay free. The disk isn't
    // full, so a refusal comes from the rule and not from a failed write. The stream is a
    // temporary, closed before the space is measured.
    std::ofstream(folder / "filler", std::ios::binary) << std::string(free - kept / 2, 'x');
    ASSERT_LT(std::filesystem::space(folder).available, kept);

    // The key is given here so that the purchase can be sent again unchanged once there is room.
    const Parameters purchase{{"cost", 10}, {"DestinyLevel", 0}, {std::string(kGrantKeyParameter), "purchase"}};
    const KeyValues cloudCopy{{"Coins", "250"}};
    for (const auto& refused :
         {ann.Ask<contract::CallFunction>({"ValidateGemPurchase", purchase}),
          ann.Ask<contract::CallFunction>(
              {"ClaimDailyReward",
               Parameters{{"watchAd", true}, {"DestinyLevel", 0}, {std::string(kGrantKeyParameter), "daily"}}})}) {
        EXPECT_EQ(refused.error, StoreFailure);
        EXPECT_EQ(refused.status, BackendError::kStatusNoRoom);
    }
    const Outcome<Done> copy = ann.Ask<contract::UpdateUserData>({cloudCopy});
    EXPECT_EQ(copy.status, BackendError::kStatusNoRoom);
    EXPECT_EQ(ann.Record("GemAmount"), "100") << "reading goes on";

    std::filesystem::remove(folder / "filler");
    EXPECT_FALSE(ann.Try<contract::UpdateUserData>({cloudCopy}));
    // The refusal must not have been kept as the key's answer, or the same purchase would be
    // refused again. It is now charged once, from 100 to 90.
    EXPECT_EQ(*ann.Ask<contract::CallFunction>({"ValidateGemPurchase", purchase}).result->value, "True")
        << "the same purchase, once there is room";
    EXPECT_EQ(ann.Record("GemAmount"), "90");
}

TEST_P(BackendTest, ANewAccountStartsOnlyFromGemsThatTheBackendVouchedFor) {
    Client ann = Join("phone");
    ann.SetRecord("GemAmount", "350");
    const std::string voucher = ann.Record("GemVoucher");
    // The voucher carries its account's id and the count of gems in plain text, which the altered
    // copy below makes use of.
    ASSERT_THAT(voucher, testing::StartsWith("v2." + ann.id + "."));
    ASSERT_THAT(voucher, HasSubstr(".350."));
    Client bob = Join("tablet");
    const auto others =
        bob.Ask<contract::GetUserData>({EUserData::ReadOnly, ann.id, Strings{"GemVoucher", "GemAmount"}});
    // The request itself succeeds; the voucher is just left out of the answer.
    EXPECT_EQ(others.result->data, (KeyValues{{"GemAmount", "350"}})) << "only its owner reads a voucher";
    EXPECT_EQ(bob.Record("GemAmount"), "0");
    EXPECT_EQ(bob.Call("StartFromSave", {{"voucher", voucher}}), "refused") << "bob's record has been read";

    // The store is lost; its secret, kept apart, is not.
    LoseStore();
    // Moving the clock also starts the stopped server again, on the empty store.
    Skip(kDay); // a new account of the same second would have the same id
    Client again = Join("phone");
    std::string forged = voucher;
    // Changes the count and leaves the rest, so the signature no longer fits the text.
    forged.replace(forged.find(".350."), 5, ".999.");
    EXPECT_EQ(again.Call("StartFromSave", {{"gems", 9000}}), "refused") << "a count alone is never taken";
    // A fresh account for each try, so that one refusal can't be the reason for the next.
    Client other = Join("phone-2");
    EXPECT_EQ(other.Call("StartFromSave", {{"voucher", forged}}), "refused");
    Client third = Join("phone-3");
    EXPECT_EQ(third.Call("StartFromSave", {{"voucher", voucher}}), "350");
    Client fourth = Join("phone-4");
    EXPECT_EQ(fourth.Call("StartFromSave", {{"voucher", voucher}}), "refused") << "once";
    EXPECT_EQ(fourth.Record("GemAmount"), "0");
    EXPECT_EQ(third.Record("GemAmount"), "350");
}

TEST_P(BackendTest, AVoucherOfAnAccountThatIsStillThereMovesItsGems) {
    Client ann = Join("phone");
    ann.SetRecord("GemAmount", "350");
    const std::string voucher = ann.Record("GemVoucher");
    ann.SetRecord("GemAmount", "100"); // spent since
    Client device = Join("phone-with-a-new-id");
    // The voucher says 350, but the account still exists and holds 100, so 100 are moved and it is
    // left with 0.
    EXPECT_EQ(device.Call("StartFromSave", {{"voucher", voucher}}), "100") << "no more than the account still holds";
    EXPECT_EQ(ann.Record("GemAmount"), "0") << "no gem is in two accounts";
}

TEST_P(BackendTest, ARequestThatGoesWrongIsStillAnswered) {
    SetClock("2027-02-05T10:00:00Z");
    Client ann = Join("phone");
    // There is no such event, so the claim fails on its way. The whole request must be undone,
    // with no milestone left in the record.
    ann.SetRecord("SPEventIndex", "99");
    EXPECT_EQ(ann.Event(ESpecialEventStep::ClaimMilestone, 0), "refused");
    EXPECT_EQ(ann.Record("SPEventData2"), "absent") << "and what it did is undone";
}

TEST_P(BackendTest, AMarkedAccountIsErasedAfterItsGrace) {
    Client ann = Join("phone"), bob = Join("tablet");
    ann.Call("MarkDeletion", {{"cancelDelete", false}});
    bob.Call("MarkDeletion", {{"cancelDelete", false}});
    bob.Call("MarkDeletion", {{"cancelDelete", true}});
    Skip((m_Rules.deletionGraceDays - 1) * kDay);
    // One day short of the grace the account is still there, and this login doesn't take the mark
    // back: a day later it is gone. Bob cancelled his and stays.
    EXPECT_FALSE(ann.LogIn("phone", false));
    Skip(kDay);
    EXPECT_EQ(ann.LogIn("phone", false), NotFound);
    EXPECT_FALSE(bob.LogIn("tablet", false));
}

TEST_F(EmbeddedBackendTest, AnExpiredLoginIsRenewedOnceForTheSamePlayerWithoutTheGameHearing) {
    Client ann = Join("phone"), bob = Join("tablet");
    std::vector<std::string> requests;
    ann.Embedded().SetInterceptor([&](const std::string& name) {
        requests.push_back(name);
        return EmbeddedBackend::Treatment{};
    });
    WallClock::Skip(ann.Embedded().Rules().ticketDays * kDay);
    int answers = 0;
    // Both calls are sent before a frame is stepped, so both meet the expired login. Ask would
    // finish the first before the second began, which is why the frames are stepped by hand here.
    for (int call = 0; call < 2; ++call)
        ann.backend->Call<contract::CallFunction>({"GetServerTimeNow", {}},
                                                  {[&](auto result) { answers += result ? 1 : 0; }, {}});
    for (int frame = 0; frame < 10; ++frame)
        m_Engine.Step(0);
    EXPECT_EQ(answers, 2);
    EXPECT_EQ(std::ranges::count(requests, "Login"), 1) << "one renewal for both";
    EXPECT_EQ(ann.Record("GemAmount"), "0");

    // The account went while the ticket lived, and the renewal makes no new one.
    bob.Embedded().Rules().deletionGraceDays = 0;
    bob.Call("MarkDeletion", {{"cancelDelete", false}});
    EXPECT_FALSE(Connect().LogIn("watch")) << "which erases the accounts whose grace is over";
    EXPECT_EQ(bob.Ask<contract::CallFunction>({"GetServerTimeNow", Parameters{}}).error, NotLoggedIn);
    // Shows that the failed renewal didn't make the account anew.
    EXPECT_EQ(Connect().LogIn("tablet", false), NotFound);

    requests.clear();
    // Without the credentials there is no identity to renew with, so the interceptor sees the one
    // call and no login after it.
    ann.backend->ForgetCredentials();
    EXPECT_EQ(ann.Ask<contract::CallFunction>({"GetServerTimeNow", Parameters{}}).error, NotLoggedIn);
    EXPECT_THAT(requests, ElementsAre("GetServerTimeNow")) << "nobody to log in again";
}

TEST_P(BackendTest, OnlyMembersChangeASharedGroup) {
    Client ann = Join("phone"), bob = Join("tablet");
    EXPECT_EQ(bob.Ask<contract::CreateSharedGroup>({ann.id}).error, NotAllowed);
    ann.Ask<contract::CreateSharedGroup>({ann.id});
    const KeyValues motto = {{"motto", "Foil first"}};
    EXPECT_EQ(bob.Try<contract::UpdateSharedGroupData>({ann.id, motto}), NotAllowed);
    EXPECT_EQ(bob.Run("AddSharedGroupMembersServer", {{"groupIDAdd", ann.id}, {"playfabIDsAdd", Strings{bob.id}}}),
              NotAllowed);
    EXPECT_EQ(bob.Run("AddFriendServerCall", {{"requesterPlayfabID", ann.id}, {"friendPlayfabID", bob.id}}),
              NotAllowed);

    // Bob could be added, but "nobody" doesn't exist. A request takes effect whole or not at all,
    // so bob is still no member in the next line.
    EXPECT_EQ(ann.Try<contract::AddSharedGroupMembers>({ann.id, Strings{bob.id, "nobody"}}), NotFound);
    EXPECT_EQ(bob.Try<contract::UpdateSharedGroupData>({ann.id, motto}), NotAllowed) << "that request was undone whole";
    EXPECT_FALSE(ann.Try<contract::AddSharedGroupMembers>({ann.id, Strings{bob.id}}));
    EXPECT_FALSE(bob.Try<contract::UpdateSharedGroupData>({ann.id, motto}));
    const auto group = ann.Ask<contract::GetSharedGroupData>({ann.id}).result;
    EXPECT_EQ(group->data, motto);
    EXPECT_THAT(group->members, ElementsAre(ann.id, bob.id));
}

TEST_P(BackendTest, OnlyItsAdminDecidesWhoIsInAGuild) {
    using enum EGuildAction;
    Client ann = Join("phone"), bob = Join("tablet");
    const EntityKey guild{ann.Ask<contract::CreateGuild>({"Traders"}).result->id, "group"};
    struct Step {
        Client& caller;
        EGuildAction action;
        Client& member;
        bool isAllowed;
    };
    // Each step starts from what the earlier ones left. Bob applies and is accepted by ann, can't
    // remove her but can leave, and comes back in by her invitation. He can't apply in her name,
    // while she, as admin, may do it in his.
    const Step steps[] = {
        {bob, AddMember, bob, false},
        {bob, Invite, bob, false},
        {bob, Apply, bob, true},
        {bob, AcceptApplication, bob, false},
        {bob, AcceptInvitation, bob, false},
        {ann, AcceptApplication, bob, true},
        {bob, RemoveMember, ann, false},
        {bob, RemoveMember, bob, true},
        {bob, Apply, ann, false},
        {ann, Apply, bob, true},
        {ann, Invite, bob, true},
        {bob, AcceptInvitation, bob, true},
    };
    for (const Step& step : steps) {
        const auto error = step.caller.Try<contract::ChangeGuild>({step.action, guild, EntityKey{step.member.id}});
        // The subtraction gives the step's index in the table, so the loop has to go by reference.
        EXPECT_EQ(!error, step.isAllowed) << "step " << &step - steps;
    }
    EXPECT_EQ(bob.Ask<contract::ListGuilds>({}).result->guilds.size(), 1U);
    EXPECT_EQ(bob.Try<contract::DeleteGuild>({guild}), NotAllowed);
    EXPECT_FALSE(ann.Try<contract::DeleteGuild>({guild}));
    EXPECT_TRUE(bob.Ask<contract::ListGuilds>({}).result->guilds.empty());
}

TEST_F(EmbeddedBackendTest, ALockedStoreFailsRequestsUntilItIsFree) {
    std::string log;
    Log::SetSink([&](ELogLevel, std::string_view line) { log += line; });
    Client ann = Join("phone");
    {
        // A second connection holds a transaction open until the block ends, when the lock is
        // released before the connection closes. The same request then succeeds.
        server::SqliteStore other(StoreFile());
        const server::Transaction lock(other);
        EXPECT_EQ(ann.Try<contract::SetDisplayName>({"Ann"}), StoreFailure);
        EXPECT_THAT(log, HasSubstr(StoreFile().string()));
        EXPECT_THAT(log, HasSubstr("locked"));
    }
    EXPECT_FALSE(ann.Try<contract::SetDisplayName>({"Ann"}));
    EXPECT_EQ(ann.Embedded().LocalStore(), ELocalStore::Sound) << "a lock is no damage";
}

std::string Contents(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

// Opened for reading and writing, so the bytes around the new ones stay and the file isn't cut to
// nothing first. The file must exist.
void Overwrite(const std::filesystem::path& file, std::size_t offset, std::string_view bytes) {
    std::fstream stream(file, std::ios::binary | std::ios::in | std::ios::out);
    stream.seekp(static_cast<std::streamoff>(offset));
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

/// The names in the store's folder that begin with the store's own.
std::vector<std::string> Beside(const std::filesystem::path& file) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path())) {
        if (entry.path().filename().string().starts_with(file.filename().string()))
            names.push_back(entry.path().filename().string());
    }
    // A folder is listed in no fixed order, and the tests compare with ElementsAre.
    std::ranges::sort(names);
    return names;
}

TEST_F(EmbeddedBackendTest, ADamagedStoreIsSetAsideAndANewOneTakesItsPlace) {
    // SQLite's usual page size. The flipped bit is in the first byte of the third page, at 8192,
    // so the file's own header stays intact and the damage has to be found further in.
    constexpr std::size_t kPage = 4096;
    const struct {
        const char* damage;
        std::function<void(const std::filesystem::path&)> harm;
    } cases[] = {
        {"garbage", [](const auto& file) { std::ofstream(file) << std::string(5000, 'x'); }},
        {"half cut off",
         [](const auto& file) { std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2); }},
        {"a bit flipped in a page's header",
         [](const auto& file) { Overwrite(file, 2 * kPage, std::string(1, Contents(file)[2 * kPage] ^ 0x40)); }},
        {"a foreign header", [](const auto& file) { Overwrite(file, 0, "Not a store at all"); }},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.damage);
        // Each case starts from an empty folder and the same time, or files set aside in the case
        // before would be counted too.
        std::filesystem::remove_all(m_Folder.Path());
        std::filesystem::create_directories(m_Folder.Path());
        SetClock("2027-03-02T09:00:00Z");
        std::string voucher;
        {
            // The block closes the connection before the harm is done, so the store's changes are
            // in the file itself and the damage meets a store at rest.
            Client lost = Join("phone");
            lost.SetRecord("GemAmount", "350");
            voucher = lost.Record("GemVoucher");
        }
        test.harm(StoreFile());
        const std::string damaged = Contents(StoreFile());
        SetClock("2027-03-03T10:00:00Z"); // a new account of the same second would have the same id

        Client ann = Connect();
        EXPECT_FALSE(ann.LogIn("phone"));
        EXPECT_EQ(ann.Embedded().LocalStore(), ELocalStore::Replaced);
        EXPECT_EQ(ann.Call("StartFromSave", {{"voucher", voucher}}), "350") << "the secret stays where it was";
        EXPECT_THAT(Beside(StoreFile()),
                    testing::IsSupersetOf({"store", "store.damaged-20270303T100000Z", "store.key"}));
        EXPECT_THAT(Beside(StoreFile()), testing::Contains(HasSubstr("damaged")).Times(1));
        EXPECT_EQ(Contents(m_Folder.Path() / "store.damaged-20270303T100000Z"), damaged);

        // A second launch must find the new store sound and the same player in it, not set it
        // aside again.
        Client again = Connect();
        EXPECT_FALSE(again.LogIn("phone"));
        EXPECT_EQ(again.id, ann.id);
        EXPECT_EQ(again.Record("GemAmount"), "350");
        EXPECT_EQ(again.Embedded().LocalStore(), ELocalStore::Sound);
    }
}

TEST_F(EmbeddedBackendTest, ADamagedStoreIsNeverSetAsideOverAnother) {
    // Both launches fall in the same simulated second, so both files would get the same name. The
    // second gets "-2", and the first must keep its contents.
    for (int launch = 0; launch < 2; ++launch) {
        std::ofstream(StoreFile()) << "damaged " << launch;
        EXPECT_FALSE(Connect().LogIn("phone"));
    }
    EXPECT_THAT(Beside(StoreFile()), ElementsAre("store", "store.damaged-20270302T090000Z",
                                                 "store.damaged-20270302T090000Z-2", "store.key"));
    EXPECT_EQ(Contents(m_Folder.Path() / "store.damaged-20270302T090000Z"), "damaged 0");
}

// Whatever is there is not the backend's to move, and a rename could take a device away from the whole system.
TEST_F(EmbeddedBackendTest, APathThatIsNoFileIsLeftAloneAndNothingIsServed) {
    const std::filesystem::path path = m_Folder.Path() / "store";
    const struct {
        const char* kind;
        std::function<void()> make;
        std::filesystem::file_type type;
    } cases[] = {
        {"a folder", [&] { std::filesystem::create_directory(path); }, std::filesystem::file_type::directory},
        {"a pipe", [&] { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }, std::filesystem::file_type::fifo},
        {"a device", [&] { std::filesystem::create_symlink("/dev/full", path); },
         std::filesystem::file_type::character},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.kind);
        // Removes the link of the last case and not the device it points to.
        std::filesystem::remove_all(path);
        test.make();
        Client ann = Connect();
        EXPECT_EQ(ann.LogIn("phone"), StoreFailure);
        EXPECT_EQ(ann.Embedded().LocalStore(), ELocalStore::Unusable);
        // Follows the link, so for the device it is the type of /dev/full that must be unchanged.
        EXPECT_EQ(std::filesystem::status(path).type(), test.type);
        // Neither a file set aside nor a key may appear beside a path that can't hold a store.
        EXPECT_THAT(Beside(path), ElementsAre("store"));
    }
}

// ---- The ledger of grants

std::optional<EBackendError> Refusal(Client& client, const std::string& name, const Parameters& parameters) {
    // Unlike Client::Call this adds no level and no key, so a test can send a call that lacks
    // them, and it tells which error came.
    return client.Ask<contract::CallFunction>({name, parameters}).error;
}

std::vector<GrantRecord> Unacknowledged(Client& client) {
    return ParseGrants(client.Call(std::string(kGetUnacknowledgedGrants)));
}

// The answer is the count of grants that were newly acknowledged, as text: keys that are unknown
// or acknowledged before don't count.
std::string Acknowledge(Client& client, const Strings& keys) {
    return client.Call(std::string(kAcknowledgeGrants), {{"keys", keys}});
}

TEST_P(BackendTest, ARepeatedKeyIsAnsweredAsAtFirstAndChangesNothing) {
    struct Case {
        const char* function;
        Parameters parameters;
        const char* recordKey;
    };
    Client ann = Join("phone");
    ann.SetRecord("GemAmount", "100");
    const Case cases[] = {
        {"ValidateGemPurchase", {{"cost", 30}}, "GemAmount"},
        {"ClaimDailyReward", {{"watchAd", true}}, "GemAmount"},
        {"ValidateQuestCompleted2", {{"quest", 0}, {"questLevel", 4}}, "GemAmount"},
        {"AddGlobalPoint", {{"addAmount", 40}}, "GemAmount"},
        {"SpecialEventDataUpdate", {{"indexSent", 3}, {"valueSent", 0}}, "SPEventIndexLast"},
    };
    for (const Case& call : cases) {
        SCOPED_TRACE(call.function);
        Parameters parameters = call.parameters;
        // Set before Call, whose own key then doesn't replace it, so both calls below carry the
        // same one.
        parameters.emplace(kGrantKeyParameter, std::string("grant-") + call.function);
        const std::string first = ann.Call(call.function, parameters);
        const std::string record = ann.Record(call.recordKey);
        const std::string board = ann.Call("GetPlayerLeaderboardStat");
        EXPECT_EQ(ann.Call(call.function, parameters), first);
        EXPECT_EQ(ann.Record(call.recordKey), record);
        EXPECT_EQ(ann.Call("GetPlayerLeaderboardStat"), board);

        // The level was 0 in the first call, by Call's default. A changed level still makes it the
        // same call, while one more parameter makes it a different one, which may not use the key
        // again.
        parameters["DestinyLevel"] = 7;
        EXPECT_EQ(ann.Call(call.function, parameters), first) << "the backend reads no destiny level of the call's";
        parameters["another"] = 1;
        EXPECT_EQ(Refusal(ann, call.function, parameters), AlreadyExists) << "the same key for another call";
        EXPECT_EQ(ann.Record(call.recordKey), record);
    }
    // 100 less the purchase of 30, with the daily reward and the quest each counted once though
    // each was sent several times.
    EXPECT_EQ(ann.Record("GemAmount"), std::to_string(70 + 2 * m_Prices.dailyGems + m_Prices.QuestGems(4)));
}

TEST_P(BackendTest, AGrantComesBackAtEachLoginUntilItIsAcknowledged) {
    Client ann = Join("phone");
    ann.SetRecord("GemAmount", "100");
    const Parameters bought = {{"cost", 30}, {"upgrade", 12}, {"grantKey", "buy-1"}};
    ann.Call("ValidateGemPurchase", bought);
    ann.Call("ClaimDailyReward", {{"watchAd", true}, {"grantKey", "daily-1"}});
    // A question grants nothing, so its key must not turn up among the grants below.
    ann.Call("GetServerTimeNow", {{"grantKey", "no-grant"}});

    // The record keeps the parameters without the key, which has a field of its own, and with the
    // level that Call added.
    Parameters kept = bought;
    kept.erase("grantKey");
    kept.emplace("DestinyLevel", 0);
    const std::string daily = std::to_string(2 * m_Prices.dailyGems);
    const std::vector<GrantRecord> both = {
        {"buy-1", "ValidateGemPurchase", kept, "True"},
        {"daily-1", "ClaimDailyReward", {{"DestinyLevel", 0}, {"watchAd", true}}, daily}};
    Client later = Join("phone");
    EXPECT_EQ(Unacknowledged(later), both);
    EXPECT_EQ(Acknowledge(later, {"buy-1", "unknown"}), "1");
    EXPECT_EQ(Acknowledge(later, {"buy-1"}), "0") << "once is enough";
    Client again = Join("phone");
    EXPECT_EQ(Unacknowledged(again), std::vector(both.begin() + 1, both.end()));
    EXPECT_EQ(later.Call("ValidateGemPurchase", bought), "True") << "acknowledged, and still answered as at first";
    EXPECT_EQ(later.Record("GemAmount"), std::to_string(70 + 2 * m_Prices.dailyGems));

    EXPECT_EQ(Refusal(later, std::string(kAcknowledgeGrants), {{"keys", Strings{"no key"}}}), InvalidRequest);
    // One key more than a call may carry; the round brackets make that many copies of "k".
    EXPECT_EQ(Refusal(later, std::string(kAcknowledgeGrants), {{"keys", Strings(kMaxGrantsAtOnce + 1, "k")}}),
              InvalidRequest);
    const auto count = [&] { return OpenStore()->First("SELECT COUNT(*) FROM grants")->Int(0); };
    EXPECT_EQ(count(), 2);
    // Acknowledging no keys is enough to clear away old grants. "buy-1" was acknowledged 31 days
    // ago and goes; "daily-1" is as old but unacknowledged, and stays.
    Skip(31 * kDay);
    Acknowledge(later, {});
    EXPECT_EQ(count(), 1) << "long acknowledged, and forgotten; the other still waits";
}

TEST_P(BackendTest, GrantKeysAreEachPlayersOwnAndChecked) {
    Client ann = Join("phone"), bob = Join("tablet");
    const Parameters claim = {{"watchAd", true}, {"grantKey", "daily-20514"}};
    EXPECT_EQ(ann.Call("ClaimDailyReward", claim), std::to_string(2 * m_Prices.dailyGems));
    EXPECT_EQ(bob.Call("ClaimDailyReward", claim), std::to_string(2 * m_Prices.dailyGems)) << "his own claim";
    // Within one player's grants the key is still bound to its first call, and this one has
    // another parameter.
    EXPECT_EQ(Refusal(bob, "ClaimDailyReward", {{"watchAd", false}, {"grantKey", "daily-20514"}}), AlreadyExists);
    EXPECT_EQ(Acknowledge(bob, {"daily-20514"}), "1");
    EXPECT_EQ(Unacknowledged(bob), std::vector<GrantRecord>{});
    ASSERT_EQ(Unacknowledged(ann).size(), 1u) << "his acknowledgement is not hers";
    EXPECT_EQ(ann.Record("GemAmount"), bob.Record("GemAmount"));

    for (const std::string& key :
         {std::string(), std::string(kMaxGrantKeyLength + 1, 'k'), std::string("a key"), std::string("key';--")}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(Refusal(ann, "FinishWatchGemAd", {{"DestinyLevel", 0}, {"grantKey", key}}), InvalidRequest);
    }
    EXPECT_EQ(Refusal(ann, "FinishWatchGemAd", {{"DestinyLevel", 0}}), InvalidRequest) << "a grant needs a key";
    // Exactly the longest key allowed, one character shorter than the one refused above.
    EXPECT_EQ(ann.Call("FinishWatchGemAd", {{"grantKey", std::string(kMaxGrantKeyLength, 'k')}}),
              std::to_string(m_Prices.boostGems));
}

} // namespace
} // namespace ff::host
