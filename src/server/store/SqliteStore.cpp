#include "server/store/SqliteStore.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <system_error>

namespace ff::server {
namespace {

// Every commit reaches the disk before the request is answered: the game's own save, which is synced, must never hold
// a purchase that the store has lost. The write-ahead log is copied into the file once it holds 64 pages, and cut
// back to 256 KiB, so it never grows into the space that the game's save needs.
constexpr const char* kSettings = "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON; "
                                  "PRAGMA wal_autocheckpoint = 64; PRAGMA journal_size_limit = 262144";

/// An extended result code keeps its primary code in the low byte.
constexpr int kPrimaryCode = 0xff;

/// Resets a kept statement once it has run, so that it holds no read of the file, and forgets the values bound to it,
/// which were the caller's.
struct Ready {
    sqlite3_stmt* statement;
    explicit Ready(sqlite3_stmt* prepared) : statement(prepared) {}
    Ready(const Ready&) = delete;
    Ready& operator=(const Ready&) = delete;
    ~Ready() {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
};

int Bind(sqlite3_stmt* statement, int index, const std::variant<std::int64_t, std::string_view>& value) {
    if (const auto* number = std::get_if<std::int64_t>(&value))
        return sqlite3_bind_int64(statement, index, *number);
    const auto text = std::get<std::string_view>(value);
    // A null pointer would bind NULL rather than the empty text.
    return sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC,
                               SQLITE_UTF8);
}

Row ReadRow(sqlite3_stmt* statement) {
    std::vector<std::string> columns(static_cast<std::size_t>(sqlite3_column_count(statement)));
    for (int index = 0; std::string & column : columns) {
        if (const unsigned char* text = sqlite3_column_text(statement, index))
            column.assign(text, text + sqlite3_column_bytes(statement, index));
        ++index;
    }
    return Row(std::move(columns));
}

/// The most calls whose changes wait for one commit: each waits for the others' turns as well as for the disk.
constexpr int kMostCallsInACommit = 32;
/// How often a call whose changes wait for a commit looks whether it must make the commit itself, as the next in turn
/// may have given up waiting for its turn.
constexpr std::chrono::milliseconds kCommitLookInterval{2};

void CloseConnection(sqlite3* connection) {
    sqlite3_close(connection);
}

} // namespace

/// Where the connections of this process to one file make their changes, one call at a time, each in a savepoint
/// of a transaction that several calls share: one sync of the disk keeps the changes of all of them, and each call is
/// answered only after it. A call refused or failed undoes its savepoint alone.
struct SqliteStore::Writer {
    /// Held by the call that is changing the store.
    std::timed_mutex turn;
    /// Those waiting for their turn.
    std::atomic<int> waiting = 0;
    std::unique_ptr<sqlite3, void (*)(sqlite3*)> connection{nullptr, CloseConnection};
    /// The connection's, finalized before it closes.
    PreparedStatements statements;

    // Held by the turn:
    bool isOpen = false;
    int calls = 0;
    std::uint64_t batch = 0;

    std::mutex state;
    std::condition_variable ended;
    // Held by `state`:
    std::uint64_t lastEnded = 0;
    std::uint64_t lastFailed = 0;
    std::string failure;

    /// One of the statements with which the turns begin and end, on the writer's connection. Holds the turn.
    int Run(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        if (const int status = statements.Prepare(connection.get(), sql, statement); status != SQLITE_OK)
            return status;
        const Ready ready{statement};
        const int status = sqlite3_step(statement);
        return status == SQLITE_DONE || status == SQLITE_ROW ? SQLITE_OK : status;
    }

