// Where the backend keeps its state: one connection to a store, SQLite or PostgreSQL.
//
// Statements are literals and values are always bound, never spliced in. They are written in the part of SQL that
// both stores speak, with `?` for each value; a store that numbers its values rewrites them.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace ff::server {

/// The store can't be opened, is damaged, locked or unreachable, or its disk is full.
class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The transaction met another one head-on and was undone whole: run the request again from its start.
class StoreConflict : public StoreError {
public:
    using StoreError::StoreError;
};

/// The disk that holds the store has no room left for a change, or none that may be taken.
class StoreFull : public StoreError {
public:
    using StoreError::StoreError;
};

/// The store is no database, or fails its own check: waiting won't mend it.
class DamagedStore : public StoreError {
public:
    using StoreError::StoreError;
};

/// Where the two kinds of store speak differently, which only the migrations need to know.
enum class EDialect { Sqlite, Postgres };

/// What a transaction may do. A read takes no write lock, so reads never wait for each other nor hold up a change.
enum class EAccess { Change, Read };

class Store;

/// What one transaction keeps beside the store: values that it read once, and changes gathered to be written in one
/// statement. It goes with the transaction, whether that commits or not.
class TransactionState {
public:
    virtual ~TransactionState() = default;
    /// Writes what was gathered, before any other statement runs and before the commit.
    virtual void Flush(Store& store) = 0;
    /// `sql`, which somebody else ran, may have changed what is kept.
    virtual void Saw(std::string_view sql) = 0;
};

class Row {
public:
    explicit Row(std::vector<std::string> columns) : m_Columns(std::move(columns)) {}

    /// NULL reads as the empty text, and what is no number as 0.
    const std::string& Text(std::size_t column) const { return m_Columns.at(column); }
    std::int64_t Int64(std::size_t column) const;
    /// Saturates.
    int Int(std::size_t column) const;

    bool operator==(const Row&) const = default;

private:
    std::vector<std::string> m_Columns;
};

/// Every operation throws StoreError on failure.
class Store {
public:
    using Value = std::variant<std::int64_t, std::string_view>;
    using Values = std::initializer_list<Value>;

    virtual ~Store() = default;

    /// Several statements that take no values.
    void Script(const char* sql);
    /// Returns the number of rows changed.
    int Execute(const char* sql, Values values = {});
    std::vector<Row> Query(const char* sql, Values values = {});
    std::optional<Row> First(const char* sql, Values values = {});
    /// The first column of every row.
    std::vector<std::string> Column(const char* sql, Values values = {});
    /// As Query, with as many values as the statement has `?`, which the caller counts at run time.
    std::vector<Row> QueryList(const char* sql, std::span<const Value> values);
    /// As Execute, with as many values as the statement has `?`.
    int ExecuteList(const char* sql, std::span<const Value> values);
    /// As Execute, for a change whose count of rows nobody waits for. Inside a transaction the store may send it with
    /// the next statement that is answered, or with the commit, and then its failure fails that one.
    void ExecuteLater(const char* sql, Values values = {});
    /// As ExecuteLater, with as many values as the statement has `?`.
    void ExecuteListLater(const char* sql, std::span<const Value> values);
    /// What looks at the rows of a query sent later, and throws if the transaction is not to go on.
    using RowCheck = std::function<void(const std::vector<Row>&)>;
    /// As Query, for rows that only `check` looks at. Inside a transaction the store may send it with the next
    /// statement that is answered, and calls `check` before that one returns, or before the commit at the latest; what
    /// it throws fails that statement.
    void QueryLater(const char* sql, Values values, RowCheck check);
    /// As QueryLater, with as many values as the statement has `?`.
    void QueryListLater(const char* sql, std::span<const Value> values, RowCheck check);
    /// If a query sent later waits, sends it and what waits with it, so that its check has had its say.
    virtual void SettleChecks() {}

    /// Seconds since 1970, UTC, by the store's own clock: one clock for every process that shares the store, whatever
    /// their machines' clocks say. PostgreSQL's stands at the start of the transaction.
    std::int64_t ClockSeconds();

    /// Rows changed since the connection was opened, the changes that the transaction has gathered too.
    std::int64_t TotalChanges();
    /// Free on the disk that holds the store, for anybody who isn't root. A store on another machine has no limit.
    virtual std::uintmax_t FreeBytes() const = 0;
    virtual EDialect Dialect() const = 0;

