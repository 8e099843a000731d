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

} // namespace
} // namespace ff::server
