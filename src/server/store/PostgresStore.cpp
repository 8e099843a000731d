#include "server/store/PostgresStore.h"

#include "server/store/StoreAddress.h"

#include <fmt/format.h>
#include <libpq-fe.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <limits>
#include <mutex>
#include <utility>
#include <vector>

namespace ff::server {
namespace {

// The types of the values, as the server's catalogue numbers them. Both are sent as text.
constexpr Oid kInt8 = 20;
constexpr Oid kText = 25;

// Serialization failure and deadlock: the server undid this transaction so that another could go on. And a key that
// another transaction added after this one had looked for it, or a row that another removed after this one had read it
// (an account erased meanwhile): run again, it sees them.
constexpr std::string_view kConflicts[] = {"40001", "40P01", "23505", "23503"};

/// Each statement sees what was committed before it began. What two transactions must not do side by side, they hold
/// a key for (Hold), or a row, or a unique key decides.
constexpr const char* kBegin = "BEGIN ISOLATION LEVEL READ COMMITTED";
constexpr const char* kBeginRead = "BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY";
constexpr const char* kKeepPlans = "SET plan_cache_mode = force_generic_plan";

/// What FirstHolding found the last time, by the store, the statement and the values that name the row, for every
/// connection of the process, as a player's calls come on any of them. It forgets them all once it holds many.
class FoundRows {
public:
    std::optional<Row> Find(const std::string& named) const {
        const std::scoped_lock lock(m_Mutex);
        const auto found = m_Rows.find(named);
        return found == m_Rows.end() ? std::nullopt : std::optional(found->second);
    }
    void Keep(std::string named, Row row) {
        const std::scoped_lock lock(m_Mutex);
        if (m_Rows.size() >= kMostRows)
            m_Rows.clear();
        m_Rows.insert_or_assign(std::move(named), std::move(row));
    }
    void Forget(const std::string& named) {
        const std::scoped_lock lock(m_Mutex);
        m_Rows.erase(named);
    }

private:
    static constexpr std::size_t kMostRows = 16384;
    mutable std::mutex m_Mutex;
    std::unordered_map<std::string, Row> m_Rows;
};

FoundRows& Found() {
    static FoundRows rows;
    return rows;
}

std::string Trimmed(const char* message) {
    std::string text = message == nullptr ? "" : message;
    while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
        text.pop_back();
    return text;
}

/// The length of `rest` up to the end of `closing`, searched for from `from`, or all of it if nothing closes it.
std::size_t Through(std::string_view rest, std::string_view closing, std::size_t from) {
    const std::size_t found = rest.find(closing, from);
    return found == std::string_view::npos ? rest.size() : found + closing.size();
}

/// Numbers each `?` that stands for a value as $1, $2 and on, and leaves alone those in quoted text, quoted names and
/// comments. The statements use no other kind of quoting.
std::string NumberValues(std::string_view sql, std::size_t& count) {
    std::string numbered;
    numbered.reserve(sql.size() + 16);
    for (std::size_t at = 0; at < sql.size();) {
        const std::string_view rest = sql.substr(at);
        std::size_t length = 1;
        if (rest[0] == '\'' || rest[0] == '"') {
            length = Through(rest, rest.substr(0, 1), 1); // A doubled quote closes the text and opens it again.
        } else if (rest.starts_with("--")) {
            length = Through(rest, "\n", 2);
        } else if (rest.starts_with("/*")) {
            length = Through(rest, "*/", 2);
        } else if (rest[0] == '?') {
            numbered += '$' + std::to_string(++count);
            ++at;
            continue;
        }
        numbered += rest.substr(0, length);
        at += length;
    }
    return numbered;
}

/// The same job gets the same lock in every process. FNV-1a, 64 bits.
std::int64_t LockKey(std::string_view job) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (const unsigned char character : job) {
        hash ^= character;
        hash *= 1099511628211ULL;
    }
    return static_cast<std::int64_t>(hash);
}

/// The message with the passwords that the connection may use replaced, should libpq ever repeat one: the log and
/// the operator's screen are no place for them.
std::string Hidden(const std::string& connection, std::string message) {
    std::vector<std::string> secrets;
    if (const char* password = std::getenv("PGPASSWORD"))
        secrets.emplace_back(password);
    if (PQconninfoOption* options = PQconninfoParse(connection.c_str(), nullptr)) {
        for (const PQconninfoOption* option = options; option->keyword != nullptr; ++option)
            if (option->val != nullptr && std::string_view(option->keyword) == "password")
                secrets.emplace_back(option->val);
        PQconninfoFree(options);
    }
    if (const std::size_t at = message.find(connection); !connection.empty() && at != std::string::npos)
        message.replace(at, connection.size(), WithoutPassword(connection));
    for (const std::string& secret : secrets) {
        if (secret.empty())
            continue;
        for (std::size_t at = message.find(secret); at != std::string::npos; at = message.find(secret, at + 3))
            message.replace(at, secret.size(), "***");
    }
    return message;
}

std::vector<Row> RowsOf(pg_result* result) {
    std::vector<Row> rows;
    const int columns = PQnfields(result);
    for (int row = 0; row < PQntuples(result); ++row) {
        std::vector<std::string> texts(static_cast<std::size_t>(columns));
        for (int column = 0; column < columns; ++column) {
            if (PQgetisnull(result, row, column) == 0)
                texts[static_cast<std::size_t>(column)].assign(PQgetvalue(result, row, column),
                                                               PQgetlength(result, row, column));
        }
        rows.emplace_back(std::move(texts));
    }
    return rows;
}

/// A value as the server is sent it: both kinds go as text.
std::string TextOf(const Store::Value& value) {
    if (const auto* number = std::get_if<std::int64_t>(&value))
        return std::to_string(*number);
    return std::string(std::get<std::string_view>(value));
}

int ChangesOf(pg_result* result) {
    // A query's row count is no change.
    if (std::string_view(PQcmdStatus(result)).starts_with("SELECT"))
        return 0;
    const std::string_view text = PQcmdTuples(result);
    int changes = 0;
    std::from_chars(text.data(), text.data() + text.size(), changes);
    return changes;
}

} // namespace

