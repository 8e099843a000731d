// A schema of a test's own in the throw-away PostgreSQL server that tools/dev/with-postgres.sh starts, dropped with
// everything in it when the test ends.
#pragma once

#include <string>

namespace ff {

class PostgresSchema {
public:
    /// The server's URL, from FF_TEST_POSTGRES; null when no server was started for the tests.
    static const char* Server();

    /// Makes the schema.
    PostgresSchema();
    ~PostgresSchema();
    PostgresSchema(const PostgresSchema&) = delete;
    PostgresSchema& operator=(const PostgresSchema&) = delete;

    /// A store's location, as OpenStore and `foil-server --store` take it, whose tables are in this schema.
    std::string Location() const;
    const std::string& Name() const { return m_Name; }
    /// Drops everything in it and makes it again, empty.
    void Empty();

private:
    std::string m_Name;
};

} // namespace ff
