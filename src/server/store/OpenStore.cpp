#include "server/store/OpenStore.h"

#include "server/store/Migrations.h"
#include "server/store/PostgresStore.h"
#include "server/store/SqliteStore.h"

namespace ff::server {

std::unique_ptr<Store> OpenStore(const std::string& where) {
    const bool isUrl = where.starts_with("postgresql://") || where.starts_with("postgres://");
    return OpenStore(StoreAddress{isUrl ? EStoreKind::Postgres : EStoreKind::Sqlite, where});
}

std::unique_ptr<Store> OpenStore(const StoreAddress& address) {
    std::unique_ptr<Store> store;
    if (address.kind == EStoreKind::Postgres)
        store = std::make_unique<PostgresStore>(address.location);
    else
        store = std::make_unique<SqliteStore>(address.location, SqliteStore::kServerWait);
    Migrate(*store);
    return store;
}

} // namespace ff::server