PostgresStore::PostgresStore(std::string connection)
    : m_Connection(std::move(connection)), m_Handle(nullptr, PQfinish) {
    Connection();
}

pg_conn* PostgresStore::Connection() {
    ReadOwedCommit();
    if (m_Handle && PQstatus(m_Handle.get()) == CONNECTION_OK)
        return m_Handle.get();
    // Whatever the transaction had done is gone with the connection, and the rest of it must not go on without it.
    if (m_Transaction == ETransaction::Open)
        throw StoreError("The connection to the store was lost during the transaction");
    m_Statements.clear();
    m_Handle.reset(PQconnectdb(m_Connection.c_str()));
    if (!m_Handle || PQstatus(m_Handle.get()) != CONNECTION_OK) {
        const std::string reason = m_Handle ? Trimmed(PQerrorMessage(m_Handle.get())) : "out of memory";
        m_Handle.reset();
        throw StoreError(Hidden(m_Connection, "Can't connect to the store: " + reason));
    }
    // Notices, such as a table that is there already, are no failures, and the server's log has them.
    PQsetNoticeProcessor(
        m_Handle.get(), [](void*, const char*) {}, nullptr);
    if (m_KeepsPlans)
        Check(Result(PQexec(m_Handle.get(), kKeepPlans), PQclear));
    return m_Handle.get();
}

void PostgresStore::KeepPlans() {
    m_KeepsPlans = true;
    if (m_Transaction == ETransaction::None && m_Handle && PQstatus(m_Handle.get()) == CONNECTION_OK) {
        ReadOwedCommit();
        Check(Result(PQexec(m_Handle.get(), kKeepPlans), PQclear));
    }
}

