// Opens the store that one text names, of either kind, for the shared server and its tools.
#pragma once

#include "server/store/Store.h"
#include "server/store/StoreAddress.h"

#include <memory>

namespace ff::server {

/// A postgresql:// URL names a PostgreSQL database, anything else a SQLite file. Brings the store's tables up to date.
/// Throws StoreError.
std::unique_ptr<Store> OpenStore(const std::string& where);
/// The store of the kind that the address names, as a server's operator gives it (ParseStoreAddress).
std::unique_ptr<Store> OpenStore(const StoreAddress& address);

} // namespace ff::server
