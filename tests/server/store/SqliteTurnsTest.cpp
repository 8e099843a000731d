// The connections of one process to a SQLite file change it in turns, and calls that waited for their turn while
// another changed it share its commit.
#include "server/rules/Request.h"
#include "server/store/OpenStore.h"
#include "server/store/SqliteStore.h"

#include "playtest/TempFolder.h"

#include <gmock/gmock.h>

#include <thread>

namespace ff::server {
namespace {

using testing::ElementsAre;

TEST(SqliteTurnsTest, CallsThatShareACommitAreAnsweredOnceItIsKeptAndARefusedOneUndoesOnlyItsOwn) {
    const TempFolder folder;
    const std::filesystem::path file = folder.Path() / "store";
    OpenStore(file.string());
    SqliteStore first(file, SqliteStore::kServerWait), refused(file, SqliteStore::kServerWait),
        second(file, SqliteStore::kServerWait), reader(file);
    const auto add = [](Store& store, std::string_view id) {
        store.Execute("INSERT INTO accounts (id, first_login, last_login) VALUES (?, 0, 0)", {id});
    };

    Transaction held(first);
    add(first, "A");
    std::optional<EBackendError> refusal;
    std::thread others[] = {std::thread([&] {
                                try {
                                    RunTransaction(refused, [&] {
                                        add(refused, "B");
                                        throw Refusal(EBackendError::NotAllowed, "refused after its change");
                                    });
                                } catch (const Refusal& error) {
                                    refusal = error.code;
                                }
                            }),
                            std::thread([&] { RunTransaction(second, [&] { add(second, "C"); }); })};
    while (first.WaitingForTurn() < 2)
        std::this_thread::yield();
    held.Commit();
    EXPECT_THAT(reader.Column("SELECT id FROM accounts WHERE id = 'A'"), ElementsAre("A"))
        << "answered only once the change is kept";
    for (std::thread& other : others)
        other.join();
    EXPECT_EQ(refusal, EBackendError::NotAllowed);
    EXPECT_THAT(reader.Column("SELECT id FROM accounts ORDER BY id"), ElementsAre("A", "C"));
}

TEST(SqliteTurnsTest, AStatementKeptToRunAgainSeesTheStoreAsItIsNowWithTheValuesGivenNow) {
    const TempFolder folder;
    const std::filesystem::path file = folder.Path() / "store";
    OpenStore(file.string());
    SqliteStore reader(file), writer(file);
    const char* countAccounts = "SELECT count(*) FROM accounts WHERE id >= ?";
    EXPECT_EQ(reader.First(countAccounts, {""})->Int(0), 0);
    RunTransaction(writer, [&] {
        writer.Execute("INSERT INTO accounts (id, first_login, last_login) VALUES ('A', 0, 0), ('B', 0, 0)");
    });
    EXPECT_EQ(reader.First(countAccounts, {""})->Int(0), 2) << "a kept read holds no snapshot of the file";
    EXPECT_EQ(reader.First(countAccounts, {"B"})->Int(0), 1);

    // More texts than are kept, as statements of many rows make: the first is prepared again once it is forgotten.
    for (std::size_t values = 1; values <= PreparedStatements::kMost + 8; ++values) {
        std::string sql = "SELECT count(*) FROM accounts WHERE id IN (?";
        std::vector<Store::Value> ids{"A"};
        for (; ids.size() < values; ids.emplace_back("B"))
            sql += ", ?";
        EXPECT_EQ(reader.QueryList((sql + ")").c_str(), ids).front().Int(0), values == 1 ? 1 : 2) << sql;
    }
    EXPECT_EQ(reader.First(countAccounts, {"A"})->Int(0), 2);

    // A statement that failed as it ran runs again from its start.
    const char* addAccount = "INSERT INTO accounts (id, first_login, last_login) VALUES (?, 0, 0)";
    EXPECT_THROW(RunTransaction(writer, [&] { writer.Execute(addAccount, {"A"}); }), StoreError);
    RunTransaction(writer, [&] { writer.Execute(addAccount, {"C"}); });
    EXPECT_EQ(reader.First(countAccounts, {""})->Int(0), 3);
}

} // namespace
} // namespace ff::server
