#include "server/store/Migrations.h"

#include "platform/Log.h"
#include "server/store/Store.h"

#include <fmt/format.h>

#include <span>

namespace ff::server {
namespace {

/// Taken, on PostgreSQL, by whoever migrates. It is an advisory lock of the connection rather than of the transaction:
/// a serializable transaction sees the store as it was at its first statement, and one that had begun by waiting for
/// the lock would not see the tables that the migration it waited for had made.
constexpr std::int64_t kMigrationLock = 0x466F696C4D696772; // "FoilMigr"

// Each step is written in the words of both stores. In PostgreSQL's, every text column takes the "C" collation, so
// that it compares byte by byte as in SQLite whatever the database's own, and every integer is a BIGINT, of 64 bits as
// in SQLite; names that are unique whatever the case of their letters are kept so there by step 2's folded names.

// The tables as they were before their versions were counted. Times are seconds since 1970, UTC.
constexpr const char* kFirstTablesSqlite = R"sql(
CREATE TABLE IF NOT EXISTS accounts (
    id TEXT PRIMARY KEY,
    display_name TEXT UNIQUE COLLATE NOCASE,
    first_login INTEGER NOT NULL,
    last_login INTEGER NOT NULL,
    delete_after INTEGER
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
)sql";
constexpr const char* kFirstTablesPostgres = R"sql(
CREATE TABLE IF NOT EXISTS accounts (
    id TEXT COLLATE "C" PRIMARY KEY,
    display_name TEXT COLLATE "C" UNIQUE,
    first_login BIGINT NOT NULL,
    last_login BIGINT NOT NULL,
    delete_after BIGINT
);
CREATE TABLE IF NOT EXISTS identities (
    kind BIGINT NOT NULL,
    identity TEXT COLLATE "C" NOT NULL,
    player TEXT COLLATE "C" NOT NULL REFERENCES accounts ON DELETE CASCADE,
    UNIQUE (kind, identity)
);
CREATE TABLE IF NOT EXISTS player_data (
    player TEXT COLLATE "C" NOT NULL REFERENCES accounts ON DELETE CASCADE,
    section TEXT COLLATE "C" NOT NULL CHECK (section IN ('save', 'record', 'private')),
    key TEXT COLLATE "C" NOT NULL,
    value TEXT COLLATE "C" NOT NULL,
    PRIMARY KEY (player, section, key)
);
CREATE TABLE IF NOT EXISTS tags (
    player TEXT COLLATE "C" NOT NULL REFERENCES accounts ON DELETE CASCADE,
    tag TEXT COLLATE "C" NOT NULL,
    PRIMARY KEY (player, tag)
);
CREATE TABLE IF NOT EXISTS scores (
    version BIGINT NOT NULL,
    player TEXT COLLATE "C" NOT NULL REFERENCES accounts ON DELETE CASCADE,
    points BIGINT NOT NULL,
    reached BIGINT NOT NULL,
    PRIMARY KEY (version, player)
);
CREATE TABLE IF NOT EXISTS news (
    published BIGINT NOT NULL,
    title TEXT COLLATE "C" NOT NULL,
    body TEXT COLLATE "C" NOT NULL
);
CREATE TABLE IF NOT EXISTS friends (
    player TEXT COLLATE "C" NOT NULL REFERENCES accounts ON DELETE CASCADE,
    friend TEXT COLLATE "C" NOT NULL REFERENCES accounts ON DELETE CASCADE,
    PRIMARY KEY (player, friend)
);
CREATE TABLE IF NOT EXISTS friend_tags (
    player TEXT COLLATE "C" NOT NULL,
    friend TEXT COLLATE "C" NOT NULL,
    tag TEXT COLLATE "C" NOT NULL,
    PRIMARY KEY (player, friend, tag),
    FOREIGN KEY (player, friend) REFERENCES friends ON DELETE CASCADE
);
CREATE TABLE IF NOT EXISTS shared_groups (id TEXT COLLATE "C" PRIMARY KEY);
CREATE TABLE IF NOT EXISTS shared_group_members (
    shared_group TEXT COLLATE "C" NOT NULL REFERENCES shared_groups ON DELETE CASCADE,
    player TEXT COLLATE "C" NOT NULL REFERENCES accounts ON DELETE CASCADE,
    PRIMARY KEY (shared_group, player)
);
CREATE TABLE IF NOT EXISTS shared_group_data (
    shared_group TEXT COLLATE "C" NOT NULL REFERENCES shared_groups ON DELETE CASCADE,
    key TEXT COLLATE "C" NOT NULL,
    value TEXT COLLATE "C" NOT NULL,
    PRIMARY KEY (shared_group, key)
);
CREATE TABLE IF NOT EXISTS guilds (
    id BIGINT PRIMARY KEY,
    name TEXT COLLATE "C" NOT NULL UNIQUE
);
CREATE TABLE IF NOT EXISTS guild_members (
    guild BIGINT NOT NULL REFERENCES guilds ON DELETE CASCADE,
    player TEXT COLLATE "C" NOT NULL REFERENCES accounts ON DELETE CASCADE,
    role TEXT COLLATE "C" NOT NULL CHECK (role IN ('admin', 'member', 'invited', 'applicant')),
    PRIMARY KEY (guild, player)
);
)sql";

// What a player's or a guild's name is unique under: ASCII letters folded to small ones, as SQLite's NOCASE did.
// lower() folds ASCII only in SQLite, and in PostgreSQL under the "C" collation that every text column has there.
constexpr const char* kFoldedNamesSqlite = R"sql(
ALTER TABLE accounts ADD COLUMN name_key TEXT;
UPDATE accounts SET name_key = lower(display_name);
CREATE UNIQUE INDEX accounts_by_name ON accounts (name_key);
ALTER TABLE guilds ADD COLUMN name_key TEXT;
UPDATE guilds SET name_key = lower(name);
CREATE UNIQUE INDEX guilds_by_name ON guilds (name_key);
)sql";
constexpr const char* kFoldedNamesPostgres = R"sql(
ALTER TABLE accounts ADD COLUMN name_key TEXT COLLATE "C";
UPDATE accounts SET name_key = lower(display_name);
CREATE UNIQUE INDEX accounts_by_name ON accounts (name_key);
ALTER TABLE guilds ADD COLUMN name_key TEXT COLLATE "C";
UPDATE guilds SET name_key = lower(name);
CREATE UNIQUE INDEX guilds_by_name ON guilds (name_key);
)sql";

