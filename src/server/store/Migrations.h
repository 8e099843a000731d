// The store's tables, and the numbered steps that bring a store of any earlier version up to this program's. Both
// kinds of store take the same steps.
#pragma once

#include <vector>

namespace ff::server {

class Store;

/// One numbered step, in the words of each kind of store. A step that has shipped is never changed: a new one goes at
/// the end.
struct MigrationStep {
    int version = 0;
    /// What it brings, as `foil-server status` lists it.
    const char* summary = "";
    const char* sqlite = "";
    const char* postgres = "";
};

/// The newest version of the tables that this program knows.
int LatestSchemaVersion();

/// The version of the store's tables: 0 for an empty store.
int SchemaVersion(Store& store);

/// The steps that bring a store of `version` up to the newest, in order; none for a store newer than that.
std::vector<MigrationStep> StepsAfter(int version);

/// Brings the store's tables up to `target`, the newest unless told, all in one transaction. Any number of processes
/// may start it at once: one migrates and the others wait for it. Refuses, with StoreError, a store whose tables are
/// newer than this program knows.
void Migrate(Store& store, int target = LatestSchemaVersion());

} // namespace ff::server
