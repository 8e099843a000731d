/*
 * Runs one script that creates the tables and an index in a change transaction of its own, so the
 * store gets all of them or stays as it was. Every statement says IF NOT EXISTS, so a table that
 * is already there keeps the columns it has, even where the script differs. Each foreign key
 * cascades: deleting an account removes its friends rows, and those remove their friend_tags. That
 * relies on foreign_keys = ON, which SqliteStore sets on its connections. COLLATE NOCASE and
 * AUTOINCREMENT are SQLite's, so PostgreSQL would refuse the script.
 */
#include "server/store/Schema.h"

#include "server/store/Store.h"

namespace ff::server {
namespace {

// Times are seconds since 1970, UTC.
constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS accounts (
    id TEXT PRIMARY KEY,
    display_name TEXT UNIQUE COLLATE NOCASE,
    first_login INTEGER NOT NULL,
    last_login INTEGER NOT NULL,
    delete_after INTEGER
);
CREATE TABLE IF NOT EXISTS sessions (
    ticket_hash TEXT PRIMARY KEY,
    player TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
    launch TEXT NOT NULL,
    expires INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS sessions_by_expiry ON sessions (expires);
CREATE TABLE IF NOT EXISTS told_time_away (
    launch TEXT NOT NULL,
    player TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
    expires INTEGER NOT NULL,
    PRIMARY KEY (launch, player)
);
CREATE TABLE IF NOT EXISTS identities (
    kind INTEGER NOT NULL,
    identity TEXT NOT NULL,
    player TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
    UNIQUE (kind, identity)
);
CREATE TABLE IF NOT EXISTS player_data (
    player TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
    section TEXT NOT NULL CHECK (section IN ('save', 'record', 'private')),
    key TEXT NOT NULL,
    value TEXT NOT NULL,
    PRIMARY KEY (player, section, key)
);
CREATE TABLE IF NOT EXISTS tags (
    player TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
    tag TEXT NOT NULL,
    PRIMARY KEY (player, tag)
);
CREATE TABLE IF NOT EXISTS scores (
    version INTEGER NOT NULL,
    player TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
    points INTEGER NOT NULL,
    reached INTEGER NOT NULL,
    PRIMARY KEY (version, player)
);
CREATE TABLE IF NOT EXISTS news (
    published INTEGER NOT NULL,
    title TEXT NOT NULL,
    body TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS friends (
    player TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
    friend TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
    PRIMARY KEY (player, friend)
);
CREATE TABLE IF NOT EXISTS friend_tags (
    player TEXT NOT NULL,
    friend TEXT NOT NULL,
    tag TEXT NOT NULL,
    PRIMARY KEY (player, friend, tag),
    FOREIGN KEY (player, friend) REFERENCES friends ON DELETE CASCADE
);
CREATE TABLE IF NOT EXISTS shared_groups (id TEXT PRIMARY KEY);
CREATE TABLE IF NOT EXISTS shared_group_members (
    shared_group TEXT NOT NULL REFERENCES shared_groups ON DELETE CASCADE,
    player TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
    PRIMARY KEY (shared_group, player)
);
CREATE TABLE IF NOT EXISTS shared_group_data (
    shared_group TEXT NOT NULL REFERENCES shared_groups ON DELETE CASCADE,
    key TEXT NOT NULL,
    value TEXT NOT NULL,
    PRIMARY KEY (shared_group, key)
);
CREATE TABLE IF NOT EXISTS guilds (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT NOT NULL UNIQUE COLLATE NOCASE
);
CREATE TABLE IF NOT EXISTS guild_members (
    guild INTEGER NOT NULL REFERENCES guilds ON DELETE CASCADE,
    player TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
    role TEXT NOT NULL CHECK (role IN ('admin', 'member', 'invited', 'applicant')),
    PRIMARY KEY (guild, player)
);
CREATE TABLE IF NOT EXISTS spent_vouchers (voucher TEXT PRIMARY KEY);
CREATE TABLE IF NOT EXISTS grants (
    player TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
    key TEXT NOT NULL,
    function_name TEXT NOT NULL,
    fingerprint TEXT NOT NULL,
    parameters TEXT NOT NULL,
    answer TEXT NOT NULL,
    acknowledged INTEGER NOT NULL,
    granted INTEGER NOT NULL,
    PRIMARY KEY (player, key)
);
)sql";

} // namespace

// Can be called at each start, as a second run finds everything there. It begins its own
// transaction, so it must not be called inside another one on the same store. A new column added
// to the script reaches only databases that don't have the table yet.
void CreateSchema(Store& database) {
    // If the script throws, this goes out of scope uncommitted and rolls back the tables made so
    // far.
    Transaction transaction(database);
    // SQLite runs the statements one after another and stops at the first that fails, which Script
    // throws as a StoreError or one of its kinds.
    database.Script(kSchema);
    // Without this the destructor would undo the new tables.
    transaction.Commit();
}

} // namespace ff::server
