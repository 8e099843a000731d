/*
 * Gives each instance its own PostgreSQL schema, created on construction and dropped on
 * destruction, with each script run through a temporary store opened on the server's URL.
 */
#include "support/PostgresSchema.h"

#include "server/store/PostgresStore.h"

#include <fmt/format.h>

#include <cstdlib>
#include <unistd.h>

namespace ff {

const char* PostgresSchema::Server() {
    return std::getenv("FF_TEST_POSTGRES");
}

PostgresSchema::PostgresSchema() {
    static int schemas = 0;
    // The process id keeps apart test programs that share the server, and the counter keeps apart
    // the schemas of one process: test_4711_1, then test_4711_2.
    m_Name = fmt::format("test_{}_{}", getpid(), ++schemas);
    server::PostgresStore(Server()).Script(("CREATE SCHEMA " + m_Name).c_str());
}

PostgresSchema::~PostgresSchema() {
    server::PostgresStore(Server()).Script(("DROP SCHEMA " + m_Name + " CASCADE").c_str());
}

std::string PostgresSchema::Location() const {
    // %3D is an encoded equals sign, so the session starts with -csearch_path=NAME and unqualified
    // table names resolve to this schema.
    return fmt::format("{}?options=-csearch_path%3D{}", Server(), m_Name);
}

void PostgresSchema::Empty() {
    server::PostgresStore(Server()).Script(fmt::format("DROP SCHEMA {0} CASCADE; CREATE SCHEMA {0}", m_Name).c_str());
}

} // namespace ff
