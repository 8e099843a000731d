// A store in one SQLite file, which the embedded backend and a one-machine server use.
#pragma once

#include "server/store/Store.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace ff::server {

/// The statements that one connection has prepared, kept to be run again: parsing and planning a statement costs more
/// than running most of the store's. Each is handed out ready, its values unbound, and reset once it has run.
class PreparedStatements {
public:
    /// Beyond this many different texts the oldest are forgotten, as statements of many rows differ by their count.
    static constexpr std::size_t kMost = 128;

    /// Throws StoreError if the statement doesn't prepare.
    sqlite3_stmt* Of(sqlite3* connection, const char* sql);
    /// As Of, with SQLite's status in place of a throw.
    int Prepare(sqlite3* connection, const char* sql, sqlite3_stmt*& statement);

private:
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;
    struct Kept {
        Statement statement;
        std::uint64_t lastUsed = 0;
    };
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
    };
    std::unordered_map<std::string, Kept, TextHash, std::equal_to<>> m_Statements;
    std::uint64_t m_Uses = 0;
};

class SqliteStore final : public Store {
public:
    /// The longest that a statement waits for another connection's lock before it counts as a collision. A game's
    /// frame can't wait long; a server's thread can, and does, as one change at a time is what the file allows.
    static constexpr std::chrono::milliseconds kFrameWait{100};
    static constexpr std::chrono::milliseconds kServerWait{1000};

    /// Creates the file if it is missing. Throws DamagedStore for a file that is no database.
    explicit SqliteStore(const std::filesystem::path& file, std::chrono::milliseconds lockWait = kFrameWait);

    /// Reads the whole file once and throws DamagedStore unless its pages and indexes hold together.
    void CheckIntegrity();
    /// Throws the StoreError that SQLite's status stands for, if it is a failure.
    static void Check(int status, sqlite3* connection);

    std::uintmax_t FreeBytes() const override;
    EDialect Dialect() const override { return EDialect::Sqlite; }
    /// The transaction holds the file's write lock already, so nobody else is doing anything.
    bool TryExclusive(std::string_view /*job*/) override { return true; }

    /// How many connections of this process wait for their turn to change the file.
    int WaitingForTurn() const;

    struct Writer;

private:
    void RunScript(const char* sql) override;
    int RunExecute(const char* sql, std::span<const Value> values) override;
    std::vector<Row> RunQuery(const char* sql, std::span<const Value> values) override;
    std::int64_t ChangesSoFar() const override;
    void Begin() override;
    void Commit() override;
    void Rollback() noexcept override;
    /// Deferred: it takes a snapshot at its first read, and the write-ahead log lets changes go on beside it.
    void BeginRead() override;
    void Check(int status) const;
    /// The connection that statements go to: the writer's during a change.
    sqlite3* Active() const;
    /// The statements kept for the connection that statements go to.
    PreparedStatements& ActiveStatements();
    /// Lets the next call have its turn, and commits unless it may go on in the same transaction. A call whose changes
    /// are to be kept waits until they are on the disk, and throws if they could not be.
    void EndTurn(bool isSound, bool waitsForCommit);

    std::filesystem::path m_File;
    std::chrono::milliseconds m_LockWait;
    /// The connections of this process to the same file take turns at changing it there, each waiting its turn
    /// asleep, and meet SQLite's own lock only for those of other processes. Their own connections read.
    std::shared_ptr<Writer> m_Writer;
    bool m_IsWriting = false;
    /// The changes made through the writer in this connection's turns, and its count when the turn began.
    std::int64_t m_WriterChanges = 0;
    std::int64_t m_WriterChangesAtTurn = 0;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_Connection;
    /// Finalized before the connection closes, as members go in the reverse of their order.
    PreparedStatements m_Statements;
};

} // namespace ff::server