PostgresStore::Result PostgresStore::Check(Result result) const {
    const ExecStatusType status = result ? PQresultStatus(result.get()) : PGRES_FATAL_ERROR;
    if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK)
        return result;
    std::string message = result ? Trimmed(PQresultErrorMessage(result.get())) : "";
    if (message.empty() && m_Handle)
        message = Trimmed(PQerrorMessage(m_Handle.get()));
    const char* state = result ? PQresultErrorField(result.get(), PG_DIAG_SQLSTATE) : nullptr;
    message = Hidden(m_Connection, message);
    if (state != nullptr && std::ranges::count(kConflicts, std::string_view(state)) > 0)
        throw StoreConflict(message);
    throw StoreError(message.empty() ? "The store failed without saying why" : message);
}

PostgresStore::Outgoing PostgresStore::Statement(const char* sql, std::span<const Value> values) const {
    Outgoing outgoing;
    for (const Value& value : values) {
        outgoing.key += std::holds_alternative<std::int64_t>(value) ? 'i' : 't';
        outgoing.texts.push_back(TextOf(value));
    }
    outgoing.key += ':';
    outgoing.key += sql;
    if (!m_Statements.contains(outgoing.key)) {
        std::size_t count = 0;
        NumberValues(sql, count);
        if (count != values.size())
            throw StoreError(
                fmt::format("The statement takes {} values and was given {}: {}", count, values.size(), sql));
    }
    return outgoing;
}

bool PostgresStore::Send(pg_conn* connection, const std::vector<Outgoing>& batch, std::vector<Answer>& answers) {
    if (PQenterPipelineMode(connection) != 1)
        throw StoreError(Hidden(m_Connection, Trimmed(PQerrorMessage(connection))));
    for (const Outgoing& outgoing : batch) {
        // A command is prepared too, the first time, so that the server doesn't parse each BEGIN and COMMIT afresh.
        auto found = m_Statements.find(outgoing.key);
        if (found == m_Statements.end()) {
            const std::size_t colon = outgoing.isCommand ? 0 : outgoing.key.find(':');
            std::size_t count = 0;
            const std::string numbered = outgoing.isCommand
                                             ? outgoing.key
                                             : NumberValues(std::string_view(outgoing.key).substr(colon + 1), count);
            std::vector<Oid> types;
            for (std::size_t index = 0; index < colon; ++index)
                types.push_back(outgoing.key[index] == 'i' ? kInt8 : kText);
            // Names aren't given twice, so none stands for a statement that failed to be prepared.
            found = m_Statements.emplace(outgoing.key, "ff" + std::to_string(m_NextName++)).first;
            answers.push_back({&outgoing, true});
            if (PQsendPrepare(connection, found->second.c_str(), numbered.c_str(), static_cast<int>(types.size()),
                              types.data()) != 1)
                return false;
        }
        std::vector<const char*> pointers;
        pointers.reserve(outgoing.texts.size());
        for (const std::string& text : outgoing.texts)
            pointers.push_back(text.c_str());
        answers.push_back({&outgoing});
        if (PQsendQueryPrepared(connection, found->second.c_str(), static_cast<int>(pointers.size()), pointers.data(),
                                nullptr, nullptr, 0) != 1)
            return false;
    }
    return PQpipelineSync(connection) == 1;
}

void PostgresStore::ReadOwedCommit() noexcept {
    if (!std::exchange(m_IsCommitOwed, false) || !m_Handle)
        return;
    pg_conn* connection = m_Handle.get();
    // The transaction changed nothing, so whether its COMMIT went through matters to nobody: only the connection's
    // place in the conversation does.
    bool isLost = false;
    if (PGresult* result = PQgetResult(connection)) {
        PQclear(result);
        while (PGresult* more = PQgetResult(connection))
            PQclear(more);
        PGresult* sync = PQgetResult(connection);
        isLost = sync == nullptr || PQresultStatus(sync) != PGRES_PIPELINE_SYNC || PQexitPipelineMode(connection) != 1;
        PQclear(sync);
    } else {
        isLost = true;
    }
    if (isLost)
        m_Handle.reset();
}