// The order in which rows were added, counted for each owner, where SQLite's rowid told it before. Guilds take their
// numbers from a counter, which starts above every number ever given.
constexpr const char* kOrderAddedSqlite = R"sql(
ALTER TABLE identities ADD COLUMN ordinal BIGINT NOT NULL DEFAULT 0;
ALTER TABLE friends ADD COLUMN ordinal BIGINT NOT NULL DEFAULT 0;
ALTER TABLE shared_group_members ADD COLUMN ordinal BIGINT NOT NULL DEFAULT 0;
CREATE TABLE counters (
    name TEXT PRIMARY KEY,
    value BIGINT NOT NULL
);
UPDATE identities SET ordinal = rowid;
UPDATE friends SET ordinal = rowid;
UPDATE shared_group_members SET ordinal = rowid;
INSERT INTO counters (name, value)
SELECT 'guilds', COALESCE(MAX(used), 0)
FROM (SELECT seq AS used FROM sqlite_sequence WHERE name = 'guilds' UNION ALL SELECT MAX(id) FROM guilds);
)sql";
constexpr const char* kOrderAddedPostgres = R"sql(
ALTER TABLE identities ADD COLUMN ordinal BIGINT NOT NULL DEFAULT 0;
ALTER TABLE friends ADD COLUMN ordinal BIGINT NOT NULL DEFAULT 0;
ALTER TABLE shared_group_members ADD COLUMN ordinal BIGINT NOT NULL DEFAULT 0;
CREATE TABLE counters (
    name TEXT COLLATE "C" PRIMARY KEY,
    value BIGINT NOT NULL
);
INSERT INTO counters (name, value) SELECT 'guilds', COALESCE(MAX(id), 0) FROM guilds;
)sql";

