#include "server/store/Store.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <random>
#include <thread>

namespace ff::server {
namespace {

/// Each pause is longer than the one before, and drawn at random about that length, so that the transactions which
/// collided fall out of step. PostgreSQL's serializable transactions watch pages of an index rather than rows, so
/// under a heavy mix the calls of different players collide too: a ranking's points, which write the score and the
/// player's allowance, failed now and then after 8 tries, and 12 see them through.
constexpr int kAttempts = 12;
constexpr std::chrono::microseconds kFirstPause{1000};

std::chrono::microseconds PauseBefore(int attempt) {
    thread_local std::minstd_rand random{std::random_device()()};
    const auto middle = kFirstPause * attempt * attempt;
    return std::uniform_int_distribution<std::chrono::microseconds::rep>(middle.count() / 2,
                                                                         middle.count() * 3 / 2)(random) *
           std::chrono::microseconds{1};
}

} // namespace

std::int64_t Row::Int64(std::size_t column) const {
    const std::string& text = Text(column);
    std::int64_t value = 0;
    // "1e308" is no 1, nor is "12 gems" 12.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

int Row::Int(std::size_t column) const {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(Int64(column), Limits::min(), Limits::max()));
}

std::optional<Row> Store::First(const char* sql, Values values) {
    std::vector<Row> rows = Query(sql, values);
    return rows.empty() ? std::nullopt : std::optional(std::move(rows.front()));
}

std::int64_t Store::ClockSeconds() {
    const char* sql = Dialect() == EDialect::Sqlite ? "SELECT CAST(strftime('%s', 'now') AS INTEGER)"
                                                    : "SELECT CAST(floor(EXTRACT(EPOCH FROM now())) AS BIGINT)";
    return First(sql)->Int64(0);
}

std::vector<std::string> Store::Column(const char* sql, Values values) {
    std::vector<std::string> column;
    for (const Row& row : Query(sql, values))
        column.push_back(row.Text(0));
    return column;
}

Transaction::Transaction(Store& store) : m_Store(store) {
    m_Store.Begin();
}

Transaction::Transaction(Store& store, EAccess access) : m_Store(store) {
    if (access == EAccess::Read)
        m_Store.BeginRead();
    else
        m_Store.Begin();
}

Transaction::~Transaction() {
    if (m_IsOpen)
        m_Store.Rollback();
}

void Transaction::Commit() {
    m_Store.Commit();
    m_IsOpen = false;
}

void RunTransaction(Store& store, const std::function<void()>& work) {
    RunTransaction(store, EAccess::Change, work);
}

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
        std::this_thread::sleep_for(PauseBefore(attempt));
    }
}

} // namespace ff::server