PostgresStore::Result PostgresStore::Exchange(const std::vector<Outgoing>& batch) {
    pg_conn* connection = Connection();
    std::vector<Answer> answers;
    bool isSent = Send(connection, batch, answers);

    // Every answer is read, up to the sync, so that the connection is left ready for the next.
    Result last(nullptr, PQclear), failure(nullptr, PQclear);
    std::vector<std::pair<const RowCheck*, std::vector<Row>>> checked;
    std::int64_t changes = 0;
    bool isLost = !isSent;
    for (const Answer& answer : answers) {
        Result result(isLost ? nullptr : PQgetResult(connection), PQclear);
        if (!result) {
            isLost = true;
        } else {
            while (PGresult* more = PQgetResult(connection))
                PQclear(more);
        }
        const ExecStatusType status = result ? PQresultStatus(result.get()) : PGRES_FATAL_ERROR;
        const bool isDone = status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
        if (answer.isPrepare) {
            if (!isDone)
                m_Statements.erase(answer.outgoing->key);
        } else if (isDone) {
            changes += ChangesOf(result.get());
            if (answer.outgoing->check)
                checked.emplace_back(&answer.outgoing->check, RowsOf(result.get()));
        }
        if (!isDone && status != PGRES_PIPELINE_ABORTED && !failure && result)
            failure = std::move(result);
        else if (isDone && answer.outgoing == &batch.back())
            last = std::move(result);
    }
    if (!isLost) {
        const Result sync(PQgetResult(connection), PQclear);
        isLost = !sync || PQresultStatus(sync.get()) != PGRES_PIPELINE_SYNC || PQexitPipelineMode(connection) != 1;
    }
    if (isLost) {
        const std::string reason = Trimmed(PQerrorMessage(connection));
        // A connection that lost its place in the conversation is of no more use.
        if (PQstatus(connection) == CONNECTION_OK)
            m_Handle.reset();
        if (failure)
            Check(std::move(failure));
        throw StoreError(Hidden(m_Connection, reason.empty() ? "The store stopped answering" : reason));
    }
    if (failure || !last)
        Check(std::move(failure));
    // The connection is ready for the next: what a check throws fails only the transaction, and what the batch
    // changed is counted only once the checks let it stand.
    for (const auto& [check, rows] : checked)
        (*check)(rows);
    m_TotalChanges += changes;
    return last;
}

PostgresStore::Result PostgresStore::SendWaiting() {
    const std::vector<Outgoing> batch = std::exchange(m_Waiting, {});
    if (m_Transaction != ETransaction::Waiting)
        return Exchange(batch);
    // The transaction's first round trip carries its BEGIN: a connection that the server dropped while it lay idle is
    // found out only now, before anything was done on it, and the same goes again on a new one. The COMMIT never goes
    // with it (see Commit), as a commit whose answer was lost on the way back must not be made twice.
    for (int attempt = 1;; ++attempt) {
        try {
            Result result = Exchange(batch);
            m_Transaction = ETransaction::Open;
            return result;
        } catch (const StoreError&) {
            const bool isLost = !m_Handle || PQstatus(m_Handle.get()) != CONNECTION_OK;
            if (!isLost || attempt == 2) {
                m_Transaction = ETransaction::Open;
                throw;
            }
        }
    }
}

PostgresStore::Result PostgresStore::Run(const char* sql, std::span<const Value> values) {
    m_Waiting.push_back(Statement(sql, values));
    return SendWaiting();
}