// For a store that a million players share: a season's board read from the top, and an account erased without reading
// every table through.
constexpr const char* kIndexes = R"sql(
CREATE INDEX scores_by_place ON scores (version, points DESC, reached, player);
CREATE INDEX scores_of_player ON scores (player);
CREATE INDEX identities_of_player ON identities (player, kind, ordinal);
CREATE INDEX friends_by_friend ON friends (friend);
CREATE INDEX shared_group_members_of_player ON shared_group_members (player);
CREATE INDEX guild_members_of_player ON guild_members (player);
CREATE INDEX accounts_by_deletion ON accounts (delete_after) WHERE delete_after IS NOT NULL;
)sql";

// A season's places, fixed once when it has ended, for those that earn a reward.
constexpr const char* kSeasonResultsSqlite = R"sql(
CREATE TABLE closed_seasons (
    version BIGINT PRIMARY KEY,
    closed BIGINT NOT NULL
);
CREATE TABLE season_results (
    version BIGINT NOT NULL,
    player TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
    rank BIGINT NOT NULL,
    PRIMARY KEY (version, player)
);
CREATE INDEX season_results_of_player ON season_results (player);
)sql";
constexpr const char* kSeasonResultsPostgres = R"sql(
CREATE TABLE closed_seasons (
    version BIGINT PRIMARY KEY,
    closed BIGINT NOT NULL
);
CREATE TABLE season_results (
    version BIGINT NOT NULL,
    player TEXT COLLATE "C" NOT NULL REFERENCES accounts ON DELETE CASCADE,
    rank BIGINT NOT NULL,
    PRIMARY KEY (version, player)
);
CREATE INDEX season_results_of_player ON season_results (player);
)sql";

// A login's ticket, kept by its hash, and what each launch of the game has been told of the time away. Stores that a
// build between versions made may have them already.
constexpr const char* kSessionsSqlite = R"sql(
CREATE TABLE IF NOT EXISTS sessions (
    ticket_hash TEXT PRIMARY KEY,
    player TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
    launch TEXT NOT NULL,
    expires INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS sessions_by_expiry ON sessions (expires);
CREATE INDEX IF NOT EXISTS sessions_of_player ON sessions (player);
CREATE TABLE IF NOT EXISTS told_time_away (
    launch TEXT NOT NULL,
    player TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
    expires INTEGER NOT NULL,
    PRIMARY KEY (launch, player)
);
CREATE INDEX IF NOT EXISTS told_time_away_by_expiry ON told_time_away (expires);
CREATE INDEX IF NOT EXISTS told_time_away_of_player ON told_time_away (player);
)sql";
constexpr const char* kSessionsPostgres = R"sql(
CREATE TABLE IF NOT EXISTS sessions (
    ticket_hash TEXT COLLATE "C" PRIMARY KEY,
    player TEXT COLLATE "C" NOT NULL REFERENCES accounts ON DELETE CASCADE,
    launch TEXT COLLATE "C" NOT NULL,
    expires BIGINT NOT NULL
);
CREATE INDEX IF NOT EXISTS sessions_by_expiry ON sessions (expires);
CREATE INDEX IF NOT EXISTS sessions_of_player ON sessions (player);
CREATE TABLE IF NOT EXISTS told_time_away (
    launch TEXT COLLATE "C" NOT NULL,
    player TEXT COLLATE "C" NOT NULL REFERENCES accounts ON DELETE CASCADE,
    expires BIGINT NOT NULL,
    PRIMARY KEY (launch, player)
);
CREATE INDEX IF NOT EXISTS told_time_away_by_expiry ON told_time_away (expires);
CREATE INDEX IF NOT EXISTS told_time_away_of_player ON told_time_away (player);
)sql";