    /// Inside a transaction: true if this connection may do `job` now, and no other may until the transaction ends.
    /// False if another is at it, which will do it for everybody.
    virtual bool TryExclusive(std::string_view job) = 0;
    /// Inside a change: waits until no other transaction holds `key`, and holds it until this one ends. Whatever
    /// another transaction that held it had done is seen from the next statement on. Shared holders don't wait for
    /// each other, only for one that holds it alone. A key that the transaction holds already is not asked for again.
    /// SQLite's write lock holds everything already.
    virtual void Hold(std::string_view /*key*/, bool /*shared*/ = false) {}
    /// As First, and inside a change holds, as Hold does, the key that is `prefix` and the row's first column, whose
    /// name is `column`. A store that can holds it in the same statement, and what other transactions that held it had
    /// done is seen from the next statement on.
    /// The first `naming` values name the row; the others only say whether it is still to be found, as a time does.
    /// Inside a transaction a store may answer at once with the row that the same naming found the last time, and
    /// send the statement with the next one that is answered, or with the commit: if the row then differs, the
    /// transaction is undone with StoreConflict, and the next try asks afresh.
    virtual std::optional<Row> FirstHolding(const char* sql, std::span<const Value> values, std::size_t naming,
                                            std::string_view prefix, std::string_view column);

    /// As First, for a row that seldom changes, such as a count of what the upkeep did. Inside a transaction a store
    /// may answer at once with the row that the same statement and values found the last time, and send the statement
    /// with the next one that is answered, or with the commit: if the row then differs, the transaction is undone with
    /// StoreConflict, and the next try asks afresh.
    virtual std::optional<Row> FirstRemembered(const char* sql, std::span<const Value> values);

    bool IsInTransaction() const { return m_IsInTransaction; }
    /// Inside a transaction that may change the store.
    bool IsChanging() const { return m_IsInTransaction && m_IsChanging; }
    /// The transaction's own state, if it keeps one of that kind, made on first use. Outside a transaction, nothing.
    template <class State>
    State* Kept() {
        if (!m_IsInTransaction)
            return nullptr;
        if (auto* state = dynamic_cast<State*>(m_Kept.get()))
            return state;
        FlushKept();
        m_Kept = std::make_unique<State>();
        return static_cast<State*>(m_Kept.get());
    }
    /// Writes what the transaction gathered.
    void FlushKept();
    /// A read of the transaction's state for itself: it writes nothing that the state gathered first, and the state
    /// isn't told of it.
    std::vector<Row> QueryFor(TransactionState& state, const char* sql, std::span<const Value> values);

protected:
    virtual void RunScript(const char* sql) = 0;
    virtual int RunExecute(const char* sql, std::span<const Value> values) = 0;
    virtual std::vector<Row> RunQuery(const char* sql, std::span<const Value> values) = 0;
    virtual std::int64_t ChangesSoFar() const = 0;
    virtual void RunLater(const char* sql, std::span<const Value> values) { RunExecute(sql, values); }
    virtual void RunQueryLater(const char* sql, std::span<const Value> values, RowCheck check) {
        check(RunQuery(sql, values));
    }
    /// Waits until whatever was sent to be done later is done.
    virtual void Settle() {}

    friend class Transaction;
    /// A change. SQLite's takes the write lock at once, so that two requests never deadlock half-way; PostgreSQL's
    /// holds what it says it holds (Hold) and the rows that it changes.
    virtual void Begin() = 0;
    virtual void Commit() = 0;
    /// Undoes an open transaction, if any. Never throws.
    virtual void Rollback() noexcept = 0;
    /// Sees the store as it was at one moment, changes nothing, and holds up no change of another.
    virtual void BeginRead() { Begin(); }

private:
    /// Writes what was gathered before `sql` runs, and tells the state once it has.
    template <class Run>
    auto Around(const char* sql, Run run);
    void Open(EAccess access);
    void Close() noexcept;

    std::unique_ptr<TransactionState> m_Kept;
    bool m_IsInTransaction = false;
    bool m_IsChanging = false;
    bool m_IsFlushing = false;
};

/// Holds the write lock while it lives, or for a read a snapshot, and undoes everything unless committed.
/// A transaction that throws StoreConflict, at any statement or at its commit, may be run again: see RunTransaction.
class Transaction {
public:
    explicit Transaction(Store& store);
    Transaction(Store& store, EAccess access);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void Commit();

private:
    Store& m_Store;
    bool m_IsOpen = true;
};

/// Runs `work` in a transaction and commits it. Work that met another transaction head-on is undone and run again from
/// its start, a few times at most, so `work` must change nothing outside the store that it doesn't set afresh.
void RunTransaction(Store& store, const std::function<void()>& work);
void RunTransaction(Store& store, EAccess access, const std::function<void()>& work);

} // namespace ff::server