void PostgresStore::RunLater(const char* sql, std::span<const Value> values) {
    // Outside a transaction it would share the next statement's, or be lost if none came.
    if (m_Transaction == ETransaction::None)
        Run(sql, values);
    else
        m_Waiting.push_back(Statement(sql, values));
}

void PostgresStore::RunQueryLater(const char* sql, std::span<const Value> values, RowCheck check) {
    if (m_Transaction == ETransaction::None) {
        check(RowsOf(Run(sql, values).get()));
        return;
    }
    m_Waiting.push_back(Statement(sql, values));
    m_Waiting.back().check = std::move(check);
}

void PostgresStore::SettleChecks() {
    if (std::ranges::any_of(m_Waiting, [](const Outgoing& outgoing) { return static_cast<bool>(outgoing.check); }))
        SendWaiting();
}

void PostgresStore::Settle() {
    if (std::ranges::any_of(m_Waiting, [](const Outgoing& outgoing) { return !outgoing.isCommand; }))
        SendWaiting();
}

void PostgresStore::RunScript(const char* sql) {
    // A script may hold several statements, which a pipeline doesn't take.
    if (!m_Waiting.empty())
        SendWaiting();
    m_IsCommitAwaited = true;
    Check(Result(PQexec(Connection(), sql), PQclear));
}

int PostgresStore::RunExecute(const char* sql, std::span<const Value> values) {
    return ChangesOf(Run(sql, values).get());
}

std::vector<Row> PostgresStore::RunQuery(const char* sql, std::span<const Value> values) {
    return RowsOf(Run(sql, values).get());
}

std::uintmax_t PostgresStore::FreeBytes() const {
    return std::numeric_limits<std::uintmax_t>::max();
}

bool PostgresStore::TryExclusive(std::string_view job) {
    // The database's locks are shared by its schemas, and each schema may hold a store of its own.
    m_IsCommitAwaited = true;
    const auto row =
        First("SELECT pg_try_advisory_xact_lock(? # hashtextextended(current_schema(), 0))", {LockKey(job)});
    return row && row->Text(0) == "t";
}

void PostgresStore::Hold(std::string_view key, bool shared) {
    if (m_Held.contains(key))
        return;
    if (!shared)
        m_Held.emplace(key);
    // Schemas share the database's locks, as in TryExclusive. The lock goes with the next statement, which the server
    // runs once it holds it, and which sees what the last holder committed.
    ExecuteLater(
        shared ? "SELECT pg_advisory_xact_lock_shared(hashtextextended(?, 0) # hashtextextended(current_schema(), 0))"
               : "SELECT pg_advisory_xact_lock(hashtextextended(?, 0) # hashtextextended(current_schema(), 0))",
        {key});
}

std::optional<Row> PostgresStore::FirstHolding(const char* sql, std::span<const Value> values, std::size_t naming,
                                               std::string_view prefix, std::string_view column) {
    // The lock is taken for the row that the statement returns, once it has found it: the statement itself saw the
    // store as it was before, and the next one sees what the last holder committed.
    const bool isChanging = IsChanging();
    const std::string holding =
        isChanging ? fmt::format("SELECT held.*, pg_advisory_xact_lock(hashtextextended(? || held.{}, 0) # "
                                 "hashtextextended(current_schema(), 0)) "
                                 "FROM ({}) AS held",
                                 column, sql)
                   : std::string();
    const char* statement = isChanging ? holding.c_str() : sql;
    std::vector<Value> all;
    if (isChanging)
        all.emplace_back(prefix);
    all.insert(all.end(), values.begin(), values.end());

    // Each statement is a literal of its own, so its address names it.
    std::string named = fmt::format("{}\n{}\n{}", m_Connection, static_cast<const void*>(sql), isChanging);
    for (const Value& value : values.first(std::min(naming, values.size())))
        (named += '\0') += TextOf(value);
    // What the same naming found the last time is answered at once, and the statement goes with the next one that is
    // answered, which runs only once the key is held: the call waits for one round trip less.
    return Remembered(named, statement, all, [&](const Row& row) {
        if (isChanging)
            m_Held.emplace(std::string(prefix) + row.Text(0));
    });
}

