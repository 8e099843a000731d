#include "server/store/OpenStore.h"

#include "server/store/Migrations.h"
#include "server/store/PostgresStore.h"
#include "server/store/SqliteStore.h"

namespace ff::server {

std::unique_ptr<Store> OpenStore(const std::string& where) {
    std::unique_ptr<Store> store;
    if (where.starts_with("postgresql://") || where.starts_with("postgres://"))
        store = std::make_unique<PostgresStore>(where);
    else
        store = std::make_unique<SqliteStore>(where, SqliteStore::kServerWait);
    Migrate(*store);
    return store;
}

} // namespace ff::server