    /// Commits the open batch, or undoes it if it failed, and tells everybody waiting for it. Holds the turn.
    void End(bool isSound) {
        std::string error;
        if (isSound && sqlite3_get_autocommit(connection.get()) == 0 && Run("COMMIT") != SQLITE_OK)
            error = sqlite3_errmsg(connection.get());
        if (!isSound)
            error = "A change that another call made beside it failed";
        if (sqlite3_get_autocommit(connection.get()) == 0)
            Run("ROLLBACK");
        isOpen = false;
        calls = 0;
        const std::scoped_lock lock(state);
        lastEnded = batch;
        if (!error.empty()) {
            lastFailed = batch;
            failure = error;
        }
        ended.notify_all();
    }
};

namespace {

/// One writer for each file, by its full path, shared by every connection of the process that opens it.
std::shared_ptr<SqliteStore::Writer> WriterOf(const std::filesystem::path& file) {
    static std::mutex guard;
    static std::map<std::string, std::weak_ptr<SqliteStore::Writer>> writers;
    std::error_code error;
    std::filesystem::path full = std::filesystem::weakly_canonical(file, error);
    if (error)
        full = std::filesystem::absolute(file);
    const std::scoped_lock lock(guard);
    std::weak_ptr<SqliteStore::Writer>& kept = writers[full.string()];
    std::shared_ptr<SqliteStore::Writer> writer = kept.lock();
    if (!writer) {
        writer = std::make_shared<SqliteStore::Writer>();
        kept = writer;
    }
    return writer;
}

} // namespace

int PreparedStatements::Prepare(sqlite3* connection, const char* sql, sqlite3_stmt*& statement) {
    ++m_Uses;
    if (const auto found = m_Statements.find(std::string_view(sql)); found != m_Statements.end()) {
        found->second.lastUsed = m_Uses;
        statement = found->second.statement.get();
        return SQLITE_OK;
    }
    sqlite3_stmt* prepared = nullptr;
    const int status = sqlite3_prepare_v3(connection, sql, -1, SQLITE_PREPARE_PERSISTENT, &prepared, nullptr);
    if (status != SQLITE_OK) {
        sqlite3_finalize(prepared);
        return status;
    }
    if (m_Statements.size() >= kMost)
        m_Statements.erase(
            std::ranges::min_element(m_Statements, {}, [](const auto& kept) { return kept.second.lastUsed; }));
    m_Statements.emplace(sql, Kept{Statement(prepared, sqlite3_finalize), m_Uses});
    statement = prepared;
    return SQLITE_OK;
}

sqlite3_stmt* PreparedStatements::Of(sqlite3* connection, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    SqliteStore::Check(Prepare(connection, sql, statement), connection);
    return statement;
}

SqliteStore::SqliteStore(const std::filesystem::path& file, std::chrono::milliseconds lockWait)
    : m_File(file), m_LockWait(lockWait), m_Writer(WriterOf(file)), m_Connection(nullptr, sqlite3_close) {
    sqlite3* connection = nullptr;
    const int status = sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    m_Connection.reset(connection);
    if (status != SQLITE_OK) {
        // SQLite says only that it can't open the file.
        const std::filesystem::path folder = file.parent_path();
        std::error_code error;
        if (!folder.empty() && !std::filesystem::is_directory(folder, error))
            throw StoreError(fmt::format("The folder {} of the store {} is missing: make it first (mkdir -p {})",
                                         folder.string(), file.string(), folder.string()));
    }
    Check(status);
    sqlite3_busy_timeout(connection, static_cast<int>(lockWait.count()));
    Script(kSettings);
}

int SqliteStore::WaitingForTurn() const {
    return m_Writer->waiting;
}

sqlite3* SqliteStore::Active() const {
    return m_IsWriting ? m_Writer->connection.get() : m_Connection.get();
}

PreparedStatements& SqliteStore::ActiveStatements() {
    return m_IsWriting ? m_Writer->statements : m_Statements;
}

void SqliteStore::RunScript(const char* sql) {
    Check(sqlite3_exec(Active(), sql, nullptr, nullptr, nullptr));
}

int SqliteStore::RunExecute(const char* sql, std::span<const Value> values) {
    RunQuery(sql, values);
    return sqlite3_changes(Active());
}

std::vector<Row> SqliteStore::RunQuery(const char* sql, std::span<const Value> values) {
    sqlite3_stmt* prepared = ActiveStatements().Of(Active(), sql);
    const Ready ready{prepared};
    for (int index = 1; const auto& value : values)
        Check(Bind(prepared, index++, value));

    std::vector<Row> rows;
    int status = SQLITE_OK;
    while ((status = sqlite3_step(prepared)) == SQLITE_ROW)
        rows.push_back(ReadRow(prepared));
    Check(status);
    return rows;
}

std::int64_t SqliteStore::ChangesSoFar() const {
    const std::int64_t inTurn = m_IsWriting ? sqlite3_total_changes64(Active()) - m_WriterChangesAtTurn : 0;
    return sqlite3_total_changes64(m_Connection.get()) + m_WriterChanges + inTurn;
}

std::uintmax_t SqliteStore::FreeBytes() const {
    std::error_code error;
    const std::filesystem::space_info space =
        std::filesystem::space(std::filesystem::absolute(m_File).parent_path(), error);
    return error ? 0 : space.available;
}

void SqliteStore::CheckIntegrity() {
    // The quick check leaves out only the comparison of each index with its table, which reads every row twice.
    const std::vector<Row> findings = Query("PRAGMA quick_check");
    if (findings.empty() || findings.front().Text(0) != "ok")
        throw DamagedStore(findings.empty() ? "its check found nothing to check" : findings.front().Text(0));
}

void SqliteStore::Check(int status) const {
    Check(status, Active());
}

void SqliteStore::Check(int status, sqlite3* connection) {
    if (status == SQLITE_OK || status == SQLITE_DONE)
        return;
    const int primary = status & kPrimaryCode;
    if (primary == SQLITE_BUSY)
        throw StoreConflict(sqlite3_errmsg(connection)); // Another connection held the lock for too long.
    if (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB)
        throw DamagedStore(sqlite3_errmsg(connection));
    if (primary == SQLITE_FULL)
        throw StoreFull(sqlite3_errmsg(connection));
    throw StoreError(sqlite3_errmsg(connection));
}

void SqliteStore::Begin() {
    Writer& writer = *m_Writer;
    ++writer.waiting;
    const bool isTurn = writer.turn.try_lock_for(m_LockWait);
    --writer.waiting;
    if (!isTurn)
        throw StoreConflict("The store is locked: another change of it took too long");
    try {
        if (!writer.connection) {
            sqlite3* connection = nullptr;
            const int status = sqlite3_open_v2(m_File.c_str(), &connection, SQLITE_OPEN_READWRITE, nullptr);
            writer.connection.reset(connection);
            Check(status, connection);
            sqlite3_busy_timeout(connection, static_cast<int>(m_LockWait.count()));
            Check(sqlite3_exec(connection, kSettings, nullptr, nullptr, nullptr), connection);
        }
        sqlite3* connection = writer.connection.get();
        if (!writer.isOpen) {
            Check(writer.Run("BEGIN IMMEDIATE"), connection);
            writer.isOpen = true;
            ++writer.batch;
        }
        Check(writer.Run("SAVEPOINT each_call"), connection);
        m_WriterChangesAtTurn = sqlite3_total_changes64(connection);
    } catch (...) {
        if (writer.isOpen)
            writer.End(writer.connection && sqlite3_get_autocommit(writer.connection.get()) == 0);
        writer.turn.unlock();
        throw;
    }
    m_IsWriting = true;
}

void SqliteStore::EndTurn(bool isSound, bool waitsForCommit) {
    Writer& writer = *m_Writer;
    m_IsWriting = false;
    const std::uint64_t batch = writer.batch;
    // The last call in the batch commits it: the next in turn would find nothing to go on from.
    if (!isSound || writer.waiting == 0 || ++writer.calls >= kMostCallsInACommit) {
        writer.End(isSound);
        writer.turn.unlock();
    } else {
        writer.turn.unlock();
        if (!waitsForCommit)
            return;
    }
    std::unique_lock lock(writer.state);
    while (writer.lastEnded < batch) {
        if (writer.ended.wait_for(lock, kCommitLookInterval, [&] { return writer.lastEnded >= batch; }))
            break;
        // Those that were waiting for their turn may all have given up: then this call commits.
        lock.unlock();
        if (writer.turn.try_lock()) {
            if (writer.isOpen && writer.batch == batch)
                writer.End(sqlite3_get_autocommit(writer.connection.get()) == 0);
            writer.turn.unlock();
        }
        lock.lock();
    }
    if (waitsForCommit && writer.lastFailed == batch)
        throw StoreError("The store could not keep the change: " + writer.failure);
}

void SqliteStore::BeginRead() {
    Script("BEGIN DEFERRED");
}

void SqliteStore::Commit() {
    if (!m_IsWriting) {
        Script("COMMIT");
        return;
    }
    sqlite3* connection = m_Writer->connection.get();
    Check(m_Writer->Run("RELEASE each_call"), connection);
    m_WriterChanges += sqlite3_total_changes64(connection) - m_WriterChangesAtTurn;
    EndTurn(sqlite3_get_autocommit(connection) == 0, true);
}

void SqliteStore::Rollback() noexcept {
    if (!m_IsWriting) {
        if (sqlite3_get_autocommit(m_Connection.get()) == 0)
            sqlite3_exec(m_Connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        return;
    }
    sqlite3* connection = m_Writer->connection.get();
    // Only this call's changes are undone, unless a failure undid the whole batch already.
    if (sqlite3_get_autocommit(connection) == 0) {
        m_Writer->Run("ROLLBACK TO each_call");
        m_Writer->Run("RELEASE each_call");
    }
    try {
        EndTurn(sqlite3_get_autocommit(connection) == 0, false);
    } catch (...) { // NOLINT(bugprone-empty-catch): nothing of this call was to be kept.
    }
}

} // namespace ff::server