// Gem vouchers that have been paid out, and every purchase and reward served by its key, so that one sent again is
// answered the same and never served twice.
constexpr const char* kGrantsSqlite = R"sql(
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
constexpr const char* kGrantsPostgres = R"sql(
CREATE TABLE IF NOT EXISTS spent_vouchers (voucher TEXT COLLATE "C" PRIMARY KEY);
CREATE TABLE IF NOT EXISTS grants (
    player TEXT COLLATE "C" NOT NULL REFERENCES accounts ON DELETE CASCADE,
    key TEXT COLLATE "C" NOT NULL,
    function_name TEXT COLLATE "C" NOT NULL,
    fingerprint TEXT COLLATE "C" NOT NULL,
    parameters TEXT COLLATE "C" NOT NULL,
    answer TEXT COLLATE "C" NOT NULL,
    acknowledged BIGINT NOT NULL,
    granted BIGINT NOT NULL,
    PRIMARY KEY (player, key)
);
)sql";

/// What proves a game-services profile: its password's salted hash, and the sign-ins that tried one, counted per
/// profile and per address in a window that starts at the first of them.
constexpr const char* kProfilePasswordsSqlite = R"sql(
CREATE TABLE IF NOT EXISTS profile_passwords (
    profile TEXT PRIMARY KEY,
    player TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
    salt TEXT NOT NULL,
    hash TEXT NOT NULL,
    cost INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS profile_passwords_by_player ON profile_passwords (player);
CREATE TABLE IF NOT EXISTS sign_in_tries (
    scope TEXT NOT NULL,
    key TEXT NOT NULL,
    since INTEGER NOT NULL,
    tries INTEGER NOT NULL,
    PRIMARY KEY (scope, key)
);
)sql";
constexpr const char* kProfilePasswordsPostgres = R"sql(
CREATE TABLE IF NOT EXISTS profile_passwords (
    profile TEXT COLLATE "C" PRIMARY KEY,
    player TEXT COLLATE "C" NOT NULL REFERENCES accounts ON DELETE CASCADE,
    salt TEXT COLLATE "C" NOT NULL,
    hash TEXT COLLATE "C" NOT NULL,
    cost BIGINT NOT NULL
);
CREATE INDEX IF NOT EXISTS profile_passwords_by_player ON profile_passwords (player);
CREATE TABLE IF NOT EXISTS sign_in_tries (
    scope TEXT COLLATE "C" NOT NULL,
    key TEXT COLLATE "C" NOT NULL,
    since BIGINT NOT NULL,
    tries BIGINT NOT NULL,
    PRIMARY KEY (scope, key)
);
)sql";

// Which account each paid voucher was of, as only one of an account's vouchers pays; and the accounts erased, whose
// vouchers are void. Both are kept while a voucher so old may still be shown.
constexpr const char* kVoucherAccountsSqlite = R"sql(
CREATE TABLE IF NOT EXISTS voucher_payments (
    account TEXT PRIMARY KEY,
    paid INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS voucher_payments_by_time ON voucher_payments (paid);
CREATE TABLE IF NOT EXISTS erased_accounts (
    id TEXT PRIMARY KEY,
    erased INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS erased_accounts_by_time ON erased_accounts (erased);
)sql";
constexpr const char* kVoucherAccountsPostgres = R"sql(
CREATE TABLE IF NOT EXISTS voucher_payments (
    account TEXT COLLATE "C" PRIMARY KEY,
    paid BIGINT NOT NULL
);
CREATE INDEX IF NOT EXISTS voucher_payments_by_time ON voucher_payments (paid);
CREATE TABLE IF NOT EXISTS erased_accounts (
    id TEXT COLLATE "C" PRIMARY KEY,
    erased BIGINT NOT NULL
);
CREATE INDEX IF NOT EXISTS erased_accounts_by_time ON erased_accounts (erased);
)sql";

