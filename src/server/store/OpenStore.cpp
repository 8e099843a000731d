/*
 * Turns a name into an address, opens the matching kind of store, and migrates its tables before
 * the caller gets it.
 */
#include "server/store/OpenStore.h"

#include "server/store/Migrations.h"
#include "server/store/PostgresStore.h"
#include "server/store/SqliteStore.h"

#include <stdexcept>

namespace ff::server {

std::unique_ptr<Store> OpenStore(const std::string& where) {
    const bool isUrl = where.starts_with("postgresql://") || where.starts_with("postgres://");
    // A bare path such as data/ff.db matches no prefix and goes to SQLite whole, without being
    // parsed.
    if (!isUrl && !where.starts_with("sqlite:"))
        return OpenStore(StoreAddress{EStoreKind::Sqlite, where});
    try {
        return OpenStore(ParseStoreAddress(where));
    } catch (const std::invalid_argument& error) {
        throw StoreError(error.what());
    }
}

std::unique_ptr<Store> OpenStore(const StoreAddress& address) {
    std::unique_ptr<Store> store = OpenStoreAsItIs(address);
    // If this throws, the unique_ptr destroys the store, so no caller gets one half set up.
    Migrate(*store);
    return store;
}

std::unique_ptr<Store> OpenStoreAsItIs(const StoreAddress& address) {
    if (address.kind == EStoreKind::Postgres)
        return std::make_unique<PostgresStore>(address.location);
    return std::make_unique<SqliteStore>(address.location, SqliteStore::kServerWait);
}

} // namespace ff::server
