// A store in a PostgreSQL database, which every server of one game shares.
//
// A change reads what was committed before each of its statements, and holds keys (Store::Hold), rows and unique
// keys against the changes of others; one that met another head-on, in a deadlock or at a unique key, is undone with
// StoreConflict, for its runner to start again. A read sees one snapshot. A connection that was lost fails what was
// being done, and the next use connects afresh.
//
// Each wait for the server costs a round trip, so what needs no answer of its own waits and goes with the next
// statement that does, in one pipeline: a transaction's BEGIN, the keys it holds, and the changes written before the
// commit, which go with the COMMIT. A transaction that changed nothing has nothing to lose, so its COMMIT isn't waited
// for: its answer is read before the connection's next statement. The row that FirstHolding found is expected again
// the next time, on any of the process's connections, and its statement goes with the next one, which checks it.
#pragma once

#include "server/store/Store.h"

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

struct pg_conn;
struct pg_result;

namespace ff::server {

class PostgresStore final : public Store {
public:
    /// `connection` is libpq's: a URL such as postgresql://user@host/database, or key=value pairs. What it leaves out
    /// comes from PGHOST, PGUSER and the rest.
    explicit PostgresStore(std::string connection);

    /// Plans each statement once and keeps the plan, whatever values it is given, on this connection and on any that
    /// replaces it. For the connections that serve calls, whose statements find a player's few rows by their keys:
    /// PostgreSQL otherwise plans some of them afresh at each use, as their first plans looked a little cheaper with
    /// the values known, and planning a player's read took about as long as the read.
    void KeepPlans();

    std::uintmax_t FreeBytes() const override;
    EDialect Dialect() const override { return EDialect::Postgres; }
    bool TryExclusive(std::string_view job) override;
    void Hold(std::string_view key, bool shared) override;
    void SettleChecks() override;
    std::optional<Row> FirstHolding(const char* sql, std::span<const Value> values, std::size_t naming,
                                    std::string_view prefix, std::string_view column) override;
    std::optional<Row> FirstRemembered(const char* sql, std::span<const Value> values) override;

private:
    void RunScript(const char* sql) override;
    int RunExecute(const char* sql, std::span<const Value> values) override;
    std::vector<Row> RunQuery(const char* sql, std::span<const Value> values) override;
    std::int64_t ChangesSoFar() const override { return m_TotalChanges; }
    void RunLater(const char* sql, std::span<const Value> values) override;
    void RunQueryLater(const char* sql, std::span<const Value> values, RowCheck check) override;
    void Settle() override;
    using Result = std::unique_ptr<pg_result, void (*)(pg_result*)>;

    /// A statement that waits to be sent, with its values as text, or a command, which takes none. Each is prepared.
    struct Outgoing {
        /// The types of the values, one letter each, and the statement as written with `?`; or the command.
        std::string key;
        std::vector<std::string> texts;
        bool isCommand = false;
        /// For a query sent later: what looks at its rows once they are in.
        RowCheck check;
    };
    enum class ETransaction {
        None,
        /// Its BEGIN waits to go with the first statement.
        Waiting,
        Open,
    };

    void Begin() override;
    void Commit() override;
    void Rollback() noexcept override;
    /// Read only, on one snapshot: it waits for no change.
    void BeginRead() override;
    void BeginWith(const char* begin);

    /// The row that `named` found the last time, if any, answered at once while `statement` goes with the next
    /// statement to check it; else `statement`'s first row, which is kept for the next time. `held` is told the row.
    std::optional<Row> Remembered(const std::string& named, const char* statement, std::span<const Value> values,
                                  const std::function<void(const Row&)>& held);
    /// Connects again if the connection was lost.
    pg_conn* Connection();
    /// Throws unless the result is a success. Keeps the result alive.
    Result Check(Result result) const;
    Result Run(const char* sql, std::span<const Value> values);
    Outgoing Statement(const char* sql, std::span<const Value> values) const;
    /// Sends what waits and returns the last one's result, once every one has succeeded.
    Result SendWaiting();
    /// One round trip.
    Result Exchange(const std::vector<Outgoing>& batch);
    /// What each result that comes back answers: a statement of the batch, or the preparing of one first.
    struct Answer {
        const Outgoing* outgoing;
        bool isPrepare = false;
    };
    /// Sends the batch and the sync that ends it, in a pipeline, and reads none of the answers yet. False if the
    /// connection failed on the way.
    bool Send(pg_conn* connection, const std::vector<Outgoing>& batch, std::vector<Answer>& answers);
    /// Reads the answers of a COMMIT that wasn't waited for, if they are owed, and leaves the pipeline.
    void ReadOwedCommit() noexcept;

    std::string m_Connection;
    std::unique_ptr<pg_conn, void (*)(pg_conn*)> m_Handle;
    /// The name of each statement prepared on this connection, by its key.
    std::unordered_map<std::string, std::string> m_Statements;
    int m_NextName = 0;
    std::vector<Outgoing> m_Waiting;
    std::int64_t m_TotalChanges = 0;
    /// The keys that the transaction holds alone, which it needn't ask for again.
    std::set<std::string, std::less<>> m_Held;
    /// The count of changes when the transaction began.
    std::int64_t m_ChangesAtBegin = 0;
    /// The transaction's COMMIT is waited for even if it changed nothing that was counted.
    bool m_IsCommitAwaited = false;
    /// The connection is still in its pipeline, with the answers of a COMMIT to be read.
    bool m_IsCommitOwed = false;
    ETransaction m_Transaction = ETransaction::None;
    bool m_KeepsPlans = false;
};

} // namespace ff::server
