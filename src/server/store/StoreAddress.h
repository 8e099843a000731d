// What `foil-server --store` takes: a text that names its kind of store and where the store is. The game's own
// backend and the tests open stores by their path or URL alone (OpenStore); a server's operator names the kind.
#pragma once

#include <string>
#include <string_view>

namespace ff::server {

enum class EStoreKind { Sqlite, Postgres };

struct StoreAddress {
    EStoreKind kind = EStoreKind::Sqlite;
    /// A SQLite file's path, or a PostgreSQL URL as libpq takes it.
    std::string location;

    bool operator==(const StoreAddress&) const = default;
};

/// `sqlite:PATH`, or a `postgresql://` or `postgres://` URL. Throws std::invalid_argument, saying what is taken, for
/// anything else: a bare path, libpq's `key=value` pairs, an empty path, a store in memory or
/// SQLite's `file:` URIs.
StoreAddress ParseStoreAddress(std::string_view text);

/// The text with any password that it holds replaced by `***`: a URL's `user:password@`, its `password=` settings, and
/// the `password=` of libpq's `key=value` pairs. Whatever the log or an error shows of a store goes through this.
std::string WithoutPassword(std::string_view text);

/// Whether the text holds a password in any of those forms.
bool HoldsPassword(std::string_view text);

} // namespace ff::server
