/*
 * Carries the public calls of a store to the Run functions that each kind of store overrides, and
 * runs transactions over them. Most statements pass through Around, which first flushes what the
 * transaction keeps in m_Kept and afterwards tells it which statement ran. A Transaction begins in
 * the database before it marks the store open, and flushes before it commits. RunTransaction
 * repeats the whole work when it meets a StoreConflict.
 */
#include "server/store/Store.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <random>
#include <thread>

namespace ff::server {
namespace {

/// Each pause is longer than the one before, and drawn at random about that length, so that the transactions which
/// collided fall out of step. Changes meet head-on only in a deadlock or at a unique key that both would add, and the
/// second try finds the key; the tries beyond are for a store under a load far past its own.
constexpr int kAttempts = 12;
// Eleven pauses lie between twelve attempts, with middles that add up to 506 ms, so a call sleeps
// for about half a second before it gives up.
constexpr std::chrono::microseconds kFirstPause{1000};

// The middle grows with the square of the attempt: after the first it is 1 ms, drawn from 0.5 to
// 1.5 ms, and after the third 9 ms, drawn from 4.5 to 13.5 ms.
std::chrono::microseconds PauseBefore(int attempt) {
#ifdef __EMSCRIPTEN__
    // The page runs on one thread, and its WebAssembly has no storage of a thread's own without shared memory.
    static std::minstd_rand random{std::random_device()()};
#else
    // Each thread seeds its own generator, so threads share no state here and need no lock.
    thread_local std::minstd_rand random{std::random_device()()};
#endif
    const auto middle = kFirstPause * attempt * attempt;
    return std::uniform_int_distribution<std::chrono::microseconds::rep>(middle.count() / 2,
                                                                         middle.count() * 3 / 2)(random) *
           std::chrono::microseconds{1};
}

} // namespace

// Gives 0 for text that is empty, isn't wholly a number or doesn't fit 64 bits, so a caller can't
// tell these from a stored 0.
std::int64_t Row::Int64(std::size_t column) const {
    const std::string& text = Text(column);
    std::int64_t value = 0;
    // "1e308" is no 1, nor is "12 gems" 12.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

int Row::Int(std::size_t column) const {
    using Limits = std::numeric_limits<int>;
    // 3000000000 becomes 2147483647 instead of wrapping round to a negative number.
    return static_cast<int>(std::clamp<std::int64_t>(Int64(column), Limits::min(), Limits::max()));
}

template <class Run>
auto Store::Around(const char* sql, Run run) {
    // The statements that Flush itself issues come through here too: they run directly, or they
    // would start another flush.
    if (m_IsFlushing || !m_Kept)
        return run();
    // If this throws, the statement doesn't run and Saw isn't told of it.
    FlushKept();
    // A destructor tells it, after the result is made, which works alike for a value, for void and
    // for an exception. Saw must not throw from there, as that would end the process.
    struct Tell {
        Store& store;
        const char* sql;
        // Told even when the statement failed: it may have done part of its work before.
        ~Tell() {
            if (store.m_Kept)
                store.m_Kept->Saw(sql);
        }
    } tell{*this, sql};
    return run();
}

void Store::FlushKept() {
    if (!m_Kept || m_IsFlushing)
        return;
    m_IsFlushing = true;
    try {
        m_Kept->Flush(*this);
    } catch (...) {
        // Left set, the flag would make later statements skip both the flush and Saw.
        m_IsFlushing = false;
        throw;
    }
    m_IsFlushing = false;
}

void Store::Script(const char* sql) {
    Around(sql, [&] { RunScript(sql); });
}

int Store::Execute(const char* sql, Values values) {
    return ExecuteList(sql, {values.begin(), values.size()});
}

int Store::ExecuteList(const char* sql, std::span<const Value> values) {
    return Around(sql, [&] { return RunExecute(sql, values); });
}

void Store::ExecuteLater(const char* sql, Values values) {
    ExecuteListLater(sql, {values.begin(), values.size()});
}

void Store::ExecuteListLater(const char* sql, std::span<const Value> values) {
    // The flush happens now even if the statement itself is put off, and Saw may hear of it before
    // it has reached the database.
    Around(sql, [&] { RunLater(sql, values); });
}

void Store::QueryLater(const char* sql, Values values, RowCheck check) {
    QueryListLater(sql, {values.begin(), values.size()}, std::move(check));
}

void Store::QueryListLater(const char* sql, std::span<const Value> values, RowCheck check) {
    // Moving the check is sound because Around calls the lambda at most once.
    Around(sql, [&] { RunQueryLater(sql, values, std::move(check)); });
}

std::vector<Row> Store::Query(const char* sql, Values values) {
    return QueryList(sql, {values.begin(), values.size()});
}

std::vector<Row> Store::QueryList(const char* sql, std::span<const Value> values) {
    return Around(sql, [&] { return RunQuery(sql, values); });
}

std::vector<Row> Store::QueryFor(TransactionState& /*state*/, const char* sql, std::span<const Value> values) {
    // Goes past Around, so it neither flushes m_Kept nor tells it of the statement.
    return RunQuery(sql, values);
}

std::int64_t Store::TotalChanges() {
    FlushKept();
    // Comes after the flush, whose own statements may be among those put off, and before the count
    // is read.
    Settle();
    return ChangesSoFar();
}

std::optional<Row> Store::First(const char* sql, Values values) {
    // Every matching row is fetched and all but the first dropped, so a statement that can match
    // many should carry its own limit.
    std::vector<Row> rows = Query(sql, values);
    return rows.empty() ? std::nullopt : std::optional(std::move(rows.front()));
}

std::optional<Row> Store::FirstHolding(const char* sql, std::span<const Value> values, std::size_t /*naming*/,
                                       std::string_view prefix, std::string_view /*column*/) {
    std::vector<Row> rows = QueryList(sql, values);
    if (rows.empty())
        return std::nullopt;
    // The key is known only from the row, so it is held after the read: prefix "p:" and a first
    // column of "42" hold "p:42". A read transaction holds nothing.
    if (IsChanging())
        Hold(std::string(prefix) + rows.front().Text(0));
    return std::move(rows.front());
}

std::optional<Row> Store::FirstRemembered(const char* sql, std::span<const Value> values) {
    std::vector<Row> rows = QueryList(sql, values);
    return rows.empty() ? std::nullopt : std::optional(std::move(rows.front()));
}

std::int64_t Store::ClockSeconds() {
    // PostgreSQL's now() stands still for a whole transaction. Its cast to BIGINT would round 10.6
    // up to 11, hence the floor.
    const char* sql = Dialect() == EDialect::Sqlite ? "SELECT CAST(strftime('%s', 'now') AS INTEGER)"
                                                    : "SELECT CAST(floor(EXTRACT(EPOCH FROM now())) AS BIGINT)";
    // A SELECT without a table gives exactly one row, so the optional is never empty.
    return First(sql)->Int64(0);
}

std::vector<std::string> Store::Column(const char* sql, Values values) {
    std::vector<std::string> column;
    for (const Row& row : Query(sql, values))
        column.push_back(row.Text(0));
    return column;
}

void Store::Open(EAccess access) {
    m_Kept.reset();
    m_IsInTransaction = true;
    m_IsChanging = access == EAccess::Change;
}

void Store::Close() noexcept {
    m_Kept.reset();
    m_IsInTransaction = false;
}

Transaction::Transaction(Store& store) : Transaction(store, EAccess::Change) {}

Transaction::Transaction(Store& store, EAccess access) : m_Store(store) {
    if (access == EAccess::Read)
        m_Store.BeginRead();
    else
        m_Store.Begin();
    // If beginning throws, the store isn't marked open, and no destructor runs to roll back.
    m_Store.Open(access);
}

Transaction::~Transaction() {
    if (m_IsOpen) {
        // Drops what was kept without flushing it, as it is to be undone anyway.
        m_Store.Close();
        m_Store.Rollback();
    }
}

void Transaction::Commit() {
    // Must come before Close, which discards m_Kept with whatever it hasn't flushed.
    m_Store.FlushKept();
    m_Store.Close();
    m_Store.Commit();
    // Reached only on success. If the flush or the commit throws, the destructor still calls
    // Rollback, which must therefore cope with a transaction that has already ended.
    m_IsOpen = false;
}

void RunTransaction(Store& store, const std::function<void()>& work) {
    RunTransaction(store, EAccess::Change, work);
}

// The work may run up to twelve times, so anything it changes outside the store must bear being
// repeated. Other exceptions pass through after the rollback.
void RunTransaction(Store& store, EAccess access, const std::function<void()>& work) {
    for (int attempt = 1;; ++attempt) {
        try {
            Transaction transaction(store, access);
            work();
            transaction.Commit();
            return;
        } catch (const StoreConflict&) {
            if (attempt == kAttempts)
                throw;
        }
        // The transaction was rolled back on leaving the try block, so nothing of it is held
        // during the pause.
        std::this_thread::sleep_for(PauseBefore(attempt));
    }
}

} // namespace ff::server