// Who wrote each value of a shared group, whose room in the store it takes.
constexpr const char* kGroupWritersSqlite = R"sql(
ALTER TABLE shared_group_data ADD COLUMN writer TEXT NOT NULL DEFAULT '';
CREATE INDEX IF NOT EXISTS shared_group_data_by_writer ON shared_group_data (writer);
)sql";
constexpr const char* kGroupWritersPostgres = R"sql(
ALTER TABLE shared_group_data ADD COLUMN writer TEXT COLLATE "C" NOT NULL DEFAULT '';
CREATE INDEX IF NOT EXISTS shared_group_data_by_writer ON shared_group_data (writer);
)sql";

// One shop for each account. The device that a ticket was given to, by its hash and the kind it calls itself; which
// device plays the account's shop, and which asked to; the cloud copy's version and when it was written, and the shop
// that a device chose not to keep, for a while.
constexpr const char* kOneShopSqlite = R"sql(
ALTER TABLE sessions ADD COLUMN device TEXT NOT NULL DEFAULT '';
ALTER TABLE sessions ADD COLUMN device_kind TEXT NOT NULL DEFAULT '';
CREATE TABLE IF NOT EXISTS play_leases (
    player TEXT PRIMARY KEY REFERENCES accounts ON DELETE CASCADE,
    holder TEXT NOT NULL,
    holder_kind TEXT NOT NULL,
    seen INTEGER NOT NULL,
    asker TEXT NOT NULL,
    asker_kind TEXT NOT NULL,
    asked INTEGER NOT NULL,
    ask_seen INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS cloud_copies (
    player TEXT PRIMARY KEY REFERENCES accounts ON DELETE CASCADE,
    version INTEGER NOT NULL,
    saved INTEGER NOT NULL,
    writer TEXT NOT NULL,
    writer_base INTEGER NOT NULL,
    aside_saved INTEGER,
    aside_since INTEGER
);
CREATE INDEX IF NOT EXISTS cloud_copies_by_aside ON cloud_copies (aside_since) WHERE aside_since IS NOT NULL;
CREATE TABLE IF NOT EXISTS aside_data (
    player TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
    key TEXT NOT NULL,
    value TEXT NOT NULL,
    PRIMARY KEY (player, key)
);
)sql";
constexpr const char* kOneShopPostgres = R"sql(
ALTER TABLE sessions ADD COLUMN device TEXT COLLATE "C" NOT NULL DEFAULT '';
ALTER TABLE sessions ADD COLUMN device_kind TEXT COLLATE "C" NOT NULL DEFAULT '';
CREATE TABLE IF NOT EXISTS play_leases (
    player TEXT COLLATE "C" PRIMARY KEY REFERENCES accounts ON DELETE CASCADE,
    holder TEXT COLLATE "C" NOT NULL,
    holder_kind TEXT COLLATE "C" NOT NULL,
    seen BIGINT NOT NULL,
    asker TEXT COLLATE "C" NOT NULL,
    asker_kind TEXT COLLATE "C" NOT NULL,
    asked BIGINT NOT NULL,
    ask_seen BIGINT NOT NULL
);
CREATE TABLE IF NOT EXISTS cloud_copies (
    player TEXT COLLATE "C" PRIMARY KEY REFERENCES accounts ON DELETE CASCADE,
    version BIGINT NOT NULL,
    saved BIGINT NOT NULL,
    writer TEXT COLLATE "C" NOT NULL,
    writer_base BIGINT NOT NULL,
    aside_saved BIGINT,
    aside_since BIGINT
);
CREATE INDEX IF NOT EXISTS cloud_copies_by_aside ON cloud_copies (aside_since) WHERE aside_since IS NOT NULL;
CREATE TABLE IF NOT EXISTS aside_data (
    player TEXT COLLATE "C" NOT NULL REFERENCES accounts ON DELETE CASCADE,
    key TEXT COLLATE "C" NOT NULL,
    value TEXT COLLATE "C" NOT NULL,
    PRIMARY KEY (player, key)
);
)sql";

