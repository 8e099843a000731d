// A store in a PostgreSQL database, which every server of one game shares.
//
// A change reads what was committed before each of its statements, and holds keys (Store::Hold), rows and unique
// keys against the changes of others; one that met another head-on, in a deadlock or at a unique key, is undone with
// StoreConflict, for its runner to start again. A read sees one snapshot. A connection that was lost fails what was
// being done, and the next use connects afresh.
#pragma once

#include "server/store/Store.h"

#include <memory>
#include <string>
#include <unordered_map>

struct pg_conn;
struct pg_result;

namespace ff::server {

class PostgresStore final : public Store {
public:
    /// `connection` is libpq's: a URL such as postgresql://user@host/database, or key=value pairs. What it leaves out
    /// comes from PGHOST, PGUSER and the rest.
    explicit PostgresStore(std::string connection);

    std::uintmax_t FreeBytes() const override;
    EDialect Dialect() const override { return EDialect::Postgres; }
    bool TryExclusive(std::string_view job) override;
    void Hold(std::string_view key, bool shared) override;

private:
    void RunScript(const char* sql) override;
    int RunExecute(const char* sql, std::span<const Value> values) override;
    std::vector<Row> RunQuery(const char* sql, std::span<const Value> values) override;
    std::int64_t ChangesSoFar() const override { return m_TotalChanges; }
    using Result = std::unique_ptr<pg_result, void (*)(pg_result*)>;

    void Begin() override;
    void Commit() override;
    void Rollback() noexcept override;
    /// Read only, on one snapshot: it waits for no change.
    void BeginRead() override;
    void BeginWith(const char* begin);

    /// Connects again if the connection was lost.
    pg_conn* Connection();
    /// Throws unless the result is a success. Keeps the result alive.
    Result Check(Result result) const;
    Result Run(const char* sql, std::span<const Value> values);
    /// The name of the statement prepared on this connection for the text and the types of its values.
    const std::string& Prepared(const char* sql, std::span<const Value> values);

    std::string m_Connection;
    std::unique_ptr<pg_conn, void (*)(pg_conn*)> m_Handle;
    std::unordered_map<std::string, std::string> m_Statements;
    std::int64_t m_TotalChanges = 0;
    bool m_IsInTransaction = false;
};

} // namespace ff::server
