// What one client may try, against a running foil-server, to take it or its store from everybody else: fill the store,
// read it by the thousand keys, send documents that would take the parser's memory, or log in again and again for more
// calls. Each is refused or bounded, and what the players read of their own is as it was.
#include "server/ServerAttackKit.h"

#include "backend/cloudsave/CloudFields.h"
#include "server/net/RateLimiter.h"
#include "server/store/OpenStore.h"
#include "server/store/Store.h"

#include <future>
#include <thread>

namespace ff::server {
namespace {

using namespace attack;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

// A store other than Sqlite gets the Postgres name, so a third one would need a branch of its own:
// gtest refuses two instances of a suite under one name.
std::string NameOf(const testing::TestParamInfo<EStore>& info) {
    return info.param == EStore::Sqlite ? "ServerOnSqlite" : "ServerOnPostgres";
}

/// The code that a refusal names.
EBackendError CodeOf(const RawAnswer& answer) {
    // The raw answer goes through the contract's own reader, so a refusal is judged by the code in
    // its body as well as by the status that the tests check beside it.
    return contract::ReadError({answer.Status(), answer.Body()}, "attack").code;
}

class ServerFairShareTest : public testing::TestWithParam<EStore>, public ServerWithPlayers {
protected:
    // The flag is false here and true in ServerFairRateTest, whose tests count on a 429. The calls
    // here come in bursts, up to thirty at a time, and other statuses are expected of them.
    ServerFairShareTest() : ServerWithPlayers(GetParam(), false) {}
    void SetUp() override { Prepare(); }
};

INSTANTIATE_TEST_SUITE_P(, ServerFairShareTest, testing::ValuesIn(StoresToTest()), NameOf);

TEST_P(ServerFairShareTest, APlayerKeepsNoMoreThanTheirShareOfTheStore) {
    // Ten of these fit beside the record, and an eleventh doesn't.
    const std::string tenth(static_cast<std::size_t>(m_Rules.maxStoredBytesPerPlayer / 11), 'b');
    // With a limit of 1,100,000 bytes each value has 100,000, and ten take 1,000,000. An eleventh
    // value would just fit by itself; it is what counts beside the values, such as the record,
    // that puts it past the limit.
    KeyValues most;
    for (int key = 0; key < 10; ++key)
        most[fmt::format("big{}", key)] = tenth;
    ASSERT_EQ(Call<contract::UpdateUserData>({most}, m_Bob.ticket).Status(), 200);
    // "more" has no value yet, and a read leaves out the keys that have none, so two of the three
    // come back.
    const Strings keys = {"big0", "big9", "more"};
    const KeyValues bobsBefore = Read(m_Bob, EUserData::Writable, keys);
    ASSERT_EQ(bobsBefore.size(), 2U);

    // In tenths, with ten held: the first adds one, the second puts two in the place of one, and
    // the third adds nothing with big9 but one with "more". Each comes to eleven, so what decides
    // is the sum after the whole call.
    const struct {
        const char* attack;
        KeyValues values;
    } pastTheShare[] = {
        {"a key more", {{"more", tenth}}},
        {"a key grown", {{"big0", tenth + tenth}}},
        {"a key kept as it was and one more", {{"big9", tenth}, {"more", tenth}}},
    };
    for (const auto& [attack, values] : pastTheShare) {
        SCOPED_TRACE(attack);
        const RawAnswer answer = Call<contract::UpdateUserData>({values}, m_Bob.ticket);
        EXPECT_EQ(answer.Status(), 507) << answer.text.substr(0, 300);
        EXPECT_EQ(CodeOf(answer), EBackendError::PlayerDataFull);
        // Each case writes big0 or "more", and both are among the keys read, so a call that was
        // refused but kept in part would show here.
        EXPECT_EQ(Read(m_Bob, EUserData::Writable, keys), bobsBefore) << "nothing of it kept";
    }
    // Ten tenths are held and one more is sent, yet it passes, because the value that it replaces
    // no longer counts. Otherwise a player near the limit couldn't save again.
    EXPECT_EQ(Call<contract::UpdateUserData>({{{"big9", tenth}}}, m_Bob.ticket).Status(), 200) << "as big as it was";

    ASSERT_EQ(Call<contract::UpdateUserData>({{{"big0", "small"}}}, m_Bob.ticket).Status(), 200)
        << "a save that shrinks";
    // This is the write that was refused as "a key more". It passes now because big0 went from a
    // tenth to five bytes, which leaves nine tenths held before it and about ten after.
    ASSERT_EQ(Call<contract::UpdateUserData>({{{"more", tenth}}}, m_Bob.ticket).Status(), 200) << "in the room it left";
    EXPECT_EQ(Read(m_Bob, EUserData::Writable, keys), (KeyValues{{"big0", "small"}, {"big9", tenth}, {"more", tenth}}));
    EXPECT_EQ(State(m_Ann), m_Before);
}

TEST_P(ServerFairShareTest, WhatAPlayerWritesIntoSharedGroupsCountsTowardsTheirShare) {
    const std::string tenth(static_cast<std::size_t>(m_Rules.maxStoredBytesPerPlayer / 11), 'g');
    ASSERT_EQ(Call<contract::CreateSharedGroup>({"bobs"}, m_Bob.ticket).Status(), 200);
    KeyValues most;
    for (int key = 0; key < 10; ++key)
        most[fmt::format("g{}", key)] = tenth;
    ASSERT_EQ(Call<contract::UpdateSharedGroupData>({"bobs", most}, m_Bob.ticket).Status(), 200);

    // The group holds ten tenths that Bob wrote, so g10 would be his eleventh. The save two lines
    // down is refused by the same sum, though it goes to his own data and not to the group.
    const RawAnswer more = Call<contract::UpdateSharedGroupData>({"bobs", {{"g10", tenth}}}, m_Bob.ticket);
    EXPECT_EQ(more.Status(), 507) << more.text.substr(0, 300);
    EXPECT_EQ(CodeOf(more), EBackendError::PlayerDataFull);
    EXPECT_EQ(Call<contract::UpdateUserData>({{{"Save", tenth}}}, m_Bob.ticket).Status(), 507) << "nor in his save";
    EXPECT_EQ(Call<contract::UpdateSharedGroupData>({"bobs", {{"g0", "small"}}}, m_Bob.ticket).Status(), 200)
        << "a value that shrinks";

    // Groups without values are few for each player.
    int made = 1;
    // "bobs" is the first, so when the loop stops at a refusal, `made` is the number of groups
    // that he has. Reaching 100 means that none was refused, and the check after the loop fails.
    for (; made < 100; ++made)
        if (Call<contract::CreateSharedGroup>({fmt::format("bobs-{}", made)}, m_Bob.ticket).Status() != 200)
            break;
    EXPECT_LT(made, 100);
    EXPECT_EQ(State(m_Ann), m_Before);
}

TEST_P(ServerFairShareTest, ACallAsksForNoMoreKeysThanTheGameEverDoes) {
    // The list starts with two real keys and goes on with made-up ones, none twice: keys(4) is
    // Save, GemAmount, k2, k3. A count under two still gives two.
    const auto keys = [](std::size_t count) {
        Strings list = {"Save", "GemAmount"};
        while (list.size() < count)
            list.push_back(fmt::format("k{}", list.size()));
        return list;
    };
    // One past the limit here and exactly the limit in the last read of this test, so the two
    // together pin where the bound lies.
    const Strings tooMany = keys(BackendClient::kMaxKeysPerRead + 1);
    const struct {
        const char* attack;
        Post post;
    } attacks[] = {
        {"her save",
         {"GetUserData", contract::Write(contract::GetUserData::Params{EUserData::Writable, m_Ann.id, tooMany}),
          m_Ann.ticket}},
        {"her record",
         {"GetUserData", contract::Write(contract::GetUserData::Params{EUserData::ReadOnly, m_Ann.id, tooMany}),
          m_Ann.ticket}},
        {"her record, read by him",
         {"GetUserData", contract::Write(contract::GetUserData::Params{EUserData::ReadOnly, m_Ann.id, tooMany}),
          m_Bob.ticket}},
        {"her save, removed",
         {"RemoveUserData", contract::Write(contract::RemoveUserData::Params{tooMany}), m_Ann.ticket}},
        {"members of a group",
         {"AddSharedGroupMembers", contract::Write(contract::AddSharedGroupMembers::Params{m_Ann.id, tooMany}),
          m_Ann.ticket}},
        {"tags of a friend",
         {"SetFriendTags", contract::Write(contract::SetFriendTags::Params{m_Bob.id, tooMany}), m_Ann.ticket}},
        {"eighty thousand keys at once",
         {"GetUserData", contract::Write(contract::GetUserData::Params{EUserData::Writable, m_Ann.id, keys(80'000)}),
          m_Ann.ticket}},
    };
    for (const auto& attack : attacks) {
        SCOPED_TRACE(attack.attack);
        const RawAnswer answer = Exchange(attack.post);
        EXPECT_EQ(answer.Status(), 400) << answer.text.substr(0, 300);
        EXPECT_EQ(CodeOf(answer), EBackendError::InvalidRequest);
        // The list for the removal starts with Save, which Ann has, so a removal carried out in
        // part before the refusal would show here.
        EXPECT_EQ(State(m_Ann), m_Before);
    }
    EXPECT_THAT(Read(m_Ann, EUserData::Writable, keys(BackendClient::kMaxKeysPerRead)),
                ElementsAre(testing::Pair("Save", "shop of ann")))
        << "as many as a call may ask, in one";
}

// This needs no server: it ties the game's list of keys to the limit of a call. Whoever adds keys
// to the cloud load past that limit learns of it here, before the server refuses the load.
TEST(ServerFairShare, TheGameAsksForNoMoreKeysAtOnceThanACallMay) {
    EXPECT_LE(cloud::RestoredKeys().size(), BackendClient::kMaxKeysPerRead) << "the cloud load, and its reset";
}

TEST_P(ServerFairShareTest, DocumentsThatWouldTakeTheParsersMemoryAreRefused) {
    // Each just under the limit of a body.
    constexpr std::size_t kBytes = 1024 * 1024 - 64;
    // Adds items while the text with its closing stays under kBytes. With no closing, as for the
    // nested objects, the document ends about 209,700 levels deep and unfinished, so the refusal
    // for depth has to come before the parser reaches the end.
    const auto repeated = [](std::string_view open, std::string_view item, std::string_view close) {
        std::string text(open);
        while (text.size() + item.size() + close.size() < kBytes)
            text += item;
        return text + std::string(close);
    };
    // Half the bytes open lists and half close them: 524,256 of each, 1,048,512 in all. This
    // document is well formed, so its depth is the one thing to refuse it for.
    const std::size_t depth = kBytes / 2;
    const struct {
        const char* attack;
        std::string body;
        const char* refusal;
    } documents[] = {
        {"nested lists", std::string(depth, '[') + std::string(depth, ']'), "nested too deep"},
        {"nested objects", repeated("", R"({"a":)", ""), "nested too deep"},
        {"a list of zeros", repeated(R"({"values":{"Save":[)", "0,", R"(0]}})"), "takes too much room"},
        {"a save of empty keys", repeated(R"({"values":{"":"")", R"(,"":"")", "}}"), "takes too much room"},
        {"a save of many keys",
         [&] {
             std::string text = R"({"values":{"k0":"")";
             // The 32 bytes left over take the last key and the two closing braces: a key with a
             // five-digit number adds 12 bytes, and the braces 2.
             for (int key = 1; text.size() < kBytes - 32; ++key)
                 text += fmt::format(R"(,"k{}":"")", key);
             return text + "}}";
         }(),
         "takes too much room"},
    };
    // Thirty at once, as many as the attack that held 947 MB sent.
    constexpr int kAtOnce = 30;
    for (const auto& document : documents) {
        SCOPED_TRACE(document.attack);
        // A larger body could be refused for its size before it is parsed, and the test would then
        // say nothing about the parser.
        ASSERT_LT(document.body.size(), 1024 * 1024U);
        const Post post{"UpdateUserData", document.body, m_Ann.ticket};
        const std::string text = post.Text();
        // All thirty are sent before the first answer is read, so the server has them at about the
        // same time. Reading each answer in the sending loop would send them one by one.
        std::vector<std::unique_ptr<RawConnection>> connections;
        for (int index = 0; index < kAtOnce; ++index) {
            connections.push_back(std::make_unique<RawConnection>(m_Server.Port()));
            connections.back()->Send(text);
        }
        for (const auto& connection : connections) {
            const RawAnswer answer = connection->Receive();
            EXPECT_EQ(answer.Status(), 400) << answer.text.substr(0, 300);
            EXPECT_THAT(answer.Body(), HasSubstr(document.refusal));
        }
        EXPECT_EQ(State(m_Ann), m_Before);
    }
}

class ServerFairRateTest : public testing::TestWithParam<EStore>, public ServerWithPlayers {
protected:
    ServerFairRateTest() : ServerWithPlayers(GetParam(), true) {}
    void SetUp() override { Prepare(); }

    /// Sends it again for as long as it is refused for being one too many, as the game would after Retry-After.
    RawAnswer Patiently(const Post& post) {
        // Returns only with an answer other than 429. At 10 calls a second a player gets a new one
        // every 100 ms, so a few tries of 50 ms are enough.
        for (;;) {
            RawAnswer answer = Exchange(post);
            if (answer.Status() != 429)
                return answer;
            std::this_thread::sleep_for(50ms);
        }
    }
};

INSTANTIATE_TEST_SUITE_P(, ServerFairRateTest, testing::ValuesIn(StoresToTest()), NameOf);

// The defaults: one player may send 50 calls at once and 10 a second after them, one address 100 at once.
TEST_P(ServerFairRateTest, FiveLoginsOfOnePlayerShareOnePlayersCalls) {
    std::vector<Player> logins = {m_Ann};
    while (logins.size() < 5)
        logins.push_back(LogIn("phone"));
    for (const Player& login : logins)
        ASSERT_EQ(login.id, m_Ann.id);

    const auto start = std::chrono::steady_clock::now();
    std::string saved = "shop of ann";
    int served = 0;
    RawAnswer refused;
    // The logins take turns, and 250 is five times 50: with calls of its own for each login, no
    // player's limit would stop the loop. The address's limit of 100 might, which is why the text
    // of the refusal is checked too.
    for (int call = 0; call < 250; ++call) {
        const std::string save = fmt::format("shop {}", call);
        const RawAnswer answer = Call<contract::UpdateUserData>({{{"Save", save}}}, logins[call % 5].ticket);
        if (answer.Status() != 200) {
            refused = answer;
            break;
        }
        // Set only after a 200, so it ends as the last save that was served. The read at the end
        // compares the store with it.
        saved = save;
        ++served;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(refused.Status(), 429) << refused.text.substr(0, 300);
    EXPECT_THAT(refused.Body(), HasSubstr("for this player")) << "before her address had sent too many";
    // The calls regained while the loop ran are added, and five for slack: after 0.8 s the bound
    // is 50 + 8 + 5 = 63, far below the 250 of five separate logins.
    EXPECT_LE(served, 50 + static_cast<int>(10 * seconds) + 5) << "one player's calls, not five logins' worth";
    EXPECT_EQ(Call<contract::GetAccountInfo>({m_Bob.id}, m_Bob.ticket).Status(), 200) << "his calls are his own";

    const Post read{"GetUserData",
                    contract::Write(contract::GetUserData::Params{EUserData::Writable, m_Ann.id, {"Save"}}),
                    logins.back().ticket};
    const RawAnswer after = Patiently(read);
    ASSERT_EQ(after.Status(), 200);
    EXPECT_EQ(contract::Read<UserDataResult>(after.Body()).data.at("Save"), saved) << "nothing refused was kept";
}

TEST(TicketOwners, CountAPlayersTicketsTogetherAndKeepThoseInUse) {
    // With room for two, a handful of tickets is enough to fill the book and show which it drops.
    TicketOwners owners(2);
    EXPECT_EQ(owners.RateKey("forged"), "ticket forged") << "by itself, until served";
    owners.Remember("phone", "ANN");
    owners.Remember("tablet", "ANN");
    EXPECT_EQ(owners.RateKey("phone"), "player ANN");
    EXPECT_EQ(owners.RateKey("tablet"), "player ANN");
    owners.Remember("bob-1", "BOB");
    EXPECT_EQ(owners.RateKey("tablet"), "player ANN") << "not forgotten as soon as the book is full";
    // Others come and go; the phone goes on being used.
    for (const char* ticket : {"bob-2", "bob-3", "bob-4", "bob-5"}) {
        // Remembering the phone's ticket again after each newcomer is what keeps it. The tablet's
        // was only asked about, with RateKey, and four newcomers later it is gone.
        owners.Remember(ticket, "BOB");
        owners.Remember("phone", "ANN");
        EXPECT_EQ(owners.RateKey("phone"), "player ANN") << ticket;
    }
    EXPECT_EQ(owners.RateKey("tablet"), "ticket tablet") << "forgotten once as many others have come since";
}

/// A store of the test's own, opened twice.
class StoreReadTest : public testing::TestWithParam<EStore> {
protected:
    // emplace() makes a new schema and drops the one before, so a test calls this once and opens
    // both stores at the location it got.
    std::string Where() {
        if (GetParam() == EStore::Postgres)
            return m_Schema.emplace().Location();
        return (m_Folder.Path() / "store").string();
    }

    TempFolder m_Folder;
    std::optional<PostgresSchema> m_Schema;
};

INSTANTIATE_TEST_SUITE_P(, StoreReadTest, testing::ValuesIn(StoresToTest()), NameOf);

TEST_P(StoreReadTest, AReadHoldsUpNoChangeAndSeesOneMoment) {
    const std::string where = Where();
    const std::unique_ptr<Store> reader = OpenStore(where);
    const std::unique_ptr<Store> writer = OpenStore(where);
    writer->Execute("INSERT INTO accounts (id, first_login, last_login) VALUES ('A', 1, 1)");
    const auto lastLogin = [](Store& store) {
        return store.First("SELECT last_login FROM accounts WHERE id = 'A'")->Text(0);
    };

    // The two promises fix the order: the reader's first look, then the writer's change, then the
    // reader's second look. Without them the threads might run one after the other, and the test
    // would pass without any overlap.
    std::promise<void> reading, changed;
    std::vector<std::string> seen;
    std::thread read([&] {
        RunTransaction(*reader, EAccess::Read, [&] {
            // This look comes before the signal because a database may take a transaction's
            // snapshot at its first query and not when it begins.
            seen.push_back(lastLogin(*reader));
            reading.set_value();
            changed.get_future().wait();
            seen.push_back(lastLogin(*reader));
        });
    });
    reading.get_future().wait();
    std::string failure;
    // A failure is kept for later and not let through: the reader still waits for `changed`, and
    // leaving the test with its thread not joined would end the whole process.
    try {
        RunTransaction(*writer, [&] { writer->Execute("UPDATE accounts SET last_login = 2 WHERE id = 'A'"); });
    } catch (const StoreError& error) {
        failure = error.what();
    }
    changed.set_value();
    read.join();
    EXPECT_EQ(failure, "") << "the change went ahead while the read was open";
    EXPECT_THAT(seen, ElementsAre("1", "1")) << "the read saw one moment";
    EXPECT_EQ(lastLogin(*writer), "2");
}

} // namespace
} // namespace ff::server
