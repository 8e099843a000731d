// Each store test runs on SQLite, and on PostgreSQL as well when tools/dev/with-postgres.sh has started one for it.
#include "server/rules/Accounts.h"
#include "server/rules/Guilds.h"
#include "server/rules/Leaderboard.h"
#include "server/rules/Ledger.h"
#include "server/rules/PlayerData.h"
#include "server/rules/ProfilePasswords.h"
#include "server/rules/Sessions.h"
#include "server/rules/Social.h"
#include "server/rules/Upkeep.h"
#include "server/store/Migrations.h"
#include "server/store/OpenStore.h"
#include "server/store/PostgresStore.h"
#include "server/store/SqliteStore.h"

#include "platform/backend/Prices.h"
#include "playtest/TempFolder.h"
#include "support/PostgresSchema.h"

#include <gmock/gmock.h>

#include <functional>
#include <mutex>
#include <thread>
#include <unistd.h>

namespace ff::server {

// Names the store in the list of tests.
void PrintTo(EDialect dialect, std::ostream* out);
void PrintTo(EDialect dialect, std::ostream* out) {
    *out << (dialect == EDialect::Sqlite ? "SQLite" : "PostgreSQL");
}

namespace {

using namespace std::chrono;
using testing::ElementsAre;
using testing::HasSubstr;

const ServerTime kMarch = sys_days{2027y / March / 2} + 9h;
const ServerTime kApril = sys_days{2027y / April / 1} + 9h;

/// The URL of the throw-away server, if there is one. Its user and password come from PGUSER and PGPASSWORD.
const char* PostgresConnection() {
    return std::getenv("FF_TEST_POSTGRES");
}

std::vector<EDialect> StoresToTest(bool sqlite) {
    std::vector<EDialect> dialects;
    if (sqlite)
        dialects.push_back(EDialect::Sqlite);
    if (PostgresConnection() != nullptr)
        dialects.push_back(EDialect::Postgres);
    return dialects;
}

std::string NameOf(const testing::TestParamInfo<EDialect>& info) {
    return info.param == EDialect::Sqlite ? "Sqlite" : "Postgres";
}

template <class Work>
std::optional<EBackendError> RefusalOf(const Work& work) {
    try {
        work();
        return std::nullopt;
    } catch (const Refusal& refusal) {
        return refusal.code;
    }
}

/// Runs `work` once in each of `count` threads at once, each with a connection of its own, and returns what they threw.
template <class Open, class Work>
std::vector<std::string> RunTogether(int count, const Open& open, const Work& work) {
    std::mutex mutex;
    std::vector<std::string> failures;
    std::vector<std::thread> threads;
    for (int index = 0; index < count; ++index) {
        threads.emplace_back([&, index] {
            try {
                const std::unique_ptr<Store> store = open();
                work(*store, index);
            } catch (const std::exception& error) {
                const std::scoped_lock lock(mutex);
                failures.emplace_back(error.what());
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    return failures;
}

/// A store of its own for each test: a file, or a schema in the server's database.
class StoreTest : public testing::TestWithParam<EDialect> {
protected:
    StoreTest() {
        if (GetParam() == EDialect::Postgres) {
            static int tests = 0;
            m_Schema = fmt::format("store_test_{}_{}", getpid(), ++tests);
            PostgresStore(PostgresConnection()).Script(("CREATE SCHEMA " + m_Schema).c_str());
        }
    }
    ~StoreTest() override {
        if (!m_Schema.empty())
            PostgresStore(PostgresConnection()).Script(("DROP SCHEMA " + m_Schema + " CASCADE").c_str());
    }
    StoreTest(const StoreTest&) = delete;
    StoreTest& operator=(const StoreTest&) = delete;

    /// A new connection.
    std::string Where() const {
        if (GetParam() == EDialect::Sqlite)
            return m_Folder.Path() / "store";
        return fmt::format("{}?options=-csearch_path%3D{}", PostgresConnection(), m_Schema);
    }
    std::unique_ptr<Store> Open() const {
        if (GetParam() == EDialect::Sqlite)
            return std::make_unique<SqliteStore>(Where());
        return std::make_unique<PostgresStore>(Where());
    }
    std::unique_ptr<Store> OpenMigrated() const {
        std::unique_ptr<Store> store = OpenStore(Where());
        EXPECT_EQ(store->Dialect(), GetParam());
        return store;
    }

    TempFolder m_Folder;
    std::string m_Schema;
    const BackendRules m_Rules = BackendRules::Load();
};

INSTANTIATE_TEST_SUITE_P(Each, StoreTest, testing::ValuesIn(StoresToTest(true)), NameOf);

/// One player's side of the rules.
struct Caller {
    Request operator()() { return {db, rules, session, now}; }
    std::string LogIn(const std::string& device) {
        return server::LogIn((*this)(), {EIdentityKind::AndroidDevice, device}, true, {}).playerId;
    }

    Store& db;
    const BackendRules& rules;
    ServerTime now = kMarch;
    Session session;
};

/// Passes everything on to another store, and keeps the text of each statement that it was asked to run.
class Recording final : public Store {
public:
    explicit Recording(Store& store) : m_Store(store) {}

    std::uintmax_t FreeBytes() const override { return m_Store.FreeBytes(); }
    EDialect Dialect() const override { return m_Store.Dialect(); }
    bool TryExclusive(std::string_view job) override { return m_Store.TryExclusive(job); }
    void Hold(std::string_view key, bool shared) override { m_Store.Hold(key, shared); }

    std::vector<std::string> statements;

private:
    void RunScript(const char* sql) override {
        statements.emplace_back(sql);
        m_Store.Script(sql);
    }
    int RunExecute(const char* sql, std::span<const Value> values) override {
        statements.emplace_back(sql);
        return m_Store.ExecuteList(sql, values);
    }
    std::vector<Row> RunQuery(const char* sql, std::span<const Value> values) override {
        statements.emplace_back(sql);
        return m_Store.QueryList(sql, values);
    }
    std::int64_t ChangesSoFar() const override { return m_Store.TotalChanges(); }
    void Begin() override { m_Transaction.emplace(m_Store); }
    void BeginRead() override { m_Transaction.emplace(m_Store, EAccess::Read); }
    void Commit() override {
        m_Transaction->Commit();
        m_Transaction.reset();
    }
    void Rollback() noexcept override { m_Transaction.reset(); }

    Store& m_Store;
    std::optional<Transaction> m_Transaction;
};

TEST_P(StoreTest, ProcessesThatStartTogetherMigrateOnce) {
    Open(); // The file, made before the race.
    EXPECT_THAT(RunTogether(
                    3, [&] { return Open(); }, [](Store& store, int) { Migrate(store); }),
                ElementsAre());
    const auto store = Open();
    EXPECT_EQ(SchemaVersion(*store), LatestSchemaVersion());
    EXPECT_THAT(store->Column("SELECT version FROM schema_version"),
                ElementsAre(std::to_string(LatestSchemaVersion())));
}

TEST_P(StoreTest, TablesNewerThanTheProgramAreRefused) {
    const auto store = OpenMigrated();
    store->Execute("UPDATE schema_version SET version = version + 1");
    try {
        Migrate(*store);
        ADD_FAILURE() << "a newer store was taken";
    } catch (const StoreError& error) {
        EXPECT_THAT(error.what(), HasSubstr("newer"));
    }
    EXPECT_EQ(SchemaVersion(*store), LatestSchemaVersion() + 1) << "and left as it was";
}

/// Every table, column, index and constraint of the store, in one text that two stores of the same tables share.
std::vector<std::string> TablesOf(Store& store) {
    if (store.Dialect() == EDialect::Sqlite)
        return store.Column("SELECT type || ' ' || name || ': ' || COALESCE(sql, '') FROM sqlite_master "
                            "WHERE name NOT LIKE 'sqlite_%' ORDER BY 1");
    return store.Column(
        "SELECT table_name || '.' || column_name || ' ' || data_type || ' ' || COALESCE(collation_name, '-') || ' ' || "
        "is_nullable || ' ' || COALESCE(column_default, '-') FROM information_schema.columns "
        "WHERE table_schema = current_schema() "
        "UNION ALL SELECT replace(indexdef, current_schema() || '.', '') FROM pg_indexes "
        "WHERE schemaname = current_schema() "
        "UNION ALL SELECT conrelid::regclass || ' ' || pg_get_constraintdef(oid) FROM pg_constraint "
        "WHERE connamespace = current_schema()::regnamespace ORDER BY 1");
}

TEST_P(StoreTest, AStoreOfEveryEarlierVersionReachesTheNewest) {
    const std::vector<std::string> newest = TablesOf(*OpenMigrated());
    ASSERT_THAT(newest, testing::Contains(HasSubstr("play_leases"))) << "the newest tables are read";
    for (int version = 1; version < LatestSchemaVersion(); ++version) {
        SCOPED_TRACE(fmt::format("made by step {}", version));
        std::optional<PostgresSchema> schema;
        if (GetParam() == EDialect::Postgres)
            schema.emplace();
        const std::string where =
            schema ? schema->Location() : "sqlite:" + (m_Folder.Path() / fmt::format("v{}", version)).string();
        const auto store = OpenStoreAsItIs(ParseStoreAddress(where));
        Migrate(*store, version);
        ASSERT_EQ(SchemaVersion(*store), version);
        // A player and a guild of the first tables, which later steps carry over.
        if (version == 1)
            store->Script("INSERT INTO accounts (id, display_name, first_login, last_login) VALUES ('A', 'Ann', 0, 0);"
                          "INSERT INTO guilds (id, name) VALUES (7, 'Traders')");
        EXPECT_NE(TablesOf(*store), newest);

        Migrate(*store);
        EXPECT_EQ(SchemaVersion(*store), LatestSchemaVersion());
        EXPECT_EQ(TablesOf(*store), newest);
        if (version == 1) {
            EXPECT_THAT(store->Column("SELECT name_key FROM accounts"), ElementsAre("ann"));
            EXPECT_THAT(store->Column("SELECT value FROM counters WHERE name = 'guilds'"), ElementsAre("7"));
        }
    }
}

TEST_P(StoreTest, OpensEveryNameOfAStore) {
    if (GetParam() == EDialect::Postgres) {
        EXPECT_EQ(OpenStore(Where())->Dialect(), EDialect::Postgres);
        return;
    }
    for (const std::string& name :
         {"sqlite:" + (m_Folder.Path() / "named").string(), (m_Folder.Path() / "bare").string()}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(SchemaVersion(*OpenStore(name)), LatestSchemaVersion());
    }
    EXPECT_TRUE(std::filesystem::exists(m_Folder.Path() / "named")) << "sqlite: names the file after it";
    EXPECT_TRUE(std::filesystem::exists(m_Folder.Path() / "bare"));
    for (const char* refused : {"sqlite:", "sqlite::memory:", "sqlite:file:store?mode=memory"}) {
        SCOPED_TRACE(refused);
        EXPECT_THROW(OpenStore(refused), StoreError);
    }
}

TEST_P(StoreTest, ATransactionThatFailsChangesNothing) {
    const auto store = OpenMigrated();
    const auto insert = [&](std::string_view id) {
        store->Execute("INSERT INTO accounts (id, first_login, last_login) VALUES (?, 0, 0)", {id});
    };
    EXPECT_THROW(
        {
            const Transaction transaction(*store);
            insert("A");
            throw Refusal(EBackendError::NotAllowed, "refused half-way");
        },
        Refusal);
    EXPECT_THROW(
        {
            Transaction transaction(*store);
            insert("B");
            insert("B");
            transaction.Commit();
        },
        StoreError);
    EXPECT_THAT(store->Column("SELECT id FROM accounts"), ElementsAre());

    Transaction transaction(*store);
    insert("C");
    transaction.Commit();
    EXPECT_THAT(store->Column("SELECT id FROM accounts"), ElementsAre("C")) << "the store goes on after a failure";
}

TEST_P(StoreTest, AChangeSentLaterIsCountedSeenAndKeptWithItsTransaction) {
    const auto store = OpenMigrated();
    const auto later = [&](std::string_view id) {
        store->ExecuteLater("INSERT INTO accounts (id, first_login, last_login) VALUES (?, 0, 0)", {id});
    };
    const auto ids = [](Store& on) { return on.Column("SELECT id FROM accounts ORDER BY id"); };
    {
        Transaction transaction(*store);
        const std::int64_t before = store->TotalChanges();
        later("A");
        EXPECT_EQ(store->TotalChanges(), before + 1);
        later("B");
        EXPECT_THAT(ids(*store), ElementsAre("A", "B")) << "by the next statement";
        later("C");
        transaction.Commit();
    }
    EXPECT_THAT(ids(*Open()), ElementsAre("A", "B", "C")) << "the last with the commit";
    EXPECT_THROW(
        {
            Transaction transaction(*store);
            later("D");
            later("A");
            transaction.Commit();
        },
        StoreError);
    EXPECT_THAT(ids(*store), ElementsAre("A", "B", "C"));
}

TEST_P(StoreTest, ARowFoundAgainIsTheOneThatIsThereWhenTheTransactionEnds) {
    const auto store = Open(), other = Open();
    other->Script("CREATE TABLE tickets (name TEXT PRIMARY KEY, owner TEXT, until INTEGER);"
                  "CREATE TABLE seen (owner TEXT)");
    other->Execute("INSERT INTO tickets VALUES ('t', 'alice', 100)");
    // What each transaction that got as far as its commit found, by the ticket's name and the time.
    const auto find = [&](EAccess access, std::int64_t now) {
        std::string found;
        RunTransaction(*store, access, [&] {
            const Store::Value values[] = {"t", now};
            const auto row = store->FirstHolding("SELECT owner, until FROM tickets WHERE name = ? AND until > ?",
                                                 values, 1, "owner:", "owner");
            found = row ? row->Text(0) : "none";
            // Whatever the transaction asks next is answered with what the store holds.
            EXPECT_EQ(store->Column("SELECT name FROM tickets").size(), 1u);
            if (access == EAccess::Change)
                store->Execute("INSERT INTO seen VALUES (?)", {found});
        });
        return found;
    };
    for (const EAccess access : {EAccess::Change, EAccess::Read}) {
        SCOPED_TRACE(access == EAccess::Change ? "a change" : "a read");
        other->Execute("UPDATE tickets SET owner = 'alice', until = 100");
        EXPECT_EQ(find(access, 10), "alice");
        EXPECT_EQ(find(access, 10), "alice") << "found again";
        other->Execute("UPDATE tickets SET owner = 'bob'");
        EXPECT_EQ(find(access, 10), "bob");
        EXPECT_EQ(find(access, 100), "none") << "expired, by a value that doesn't name it";
        EXPECT_EQ(find(access, 10), "bob");
        other->Execute("UPDATE tickets SET until = 50");
        EXPECT_EQ(find(access, 60), "none");
    }
    EXPECT_THAT(other->Column("SELECT owner FROM seen"), ElementsAre("alice", "alice", "bob", "none", "bob", "none"));
}

TEST_P(StoreTest, ARowRememberedIsTheOneThatIsThereWhenTheTransactionEnds) {
    const auto store = Open(), other = Open();
    other->Script("CREATE TABLE months (closed INTEGER); CREATE TABLE seen (month TEXT)");
    const auto last = [&](EAccess access) {
        std::string found;
        RunTransaction(*store, access, [&] {
            found = store->FirstRemembered("SELECT MAX(closed) FROM months", {})->Text(0);
            // The next statement, which the check goes with, sees the same.
            EXPECT_EQ(store->First("SELECT MAX(closed) FROM months")->Text(0), found);
            if (access == EAccess::Change)
                store->Execute("INSERT INTO seen VALUES (?)", {found});
        });
        return found;
    };
    for (const EAccess access : {EAccess::Change, EAccess::Read}) {
        SCOPED_TRACE(access == EAccess::Change ? "a change" : "a read");
        other->Execute("DELETE FROM months");
        EXPECT_EQ(last(access), "");
        other->Execute("INSERT INTO months VALUES (1)");
        EXPECT_EQ(last(access), "1");
        EXPECT_EQ(last(access), "1") << "remembered";
        other->Execute("INSERT INTO months VALUES (2)");
        EXPECT_EQ(last(access), "2");
    }
    EXPECT_THAT(other->Column("SELECT month FROM seen"), ElementsAre("", "1", "1", "2"));
}

TEST_P(StoreTest, WritersSideBySideLoseNoUpdate) {
    constexpr int kAdds = 25;
    OpenMigrated()->Execute("INSERT INTO accounts (id, first_login, last_login) VALUES ('A', 0, 0)");
    const auto failures = RunTogether(
        2, [&] { return Open(); },
        [](Store& store, int) {
            for (int add = 0; add < kAdds; ++add)
                RunTransaction(store, [&] { PlayerData(store, "A", ESection::Record).Add("GemAmount", 1); });
        });
    EXPECT_THAT(failures, ElementsAre());
    EXPECT_EQ(PlayerData(*Open(), "A", ESection::Record).Int("GemAmount"), 2 * kAdds);
}

TEST_P(StoreTest, AChangeOfARecordReadWholeWritesOnlyWhatDiffersFromTheStore) {
    const auto store = OpenMigrated();
    store->Execute("INSERT INTO accounts (id, first_login, last_login) VALUES ('A', 0, 0)");
    PlayerData(*store, "A", ESection::Record).Set("GemAmount", 5);
    struct Case {
        const char* what;
        std::function<void(PlayerData&)> change;
        std::ptrdiff_t writes;
    };
    const Case cases[] = {
        {"a key that the store has no row of, removed", [](PlayerData& record) { record.Remove("Missing"); }, 0},
        {"a value set as the store has it", [](PlayerData& record) { record.Set("GemAmount", 5); }, 0},
        {"a value removed", [](PlayerData& record) { record.Remove("GemAmount"); }, 1},
        {"a value added", [](PlayerData& record) { record.Set("GemAmount", 5); }, 1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        Recording recording(*store);
        RunTransaction(recording, [&] {
            PlayerData record(recording, "A", ESection::Record);
            // The first read of the record brings it whole.
            EXPECT_EQ(record.Int("Unknown"), 0);
            test.change(record);
        });
        EXPECT_EQ(std::ranges::count_if(recording.statements,
                                        [](const std::string& sql) { return !sql.starts_with("SELECT"); }),
                  test.writes);
    }
    EXPECT_EQ(PlayerData(*store, "A", ESection::Record).Int("GemAmount"), 5);
}

TEST_P(StoreTest, ASaveWritesOnlyWhatDiffersAndNoMoreThanThePlayersShare) {
    const auto store = OpenMigrated();
    Caller ann{*store, m_Rules};
    ann.session.playerId = ann.LogIn("phone");
    // The rows that a save changed.
    const auto save = [&](const KeyValues& values) {
        std::int64_t changed = 0;
        RunTransaction(*store, [&] {
            const std::int64_t before = store->TotalChanges();
            WriteUserData(ann(), values);
            changed = store->TotalChanges() - before;
        });
        return changed;
    };
    const auto saved = [&] {
        return PlayerData(*store, ann.session.playerId, ESection::Save).FindAll({"a", "b", "c"});
    };
    // What changed a row is counted, so that its commit is waited for.
    EXPECT_GT(save({{"a", "1"}, {"b", "2"}}), 0);
    EXPECT_EQ(save({{"a", "1"}, {"b", "2"}}), 0) << "as it was";
    EXPECT_GT(save({{"a", "1"}, {"b", "3"}, {"c", "4"}}), 0);

    const std::string most(static_cast<std::size_t>(m_Rules.maxStoredBytesPerPlayer / 2), 'x');
    EXPECT_GT(save({{"a", most}}), 0);
    EXPECT_EQ(RefusalOf([&] { save({{"b", most}, {"c", "5"}}); }), EBackendError::PlayerDataFull);
    EXPECT_EQ(saved(), (KeyValues{{"a", most}, {"b", "3"}, {"c", "4"}})) << "nothing of the refused save";
    EXPECT_GT(save({{"a", most}, {"c", "5"}}), 0) << "a value as it was takes no more room";
    EXPECT_GT(save({{"a", "1"}, {"b", most}}), 0) << "in the room that the first left";
    EXPECT_EQ(saved(), (KeyValues{{"a", "1"}, {"b", most}, {"c", "5"}}));
}

TEST_P(StoreTest, ValuesAndQuotedTextComeBackUnchanged) {
    const auto store = OpenMigrated();
    store->Execute("INSERT INTO accounts (id, first_login, last_login) VALUES ('A', 0, 0)");
    PlayerData data(*store, "A", ESection::Save);
    for (const std::string value : {"'; DROP TABLE accounts; --", "Ann'); DELETE FROM player_data; --", "?", "$1",
                                    "\"?\"", "back\\slash", "", "Ünïcødé ✓", "line\nbreak", "/* ? */"}) {
        data.Set(value, value);
        EXPECT_EQ(data.Find(value), value);
    }

    const std::pair<const char*, std::vector<std::string>> statements[] = {
        {"SELECT '?', ?", {"?", "value"}},
        {"SELECT 'it''s ?', ?", {"it's ?", "value"}},
        {"SELECT \"?\" FROM (SELECT ? AS \"?\") AS quoted", {"value"}},
        {"SELECT ? -- or is it ?\n", {"value"}},
        {"SELECT /* ? */ ?", {"value"}},
    };
    for (const auto& [sql, columns] : statements) {
        const auto row = store->First(sql, {"value"});
        ASSERT_TRUE(row) << sql;
        for (std::size_t column = 0; column < columns.size(); ++column)
            EXPECT_EQ(row->Text(column), columns[column]) << sql;
    }
    const auto extremes = store->First("SELECT ?, ?", {std::numeric_limits<std::int64_t>::min(), INT64_MAX});
    EXPECT_EQ(extremes->Int64(0), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(extremes->Int64(1), INT64_MAX);
}

TEST_P(StoreTest, TheRulesKeepNamesUniqueAndThingsInTheOrderAdded) {
    const auto store = OpenMigrated();
    Caller ann{*store, m_Rules}, bob{*store, m_Rules}, cat{*store, m_Rules};
    const std::string annId = ann.LogIn("phone"), bobId = bob.LogIn("tablet"), catId = cat.LogIn("watch");

    RenameAccount(ann(), "Ann's Shop");
    EXPECT_EQ(RefusalOf([&] { RenameAccount(bob(), "ANN'S SHOP"); }), EBackendError::AlreadyExists);
    EXPECT_EQ(FindAccountByName(bob(), "ann's shop").playerId, annId);
    RenameAccount(ann(), "ANN'S SHOP");
    EXPECT_EQ(ReadAccount(bob(), annId).displayName, "ANN'S SHOP") << "her own name in other letters";

    LinkIdentity(ann(), {EIdentityKind::AndroidDevice, "new phone"}, false, {});
    EXPECT_EQ(ReadAccount(ann(), annId).androidDeviceId, "new phone");
    LinkIdentity(ann(), {EIdentityKind::AndroidDevice, "phone"}, true, {});
    EXPECT_EQ(ReadAccount(ann(), annId).androidDeviceId, "phone") << "linked again, so the latest";

    AddFriend(ann(), catId);
    AddFriend(ann(), bobId);
    AddFriend(ann(), catId);
    TagFriend(ann(), bobId, {"b", "B", "a"});
    const auto friends = ReadFriends(ann()).friends;
    ASSERT_EQ(friends.size(), 2U);
    EXPECT_EQ(friends[0].playerId, catId);
    EXPECT_THAT(friends[1].tags, ElementsAre("B", "a", "b")) << "byte by byte";

    CreateGroupOfCaller(ann(), annId);
    AddGroupMembers(ann(), annId, {catId, bobId, catId});
    EXPECT_THAT(ReadGroup(ann(), annId).members, ElementsAre(annId, catId, bobId));

    const std::string traders = FoundGuild(ann(), "Traders").id;
    EXPECT_EQ(RefusalOf([&] { FoundGuild(bob(), "TRADERS"); }), EBackendError::AlreadyExists);
    DisbandGuild(ann(), {traders, "group"});
    EXPECT_GT(std::stoi(FoundGuild(bob(), "traders").id), std::stoi(traders)) << "a number is never given twice";
    EXPECT_EQ(RefusalOf([&] { DisbandGuild(bob(), {"Traders", "group"}); }), EBackendError::NotFound);
}

TEST_P(StoreTest, TicketsAndGrantsAreKeptOnTheStore) {
    const auto store = OpenMigrated();
    Caller ann{*store, m_Rules};
    ann.LogIn("phone");
    ann.session.launch = "launch";
    const OpenedSession opened = OpenSession(ann());
    const auto found = FindSession(*store, opened.ticket, ann.now);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->playerId, ann.session.playerId);
    EXPECT_TRUE(TakeFirstTimeAwayTelling(ann()));
    EXPECT_FALSE(TakeFirstTimeAwayTelling(ann()));

    int served = 0;
    const Parameters points{{"addAmount", 5}, {"grantKey", std::string("points-1")}};
    for (int call = 0; call < 2; ++call) {
        EXPECT_EQ(
            ServeGrantOnce(ann(), "AddGlobalPoint", points, [&] { return FunctionResult{std::to_string(++served)}; })
                .value,
            "1");
    }
    EXPECT_THAT(UnacknowledgedGrants(ann()), HasSubstr("points-1"));
    EXPECT_EQ(AcknowledgeGrants(ann(), {"points-1", "points-2"}), 1);
}

TEST_P(StoreTest, ASeasonsPlacesAreFixedWhenItIsClosed) {
    const auto store = OpenMigrated();
    Caller ann{*store, m_Rules}, bob{*store, m_Rules}, cat{*store, m_Rules};
    ann.LogIn("phone");
    bob.LogIn("tablet");
    cat.LogIn("watch");
    AddPoints(ann(), 300);
    AddPoints(bob(), 400);
    cat.now += 1s;
    AddPoints(cat(), 400);

    for (Caller* caller : {&ann, &bob, &cat})
        caller->now = kApril;
    RunUpkeep(*store, m_Rules, kApril);
    store->Execute("DELETE FROM accounts WHERE id = ?", {bob.session.playerId});

    // Cat came second, and is paid for second although the board has her first now.
    const Prices& prices = Prices::Get();
    const int season = m_Rules.SeasonAt(kApril);
    EXPECT_EQ(ReadLeaderboard(cat(), "GlobalPoint", season - 1, 10).entries.front().playerId, cat.session.playerId);
    EXPECT_EQ(CollectSeasonReward(cat(), season, 0), prices.MonthlyGems(1));
    EXPECT_EQ(CollectSeasonReward(ann(), season, 0), prices.MonthlyGems(2));
}

TEST_P(StoreTest, AMonthOnceClosedStaysClosedWhateverClockComesAfter) {
    const auto store = OpenMigrated();
    const int april = m_Rules.SeasonAt(kApril);
    Caller ann{*store, m_Rules, kApril}, bob{*store, m_Rules, kApril};
    ann.LogIn("phone");
    bob.LogIn("tablet");
    AddPoints(ann(), 10);
    EXPECT_EQ(RunUpkeep(*store, m_Rules, kApril + days{70}).closedSeasons, 2) << "April and May";

    // A clock behind the one that closed them.
    bob.now = kApril + days{9};
    EXPECT_EQ(RunUpkeep(*store, m_Rules, bob.now).closedSeasons, 0);
    EXPECT_EQ(CurrentSeason(bob()), april + 2);
    EXPECT_EQ(AddPoints(bob(), 20), 20);
    EXPECT_EQ(CollectSeasonReward(bob(), april + 2, 0), 0) << "no place in May";
    EXPECT_EQ(RunUpkeep(*store, m_Rules, kApril + days{30}).closedSeasons, 0);

    EXPECT_THAT(store->Column("SELECT player FROM season_results ORDER BY version, rank"),
                ElementsAre(ann.session.playerId));
    EXPECT_THAT(ReadLeaderboard(bob(), "GlobalPoint", april, 10).entries,
                ElementsAre(testing::Field(&LeaderboardEntry::playerId, ann.session.playerId)));
    EXPECT_EQ(ReadLeaderboard(bob(), "GlobalPoint", std::nullopt, 10).entries.at(0).playerId, bob.session.playerId);
}

TEST_P(StoreTest, TheStoresClockCountsSecondsSince1970InUtc) {
    const auto store = OpenMigrated();
    const std::int64_t before = floor<seconds>(system_clock::now()).time_since_epoch().count();
    std::int64_t clock = 0;
    RunTransaction(*store, [&] { clock = store->ClockSeconds(); });
    const std::int64_t after = floor<seconds>(system_clock::now()).time_since_epoch().count();
    // The store runs on this machine, so its clock is the system's, as near as one second's steps allow.
    EXPECT_GE(clock, before - 1);
    EXPECT_LE(clock, after + 1);
}

TEST_P(StoreTest, UpkeepIsDoneOnceWhileProcessesRace) {
    const auto store = OpenMigrated();
    const int season = m_Rules.SeasonAt(kApril);
    for (const char* id : {"A", "B", "C"})
        store->Execute("INSERT INTO accounts (id, first_login, last_login) VALUES (?, 0, 0)", {id});
    store->Execute("UPDATE accounts SET delete_after = ? WHERE id = 'C'", {SecondsOf(kApril)});
    const std::tuple<int, const char*, int> scores[] = {
        {season - 2, "A", 10}, {season - 2, "B", 20}, {season - 1, "A", 30}, {season - 1, "C", 99}, {season, "B", 5}};
    for (const auto& [version, player, points] : scores) {
        store->Execute("INSERT INTO scores (version, player, points, reached) VALUES (?, ?, ?, 0)",
                       {version, player, points});
    }

    UpkeepDone done[3];
    const auto failures = RunTogether(
        3, [&] { return Open(); },
        [&](Store& own, int index) { RunTransaction(own, [&] { done[index] = RunUpkeep(own, m_Rules, kApril); }); });
    EXPECT_THAT(failures, ElementsAre());
    EXPECT_EQ(done[0].erasedAccounts + done[1].erasedAccounts + done[2].erasedAccounts, 1);
    EXPECT_EQ(done[0].closedSeasons + done[1].closedSeasons + done[2].closedSeasons, 2);
    EXPECT_THAT(store->Column("SELECT player FROM season_results ORDER BY version, rank"), ElementsAre("B", "A", "A"));
}

/// For what only PostgreSQL does.
class PostgresStoreTest : public StoreTest {};
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(PostgresStoreTest);
INSTANTIATE_TEST_SUITE_P(Each, PostgresStoreTest, testing::ValuesIn(StoresToTest(false)), NameOf);

TEST_P(PostgresStoreTest, AJobIsHeldByOneTransactionAtATime) {
    const auto first = Open(), second = Open();
    Transaction holding(*first);
    EXPECT_TRUE(first->TryExclusive("job"));
    {
        const Transaction waiting(*second);
        EXPECT_FALSE(second->TryExclusive("job"));
        EXPECT_TRUE(second->TryExclusive("another job"));
    }
    holding.Commit();
    const Transaction later(*second);
    EXPECT_TRUE(second->TryExclusive("job"));
}

TEST_P(PostgresStoreTest, ALostConnectionFailsWhatItWasDoingAndTheNextUseConnectsAgain) {
    const auto store = OpenMigrated(), admin = Open();
    const auto backend = [&] { return store->First("SELECT pg_backend_pid()")->Int64(0); };
    const auto drop = [&](std::int64_t pid) {
        admin->Query("SELECT pg_terminate_backend(CAST(? AS INTEGER), 5000)", {pid});
    };
    const auto accounts = [&] { return store->Column("SELECT id FROM accounts"); };

    drop(backend());
    EXPECT_THROW(backend(), StoreError);
    const std::int64_t second = backend();
    drop(second);
    {
        Transaction transaction(*store);
        store->Execute("INSERT INTO accounts (id, first_login, last_login) VALUES ('A', 0, 0)");
        transaction.Commit();
    }
    EXPECT_NE(backend(), second) << "a transaction begun on a dropped connection takes a new one at once";

    const std::int64_t third = backend();
    {
        const Transaction transaction(*store);
        store->Execute("INSERT INTO accounts (id, first_login, last_login) VALUES ('B', 0, 0)");
        drop(third);
        EXPECT_THROW(accounts(), StoreError);
        EXPECT_THROW(accounts(), StoreError) << "nor does the rest of the transaction go on without it";
    }
    EXPECT_THAT(accounts(), ElementsAre("A"));
}

TEST_P(PostgresStoreTest, AConnectionThatKeepsItsPlansKeepsThemOnTheOneThatReplacesIt) {
    PostgresStore store(Where());
    const auto admin = Open();
    const auto mode = [&] { return store.First("SHOW plan_cache_mode")->Text(0); };
    EXPECT_EQ(mode(), "auto");
    store.KeepPlans();
    EXPECT_EQ(mode(), "force_generic_plan");
    admin->Query("SELECT pg_terminate_backend(CAST(? AS INTEGER), 5000)",
                 {store.First("SELECT pg_backend_pid()")->Int64(0)});
    EXPECT_THROW(mode(), StoreError);
    EXPECT_EQ(mode(), "force_generic_plan");
}

TEST_P(PostgresStoreTest, AFailureThatWentWithTheBeginOrTheCommitFailsTheTransactionAsOnItsOwn) {
    const auto store = OpenMigrated();
    store->Execute("INSERT INTO accounts (id, first_login, last_login) VALUES ('A', 0, 0)");
    const auto later = [&](const char* sql, std::string_view value) { store->ExecuteLater(sql, {value}); };
    const auto ids = [&] { return store->Column("SELECT id FROM accounts ORDER BY id"); };
    constexpr const char* kAccount = "INSERT INTO accounts (id, first_login, last_login) VALUES (?, 0, 0)";
    // A section that the table refuses: a failure, and no conflict.
    constexpr const char* kRow = "INSERT INTO player_data (player, section, key, value) VALUES ('A', ?, 'key', 'v')";
    const struct {
        const char* what;
        std::function<void(int run)> work;
        int runs;
        bool isRefused;
    } cases[] = {
        {"an account's id taken, with the BEGIN",
         [&](int run) {
             store->Hold("key", false);
             later(kAccount, run == 1 ? "A" : "B");
             ids();
         },
         2, false},
        {"an account's id taken, with the COMMIT",
         [&](int run) {
             ids();
             later(kAccount, run == 1 ? "A" : "C");
         },
         2, false},
        {"a row refused, with the BEGIN",
         [&](int) {
             later(kAccount, "D");
             later(kRow, "attic");
             ids();
         },
         1, true},
        {"a row refused, with the COMMIT",
         [&](int) {
             ids();
             later(kAccount, "D");
             later(kRow, "attic");
         },
         1, true},
        {"a statement that can't be prepared, with the BEGIN",
         [&](int) {
             later(kAccount, "D");
             store->Query("SELECT * FROM attic");
         },
         1, true},
    };
    for (const auto& [what, work, runs, isRefused] : cases) {
        SCOPED_TRACE(what);
        int run = 0;
        std::string failure;
        try {
            RunTransaction(*store, [&] { work(++run); });
        } catch (const StoreConflict& conflict) {
            ADD_FAILURE() << "a conflict after every run: " << conflict.what();
        } catch (const StoreError& error) {
            failure = error.what();
        }
        EXPECT_EQ(run, runs) << "a conflict runs it again, and nothing else does";
        EXPECT_EQ(!failure.empty(), isRefused) << failure;
    }
    EXPECT_THAT(ids(), ElementsAre("A", "B", "C")) << "nothing of a failed run was kept, and the store goes on";
    try {
        store->Query("SELECT * FROM attic");
        ADD_FAILURE() << "a missing table was read";
    } catch (const StoreError& error) {
        EXPECT_THAT(error.what(), HasSubstr("attic")) << "a statement that failed to be prepared is prepared again";
    }
}

TEST_P(PostgresStoreTest, ATransactionBegunOnADroppedConnectionGoesOnANewOneWhateverItAsksFirst) {
    const auto store = OpenMigrated(), admin = Open();
    const auto backend = [&] { return store->First("SELECT pg_backend_pid()")->Int64(0); };
    const auto ids = [&] { return store->Column("SELECT id FROM accounts ORDER BY id"); };
    const struct {
        const char* what;
        EAccess access;
        std::function<void()> work;
    } cases[] = {
        {"changes that wait for no answer", EAccess::Change,
         [&] {
             store->Hold("key", false);
             store->ExecuteLater("INSERT INTO accounts (id, first_login, last_login) VALUES (?, 0, 0)", {"A"});
         }},
        {"a read", EAccess::Read, [&] { EXPECT_THAT(ids(), ElementsAre("A")); }},
    };
    for (const auto& [what, access, work] : cases) {
        SCOPED_TRACE(what);
        const std::int64_t dropped = backend();
        admin->Query("SELECT pg_terminate_backend(CAST(? AS INTEGER), 5000)", {dropped});
        Transaction transaction(*store, access);
        work();
        transaction.Commit();
        EXPECT_NE(backend(), dropped);
    }
    EXPECT_THAT(ids(), ElementsAre("A"));
}

/// A file that the game made before the store's tables had versions.
class OldStoreTest : public testing::Test {
protected:
    OldStoreTest() {
        SqliteStore store(File());
        store.Script(kTablesBeforeVersions);
        store.Script(R"sql(
            INSERT INTO accounts (id, display_name, first_login, last_login) VALUES
                ('ANN', 'Ann', 1, 1), ('BOB', NULL, 1, 1), ('CAT', 'Cat', 1, 1);
            INSERT INTO identities VALUES (0, 'old phone', 'ANN'), (0, 'tablet', 'BOB'), (0, 'new phone', 'ANN');
            INSERT INTO friends VALUES ('ANN', 'CAT'), ('ANN', 'BOB');
            INSERT INTO guilds (name) VALUES ('Traders'), ('Gone');
            DELETE FROM guilds WHERE name = 'Gone';
            INSERT INTO guild_members VALUES (1, 'ANN', 'admin');
            INSERT INTO scores VALUES (0, 'ANN', 50, 1), (0, 'CAT', 70, 1);
        )sql");
    }

    std::filesystem::path File() const { return m_Folder.Path() / "backend.sqlite"; }

    static constexpr const char* kTablesBeforeVersions = R"sql(
CREATE TABLE IF NOT EXISTS accounts (
    id TEXT PRIMARY KEY,
    display_name TEXT UNIQUE COLLATE NOCASE,
    first_login INTEGER NOT NULL,
    last_login INTEGER NOT NULL,
    delete_after INTEGER
);
CREATE TABLE IF NOT EXISTS identities (
    kind INTEGER NOT NULL,
    identity TEXT NOT NULL,
    player TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
    UNIQUE (kind, identity)
);
CREATE TABLE IF NOT EXISTS player_data (
    player TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
    section TEXT NOT NULL CHECK (section IN ('save', 'record', 'private')),
    key TEXT NOT NULL,
    value TEXT NOT NULL,
    PRIMARY KEY (player, section, key)
);
CREATE TABLE IF NOT EXISTS tags (
    player TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
    tag TEXT NOT NULL,
    PRIMARY KEY (player, tag)
);
CREATE TABLE IF NOT EXISTS scores (
    version INTEGER NOT NULL,
    player TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
    points INTEGER NOT NULL,
    reached INTEGER NOT NULL,
    PRIMARY KEY (version, player)
);
CREATE TABLE IF NOT EXISTS news (
    published INTEGER NOT NULL,
    title TEXT NOT NULL,
    body TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS friends (
    player TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
    friend TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
    PRIMARY KEY (player, friend)
);
CREATE TABLE IF NOT EXISTS friend_tags (
    player TEXT NOT NULL,
    friend TEXT NOT NULL,
    tag TEXT NOT NULL,
    PRIMARY KEY (player, friend, tag),
    FOREIGN KEY (player, friend) REFERENCES friends ON DELETE CASCADE
);
CREATE TABLE IF NOT EXISTS shared_groups (id TEXT PRIMARY KEY);
CREATE TABLE IF NOT EXISTS shared_group_members (
    shared_group TEXT NOT NULL REFERENCES shared_groups ON DELETE CASCADE,
    player TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
    PRIMARY KEY (shared_group, player)
);
CREATE TABLE IF NOT EXISTS shared_group_data (
    shared_group TEXT NOT NULL REFERENCES shared_groups ON DELETE CASCADE,
    key TEXT NOT NULL,
    value TEXT NOT NULL,
    PRIMARY KEY (shared_group, key)
);
CREATE TABLE IF NOT EXISTS guilds (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT NOT NULL UNIQUE COLLATE NOCASE
);
CREATE TABLE IF NOT EXISTS guild_members (
    guild INTEGER NOT NULL REFERENCES guilds ON DELETE CASCADE,
    player TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
    role TEXT NOT NULL CHECK (role IN ('admin', 'member', 'invited', 'applicant')),
    PRIMARY KEY (guild, player)
);
)sql";

    TempFolder m_Folder;
    const BackendRules m_Rules = BackendRules::Load();
};

TEST_F(OldStoreTest, IsTakenForTheFirstVersionAndCarriedOverWithItsPlayers) {
    SqliteStore store(File());
    EXPECT_EQ(SchemaVersion(store), 1);
    Migrate(store);
    EXPECT_EQ(SchemaVersion(store), LatestSchemaVersion());

    Caller ann{store, m_Rules, kMarch, {"ANN"}}, bob{store, m_Rules, kMarch, {"BOB"}};
    EXPECT_EQ(FindAccountByName(bob(), "ANN").playerId, "ANN");
    EXPECT_EQ(RefusalOf([&] { RenameAccount(bob(), "cat"); }), EBackendError::AlreadyExists);
    EXPECT_EQ(ReadAccount(ann(), "ANN").androidDeviceId, "new phone");
    const auto friends = ReadFriends(ann()).friends;
    ASSERT_EQ(friends.size(), 2U);
    EXPECT_EQ(friends[0].playerId, "CAT");

    EXPECT_EQ(RefusalOf([&] { FoundGuild(bob(), "TRADERS"); }), EBackendError::AlreadyExists);
    EXPECT_EQ(FoundGuild(bob(), "Barterers").id, "3") << "the number of the guild that is gone is not given again";
    EXPECT_EQ(ReadGuildsOfCaller(ann()).guilds.at(0).role, "admin");
    EXPECT_EQ(ReadLeaderboard(ann(), "GlobalPoint", 0, 10).entries.at(0).playerId, "CAT");
}

} // namespace
} // namespace ff::server
