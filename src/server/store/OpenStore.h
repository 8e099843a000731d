// Opens the store that one text names, of either kind, for the shared server and its tools.
#pragma once

#include "server/store/Store.h"
#include "server/store/StoreAddress.h"

#include <memory>

namespace ff::server {

/// Takes every name of a store: `sqlite:PATH` and a postgresql:// or postgres:// URL, as `--store` does
/// (ParseStoreAddress), and a bare path of a SQLite file, as the tests and tools give it. Brings the store's tables up
/// to date. Throws StoreError, for a name that ParseStoreAddress refuses too.
std::unique_ptr<Store> OpenStore(const std::string& where);
/// The store of the kind that the address names, as a server's operator gives it (ParseStoreAddress).
std::unique_ptr<Store> OpenStore(const StoreAddress& address);
/// The same store with its tables as they are, to read their version: nothing is migrated. A SQLite file is made if
/// it is missing, so whoever must change nothing looks for it first.
std::unique_ptr<Store> OpenStoreAsItIs(const StoreAddress& address);

} // namespace ff::server
