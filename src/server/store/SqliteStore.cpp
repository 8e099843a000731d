#include "server/store/SqliteStore.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <map>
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

using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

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

/// One turn for each file, by its full path, shared by every connection of the process that opens it.
std::shared_ptr<std::timed_mutex> WriterOf(const std::filesystem::path& file) {
    static std::mutex guard;
    static std::map<std::string, std::weak_ptr<std::timed_mutex>> writers;
    std::error_code error;
    std::filesystem::path full = std::filesystem::weakly_canonical(file, error);
    if (error)
        full = std::filesystem::absolute(file);
    const std::scoped_lock lock(guard);
    std::weak_ptr<std::timed_mutex>& kept = writers[full.string()];
    std::shared_ptr<std::timed_mutex> writer = kept.lock();
    if (!writer) {
        writer = std::make_shared<std::timed_mutex>();
        kept = writer;
    }
    return writer;
}

} // namespace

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

void SqliteStore::RunScript(const char* sql) {
    Check(sqlite3_exec(m_Connection.get(), sql, nullptr, nullptr, nullptr));
}

int SqliteStore::RunExecute(const char* sql, std::span<const Value> values) {
    RunQuery(sql, values);
    return sqlite3_changes(m_Connection.get());
}

std::vector<Row> SqliteStore::RunQuery(const char* sql, std::span<const Value> values) {
    sqlite3_stmt* prepared = nullptr;
    Check(sqlite3_prepare_v2(m_Connection.get(), sql, -1, &prepared, nullptr));
    const Statement statement(prepared, sqlite3_finalize);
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
    return sqlite3_total_changes64(m_Connection.get());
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
    if (status == SQLITE_OK || status == SQLITE_DONE)
        return;
    const int primary = status & kPrimaryCode;
    if (primary == SQLITE_BUSY)
        throw StoreConflict(sqlite3_errmsg(m_Connection.get())); // Another connection held the lock for too long.
    if (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB)
        throw DamagedStore(sqlite3_errmsg(m_Connection.get()));
    if (primary == SQLITE_FULL)
        throw StoreFull(sqlite3_errmsg(m_Connection.get()));
    throw StoreError(sqlite3_errmsg(m_Connection.get()));
}

void SqliteStore::Begin() {
    if (!m_Writer->try_lock_for(m_LockWait))
        throw StoreConflict("The store is locked: another change of it took too long");
    m_IsWriting = true;
    try {
        Script("BEGIN IMMEDIATE");
    } catch (...) {
        LetWriterGo();
        throw;
    }
}

void SqliteStore::LetWriterGo() noexcept {
    if (m_IsWriting) {
        m_IsWriting = false;
        m_Writer->unlock();
    }
}

void SqliteStore::BeginRead() {
    Script("BEGIN DEFERRED");
}

void SqliteStore::Commit() {
    Script("COMMIT");
    LetWriterGo();
}

void SqliteStore::Rollback() noexcept {
    if (sqlite3_get_autocommit(m_Connection.get()) == 0)
        sqlite3_exec(m_Connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    LetWriterGo();
}

} // namespace ff::server