// A step whose words are the same in both stores names one text for both.
const MigrationStep kMigrations[] = {
    {1, "the first tables", kFirstTablesSqlite, kFirstTablesPostgres},
    {2, "names unique whatever the case of their ASCII letters", kFoldedNamesSqlite, kFoldedNamesPostgres},
    {3, "the order in which rows were added, and the guilds' counter", kOrderAddedSqlite, kOrderAddedPostgres},
    {4, "indexes for the boards and for erasing accounts", kIndexes, kIndexes},
    {5, "seasons' final places", kSeasonResultsSqlite, kSeasonResultsPostgres},
    {6, "login tickets and the time away told", kSessionsSqlite, kSessionsPostgres},
    {7, "paid vouchers and served grants", kGrantsSqlite, kGrantsPostgres},
    {8, "profile passwords and sign-in tries", kProfilePasswordsSqlite, kProfilePasswordsPostgres},
    {9, "voucher payments and erased accounts", kVoucherAccountsSqlite, kVoucherAccountsPostgres},
    {10, "who wrote each value of a shared group", kGroupWritersSqlite, kGroupWritersPostgres},
    {11, "one shop for each account: play leases and cloud copies", kOneShopSqlite, kOneShopPostgres},
};

bool HasTable(Store& store, const char* name) {
    if (store.Dialect() == EDialect::Sqlite)
        return store.First("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?", {name}).has_value();
    return store.First("SELECT to_regclass(?) IS NOT NULL", {name})->Text(0) == "t";
}

/// Holds PostgreSQL's lock of migrating while it lives.
class MigrationLock {
public:
    explicit MigrationLock(Store& store) : m_Store(store) {
        if (m_Store.Dialect() == EDialect::Postgres)
            m_Store.Query("SELECT pg_advisory_lock(?)", {kMigrationLock});
    }
    ~MigrationLock() {
        try {
            if (m_Store.Dialect() == EDialect::Postgres)
                m_Store.Query("SELECT pg_advisory_unlock(?)", {kMigrationLock});
        } catch (const StoreError& error) {
            // Only a lost connection fails here, and the server lets go of a lost connection's locks itself.
            Log::Warning("The store's lock of migrating goes with its connection: {}", error.what());
        }
    }
    MigrationLock(const MigrationLock&) = delete;
    MigrationLock& operator=(const MigrationLock&) = delete;

private:
    Store& m_Store;
};

} // namespace

int LatestSchemaVersion() {
    return std::span(kMigrations).back().version;
}

std::vector<MigrationStep> StepsAfter(int version) {
    std::vector<MigrationStep> steps;
    for (const MigrationStep& step : kMigrations)
        if (step.version > version)
            steps.push_back(step);
    return steps;
}

int SchemaVersion(Store& store) {
    if (HasTable(store, "schema_version")) {
        const auto row = store.First("SELECT version FROM schema_version");
        return row ? row->Int(0) : 0;
    }
    // A store from before versions were counted has the first version's tables.
    return HasTable(store, "accounts") ? 1 : 0;
}

void Migrate(Store& store, int target) {
    const auto isDone = [&] {
        const int version = SchemaVersion(store);
        if (version > LatestSchemaVersion()) {
            throw StoreError(fmt::format("The store's tables are at version {}, newer than this program knows ({}): it "
                                         "needs a newer program",
                                         version, LatestSchemaVersion()));
        }
        return version >= target;
    };
    // Reading takes no lock, so a store that is up to date opens at once even while another process is writing.
    if (isDone())
        return;
    const MigrationLock lock(store);
    RunTransaction(store, [&] {
        if (isDone())
            return;
        const int version = SchemaVersion(store);
        for (const MigrationStep& migration : kMigrations) {
            if (migration.version > version && migration.version <= target)
                store.Script(store.Dialect() == EDialect::Sqlite ? migration.sqlite : migration.postgres);
        }
        store.Script("CREATE TABLE IF NOT EXISTS schema_version (version BIGINT NOT NULL)");
        store.Execute("DELETE FROM schema_version");
        store.Execute("INSERT INTO schema_version (version) VALUES (?)", {target});
    });
}

} // namespace ff::server