std::optional<Row> PostgresStore::FirstRemembered(const char* sql, std::span<const Value> values) {
    std::string named = fmt::format("{}\n{}", m_Connection, static_cast<const void*>(sql));
    for (const Value& value : values)
        (named += '\0') += TextOf(value);
    return Remembered(named, sql, values, [](const Row&) {});
}

std::optional<Row> PostgresStore::Remembered(const std::string& named, const char* statement,
                                             std::span<const Value> values,
                                             const std::function<void(const Row&)>& held) {
    if (std::optional<Row> expected = IsInTransaction() ? Found().Find(named) : std::nullopt) {
        QueryListLater(statement, values, [named, row = *expected](const std::vector<Row>& rows) {
            if (rows.size() != 1 || rows.front() != row) {
                Found().Forget(named);
                throw StoreConflict("What the statement found has changed since the last time");
            }
        });
        held(*expected);
        return expected;
    }
    std::vector<Row> rows = QueryList(statement, values);
    if (rows.empty()) {
        Found().Forget(named);
        return std::nullopt;
    }
    held(rows.front());
    Found().Keep(named, rows.front());
    return std::move(rows.front());
}

void PostgresStore::Begin() {
    BeginWith(kBegin);
}

void PostgresStore::BeginRead() {
    BeginWith(kBeginRead);
}

void PostgresStore::BeginWith(const char* begin) {
    m_Waiting.clear();
    m_Waiting.push_back({begin, {}, true});
    m_Transaction = ETransaction::Waiting;
    m_ChangesAtBegin = m_TotalChanges;
    m_Held.clear();
    m_IsCommitAwaited = false;
}

void PostgresStore::Commit() {
    if (m_Transaction == ETransaction::Waiting && m_Waiting.size() == 1) {
        // Nothing was asked of the store.
        m_Waiting.clear();
        m_Transaction = ETransaction::None;
        return;
    }
    // A query's check has its say before the commit.
    SettleChecks();
    if (m_Transaction == ETransaction::Waiting)
        SendWaiting();
    if (PQtransactionStatus(Connection()) == PQTRANS_INERROR)
        throw StoreError("A statement of the transaction failed, so none of it was kept");
    m_Waiting.push_back({"COMMIT", {}, true});
    // What changed no row has nothing to lose, so nobody waits for its COMMIT: the server ends the transaction as soon
    // as it reads it all the same, and a key that it held is taken by the next in line a moment later. A script's
    // changes aren't counted, and a job that it took must be free for the next caller, so those wait.
    if (m_Waiting.size() == 1 && m_TotalChanges == m_ChangesAtBegin && !m_IsCommitAwaited) {
        std::vector<Answer> answers;
        const bool isSent = Send(Connection(), m_Waiting, answers);
        m_Waiting.clear();
        m_Transaction = ETransaction::None;
        if (!isSent)
            m_Handle.reset();
        m_IsCommitOwed = isSent;
        return;
    }
    const Result result = SendWaiting();
    // A transaction that had failed ends with a ROLLBACK instead.
    if (std::string_view(PQcmdStatus(result.get())) != "COMMIT")
        throw StoreError("A statement of the transaction failed, so none of it was kept");
    m_Transaction = ETransaction::None;
}

void PostgresStore::Rollback() noexcept {
    m_Transaction = ETransaction::None;
    m_Waiting.clear();
    ReadOwedCommit();
    if (!m_Handle)
        return;
    const PGTransactionStatusType status = PQtransactionStatus(m_Handle.get());
    if (status == PQTRANS_INTRANS || status == PQTRANS_INERROR)
        PQclear(PQexec(m_Handle.get(), "ROLLBACK"));
}

} // namespace ff::server
