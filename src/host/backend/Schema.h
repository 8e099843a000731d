// The tables of the embedded backend's store.
#pragma once

namespace ff::host {

class Database;

/// Creates the tables that are missing.
void CreateSchema(Database& database);

} // namespace ff::host
