// The tables of the embedded backend's store.
#pragma once

namespace ff::server {

class Store;

/// Creates the tables that are missing.
void CreateSchema(Store& database);

} // namespace ff::server
