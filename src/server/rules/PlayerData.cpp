#include "server/rules/PlayerData.h"

#include "platform/Numeric.h"
#include "platform/backend/Amounts.h"
#include "platform/backend/RecordKeys.h"
#include "server/rules/Accounts.h"
#include "server/rules/CloudCopies.h"
#include "server/rules/GemVoucher.h"
#include "server/rules/Leaderboard.h"
#include "server/rules/SpecialEvents.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <span>
#include <tuple>
#include <type_traits>

#include <fmt/format.h>

namespace ff::server {
namespace {

const char* NameOf(ESection section) {
    switch (section) {
    case ESection::Save: return "save";
    case ESection::Record: return "record";
    case ESection::Private: break;
    }
    return "private";
}

/// What one row counts for beyond its texts: what the store spends on it (the player's id and the section, the row's
/// header, its index entry), rounded well up. So a player's rows stay few, at most 4,096 within the default quota
/// against the 80 or so of the game's own, and StoredBytes, which reads them all, stays quick.
constexpr std::int64_t kRowBytes = 256;

/// "(?, ?, ?)" with one `?` for each of `count` values.
std::string Placeholders(std::size_t count) {
    std::string list = "(";
    for (std::size_t index = 0; index < count; ++index)
        list += index == 0 ? "?" : ", ?";
    return list + ")";
}

/// A list of texts as one PostgreSQL array value, each quoted, so that a comma or a brace in one is only text.
std::string ArrayText(const std::vector<std::string_view>& texts) {
    std::string array = "{";
    for (const std::string_view text : texts) {
        if (array.size() > 1)
            array += ',';
        array += '"';
        for (const char character : text) {
            if (character == '"' || character == '\\')
                array += '\\';
            array += character;
        }
        array += '"';
    }
    return array + "}";
}

/// The private keys that nearly every call of the player reads: the day's marks, the voucher's serial, the allowances
/// and what an event counts. They come in the call's first read of the record, beside the whole record.
constexpr std::string_view kOftenRead[] = {"LastDay",
                                           "BegunDays",
                                           "NewDay",
                                           "FirstDay",
                                           "MayStartFromSave",
                                           "GemSerial",
                                           "StartStamp",
                                           "HighestRun",
                                           "PointsAllowance",
                                           "PointsAllowanceHour",
                                           "BoostAt",
                                           "BoostDay",
                                           "BoostRun",
                                           "BoostCount",
                                           "NewsletterPaid",
                                           "SPEventSeason",
                                           "SPEventStartDay",
                                           "SPEventGemsSpent",
                                           "SPEventGemsSpentSeason"};

/// The most rows that one statement writes, well within what either store takes of values in one statement.
constexpr std::size_t kRowsPerStatement = 200;

/// What the transaction has read of players' data and what it has changed, which goes to the store in one statement
/// when anything else is asked of it, and at the latest with the commit.
class PlayerRows final : public TransactionState {
public:
    /// A value that is known, or known to be missing.
    struct Known {
        std::optional<std::string> value;
        bool isChanged = false;
    };
    using Key = std::tuple<std::string, std::string, std::string>;

    /// The value, or nothing if it isn't known yet.
    const Known* Find(std::string_view player, std::string_view section, std::string_view key) const {
        static const Known kMissing;
        const auto found = m_Rows.find(std::tuple(player, section, key));
        if (found != m_Rows.end())
            return &found->second;
        return section == "record" && m_Records.contains(player) ? &kMissing : nullptr;
    }

    /// Reads it first if need be.
    const std::optional<std::string>& Value(Store& db, const std::string& player, std::string_view section,
                                            const std::string& key) {
        if (const Known* known = Find(player, section, key))
            return known->value;
        Read(db, player, section, {key});
        return Find(player, section, key)->value;
    }

    /// Reads those of `keys` that aren't known yet, in one statement; with the whole record and the often read keys
    /// the first time that the player's record is asked for.
    void Read(Store& db, const std::string& player, std::string_view section, const Strings& keys) {
        Hold(db, player);
        const bool isRecord = section != "save";
        const bool withRecord = isRecord && !m_Records.contains(player);
        std::vector<std::string_view> asked;
        for (const std::string& key : keys)
            if (!Find(player, section, key) && !(withRecord && section == "record"))
                asked.push_back(key);
        if (withRecord) {
            for (const std::string_view key : kOftenRead)
                if (!Find(player, "private", key))
                    asked.push_back(key);
        }
        if (asked.empty() && !withRecord)
            return;
        const std::string_view askedSection = withRecord ? std::string_view("private") : section;
        std::string sql = "SELECT section, key, value FROM player_data WHERE player = ? AND (";
        if (withRecord)
            sql += "section = 'record' OR ";
        std::vector<Store::Value> values{player};
        std::string array;
        if (db.Dialect() == EDialect::Postgres) {
            sql += "(section = ? AND key = ANY(CAST(? AS TEXT[]))))";
            array = ArrayText(asked);
            values.insert(values.end(), {askedSection, array});
        } else {
            sql += "(section = ? AND key IN " + Placeholders(asked.size()) + "))";
            values.emplace_back(askedSection);
            values.insert(values.end(), asked.begin(), asked.end());
        }
        // A key that the store has no row of is known to be missing.
        for (const std::string_view key : asked)
            m_Rows.try_emplace(Key(player, askedSection, key));
        if (withRecord)
            m_Records.insert(player);
        for (Row& row : db.QueryFor(*this, sql.c_str(), values)) {
            Known& known = m_Rows[Key(player, row.Text(0), row.Text(1))];
            if (!known.isChanged)
                known.value = row.Text(2);
        }
    }

    /// Known from now on, and written before the commit unless it is what the store has already.
    void Change(Store& db, const std::string& player, std::string_view section, std::string_view key,
                std::optional<std::string> value) {
        Hold(db, player);
        // A key of a record that was read whole is known, even when the store has no row of it.
        if (const Known* known = Find(player, section, key); known && known->value == value)
            return;
        Known& known = m_Rows[Key(player, section, key)];
        known.value = std::move(value);
        known.isChanged = true;
    }

    /// The store asks for a key once in each change, however often it is held.
    void Hold(Store& db, const std::string& player) {
        if (db.IsChanging())
            db.Hold(std::string(kPlayerHoldPrefix) + player);
    }

    void Flush(Store& db) override {
        std::vector<const Key*> written, removed;
        for (auto& [key, known] : m_Rows) {
            if (known.isChanged)
                (known.value ? written : removed).push_back(&key);
        }
        for (std::size_t from = 0; from < written.size(); from += kRowsPerStatement)
            Write(db, std::span(written).subspan(from, std::min(kRowsPerStatement, written.size() - from)));
        for (std::size_t from = 0; from < removed.size(); from += kRowsPerStatement)
            Remove(db, std::span(removed).subspan(from, std::min(kRowsPerStatement, removed.size() - from)));
        for (auto& [key, known] : m_Rows)
            known.isChanged = false;
    }

    void Saw(std::string_view sql) override {
        // What another statement did to the players' data is read again.
        if (sql.find("player_data") != std::string_view::npos || sql.starts_with("DELETE")) {
            m_Rows.clear();
            m_Records.clear();
        }
    }

private:
    void Write(Store& db, std::span<const Key* const> keys) {
        std::vector<Store::Value> values;
        std::string sql = "INSERT INTO player_data (player, section, key, value) ";
        std::array<std::string, 4> arrays;
        if (db.Dialect() == EDialect::Postgres) {
            std::array<std::vector<std::string_view>, 4> columns;
            for (const Key* key : keys) {
                columns[0].push_back(std::get<0>(*key));
                columns[1].push_back(std::get<1>(*key));
                columns[2].push_back(std::get<2>(*key));
                columns[3].push_back(*m_Rows.at(*key).value);
            }
            for (std::size_t column = 0; column < columns.size(); ++column) {
                arrays[column] = ArrayText(columns[column]);
                values.emplace_back(arrays[column]);
            }
            sql += "SELECT * FROM unnest(CAST(? AS TEXT[]), CAST(? AS TEXT[]), CAST(? AS TEXT[]), CAST(? AS TEXT[]))";
        } else {
            sql += "VALUES ";
            for (const Key* key : keys) {
                sql += values.empty() ? "(?, ?, ?, ?)" : ", (?, ?, ?, ?)";
                values.insert(values.end(),
                              {std::get<0>(*key), std::get<1>(*key), std::get<2>(*key), *m_Rows.at(*key).value});
            }
        }
        sql += " ON CONFLICT (player, section, key) DO UPDATE SET value = excluded.value";
        db.ExecuteListLater(sql.c_str(), values);
    }

    static void Remove(Store& db, std::span<const Key* const> keys) {
        std::vector<Store::Value> values;
        std::string sql = "DELETE FROM player_data WHERE (player, section, key) IN ";
        std::array<std::string, 3> arrays;
        if (db.Dialect() == EDialect::Postgres) {
            std::array<std::vector<std::string_view>, 3> columns;
            for (const Key* key : keys) {
                columns[0].push_back(std::get<0>(*key));
                columns[1].push_back(std::get<1>(*key));
                columns[2].push_back(std::get<2>(*key));
            }
            for (std::size_t column = 0; column < columns.size(); ++column) {
                arrays[column] = ArrayText(columns[column]);
                values.emplace_back(arrays[column]);
            }
            sql += "(SELECT * FROM unnest(CAST(? AS TEXT[]), CAST(? AS TEXT[]), CAST(? AS TEXT[])))";
        } else {
            sql += "(VALUES ";
            for (const Key* key : keys) {
                sql += values.empty() ? "(?, ?, ?)" : ", (?, ?, ?)";
                values.insert(values.end(), {std::get<0>(*key), std::get<1>(*key), std::get<2>(*key)});
            }
            sql += ")";
        }
        db.ExecuteListLater(sql.c_str(), values);
    }

    std::map<Key, Known, std::less<>> m_Rows;
    /// The players whose whole record is known.
    std::set<std::string, std::less<>> m_Records;
};

std::vector<std::string> SplitDays(std::string_view text) {
    std::vector<std::string> days;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find(',', start), text.size());
        if (end > start)
            days.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return days;
}

void RequireKeyCount(const Strings& keys) {
    Require(keys.size() <= BackendClient::kMaxKeysPerRead, EBackendError::InvalidRequest, "Too many keys in one call");
}

} // namespace

void HoldPlayer(Store& db, const std::string& playerId) {
    if (PlayerRows* rows = db.Kept<PlayerRows>())
        rows->Hold(db, playerId);
}

PlayerData::PlayerData(Store& db, std::string playerId, ESection section)
    : m_Db(db), m_PlayerId(std::move(playerId)), m_Section(NameOf(section)) {}

template <class Work>
auto PlayerData::WithRows(Work work) const {
    if (PlayerRows* rows = m_Db.Kept<PlayerRows>())
        return work(*rows);
    // Outside a transaction each call stands alone.
    PlayerRows rows;
    if constexpr (std::is_void_v<decltype(work(rows))>) {
        work(rows);
        rows.Flush(m_Db);
    } else {
        auto result = work(rows);
        rows.Flush(m_Db);
        return result;
    }
}

std::optional<std::string> PlayerData::Find(std::string_view key) const {
    return WithRows([&](PlayerRows& rows) { return rows.Value(m_Db, m_PlayerId, m_Section, std::string(key)); });
}

KeyValues PlayerData::FindAll(const Strings& keys) const {
    return WithRows([&](PlayerRows& rows) {
        rows.Read(m_Db, m_PlayerId, m_Section, keys);
        KeyValues found;
        for (const std::string& key : keys)
            if (const auto& value = rows.Find(m_PlayerId, m_Section, key)->value)
                found[key] = *value;
        return found;
    });
}

// As the game reads the record, so that a text that support wrote counts the same on both sides.
int PlayerData::Int(std::string_view key) const {
    const auto value = Find(key);
    return value ? AmountOrZero(*value) : 0;
}

std::int64_t PlayerData::Int64(std::string_view key) const {
    const auto value = Find(key);
    return value ? Row({*value}).Int64(0) : 0;
}

void PlayerData::Set(std::string_view key, std::string_view value) {
    WithRows([&](PlayerRows& rows) { rows.Change(m_Db, m_PlayerId, m_Section, key, std::string(value)); });
}

void PlayerData::Set(std::string_view key, std::int64_t value) {
    Set(key, std::to_string(value));
}

void PlayerData::Add(std::string_view key, int amount) {
    Set(key, SaturatingAdd(Int(key), amount));
}

void PlayerData::Remove(std::string_view key) {
    WithRows([&](PlayerRows& rows) { rows.Change(m_Db, m_PlayerId, m_Section, key, std::nullopt); });
}

void PlayerData::RemoveAll(const Strings& keys) {
    WithRows([&](PlayerRows& rows) {
        for (const std::string& key : keys)
            rows.Change(m_Db, m_PlayerId, m_Section, key, std::nullopt);
    });
}

std::int64_t StoredBytes(Store& db, const std::string& playerId) {
    // The primary key leads with the player, so only their rows are read, and the values that they wrote into shared
    // groups have an index of their own. SQLite's length() counts characters, and a text cast to a blob is its bytes.
    const char* sql =
        db.Dialect() == EDialect::Sqlite
            ? "SELECT (SELECT COALESCE(SUM(length(CAST(key AS BLOB)) + length(CAST(value AS BLOB)) + ?), 0) "
              "FROM player_data WHERE player = ? AND section IN ('save', 'record')) + "
              "(SELECT COALESCE(SUM(length(CAST(key AS BLOB)) + length(CAST(value AS BLOB)) + ?), 0) "
              "FROM aside_data WHERE player = ?) + "
              "(SELECT COALESCE(SUM(length(CAST(key AS BLOB)) + length(CAST(value AS BLOB)) + ?), 0) "
              "FROM shared_group_data WHERE writer = ?)"
            : "SELECT (SELECT COALESCE(SUM(octet_length(key) + octet_length(value) + ?), 0) "
              "FROM player_data WHERE player = ? AND section IN ('save', 'record')) + "
              "(SELECT COALESCE(SUM(octet_length(key) + octet_length(value) + ?), 0) "
              "FROM aside_data WHERE player = ?) + "
              "(SELECT COALESCE(SUM(octet_length(key) + octet_length(value) + ?), 0) "
              "FROM shared_group_data WHERE writer = ?)";
    const auto row = db.First(sql, {kRowBytes, playerId, kRowBytes, playerId, kRowBytes, playerId});
    return row ? row->Int64(0) : 0;
}

std::int64_t StoredBytes(std::string_view key, std::string_view value) {
    return static_cast<std::int64_t>(key.size() + value.size()) + kRowBytes;
}

PlayerRecord::PlayerRecord(const Request& request)
    : shown(request.db, request.Caller(), ESection::Record), hidden(request.db, request.Caller(), ESection::Private),
      m_Request(request) {}

void PlayerRecord::Create() {
    Credit(m_Request.rules.startingGems);
    shown.Set(recordkey::kSeason, CurrentSeason(m_Request));
    hidden.Set("StartStamp", SecondsOf(m_Request.now));
    hidden.Set("FirstDay", DayOf(m_Request.now));
    hidden.Set("MayStartFromSave", 1);
    BeginDay();
    TakeNewDay(); // The first day follows no other, so there is nothing to roll over.
}

// A clock that went ahead and came back (a device's clock set to a later year, say) leaves marks in the future. They
// follow the clock back, so that the days after it begin again, while a day that has begun once never begins twice.
void PlayerRecord::BeginDay() {
    constexpr std::int64_t kDaysPerWeek = 7;
    const int today = DayOf(m_Request.now);
    const int lastDay = hidden.Int("LastDay");
    if (today < lastDay)
        hidden.Set("LastDay", today);
    // Never before a month that is closed, though: another server may have moved the player on from it already.
    if (const int version = shown.Int(recordkey::kSeason); version > m_Request.rules.SeasonAt(m_Request.now)) {
        if (const int season = CurrentSeason(m_Request); version > season)
            shown.Set(recordkey::kSeason, season);
    }
    if (today <= lastDay || !TakeUnbegunDay(today))
        return;
    hidden.Set("LastDay", today);
    hidden.Set("NewDay", 1);

    shown.Set(recordkey::kDailyLoginsLast, shown.Int(recordkey::kDailyLogins));
    shown.Add(recordkey::kDailyLogins, 1);
    // Login days a week since the account was made.
    const std::int64_t age = std::max<std::int64_t>(kDaysPerWeek, std::int64_t{today} - hidden.Int("FirstDay") + 1);
    shown.Set(recordkey::kDailyLoginsAverage, shown.Int(recordkey::kDailyLogins) * kDaysPerWeek / age);
    shown.Set(recordkey::kCanClaimDaily, 1);
    shown.Set(recordkey::kMegaBlasts, 0);
}

bool PlayerRecord::TakeUnbegunDay(int day) {
    constexpr std::size_t kDaysKept = 64;
    const std::vector<std::string> days = SplitDays(hidden.Find("BegunDays").value_or(""));
    const std::string text = std::to_string(day);
    if (std::ranges::find(days, text) != days.end())
        return false;
    std::string kept;
    for (std::size_t index = days.size() >= kDaysKept ? days.size() - kDaysKept + 1 : 0; index < days.size(); ++index)
        (kept += days[index]) += ',';
    hidden.Set("BegunDays", kept + text);
    return true;
}

bool PlayerRecord::TakeNewDay() {
    const bool isNewDay = hidden.Int("NewDay") == 1;
    hidden.Remove("NewDay");
    return isNewDay;
}

bool PlayerRecord::TakeStartFromSave() {
    const bool may = hidden.Int("MayStartFromSave") == 1;
    hidden.Remove("MayStartFromSave");
    return may;
}

int PlayerRecord::Gems() const {
    return shown.Int(recordkey::kGems);
}

int PlayerRecord::Credit(int gems) {
    ChangeGems(gems);
    return gems;
}

bool PlayerRecord::Spend(int gems) {
    if (gems < 0 || gems > Gems())
        return false;
    ChangeGems(-gems);
    NoteGemsSpent(m_Request, hidden, gems);
    return true;
}

void PlayerRecord::ChangeGems(int change) {
    shown.Set(recordkey::kGems, std::clamp(SaturatingAdd(Gems(), change), 0, m_Request.rules.maxGems));
    shown.Add(recordkey::kTotalGems, change);
    RenewVoucher();
}

// When the balance differs from the voucher's, and once a day besides, so that the voucher that the game keeps is
// always well within its days: a read that changes nothing else writes nothing.
void PlayerRecord::RenewVoucher() {
    constexpr std::int64_t kRenewedAfterSeconds = 24 * 60 * 60;
    const std::string& secret = m_Request.rules.voucherSecret;
    if (secret.empty())
        return;
    const std::optional<GemVoucher> kept = ReadGemVoucher(secret, shown.Find(kGemVoucherKey).value_or(""));
    const std::int64_t serial = hidden.Int64(kGemSerialKey);
    const std::int64_t now = SecondsOf(m_Request.now);
    const bool vouchesForBalance =
        kept && kept->player == m_Request.Caller() && kept->serial == serial && kept->gems == Gems();
    if (vouchesForBalance && now - kept->issued < kRenewedAfterSeconds)
        return;
    const std::int64_t next = vouchesForBalance ? serial : serial + 1;
    if (next != serial)
        hidden.Set(kGemSerialKey, next);
    shown.Set(kGemVoucherKey, WriteGemVoucher(secret, {m_Request.Caller(), next, Gems(), now}));
}

UserDataResult ReadUserData(const Request& request, EUserData kind, const std::string& playerId, const Strings& keys) {
    RequireKeyCount(keys);
    const bool isOwn = playerId == request.Caller();
    Require(isOwn || kind == EUserData::ReadOnly, EBackendError::NotAllowed, "A cloud save is private");
    RequireAccount(request, playerId);
    if (kind == EUserData::Aside)
        return ReadAside(request, keys);
    if (isOwn && kind == EUserData::ReadOnly) {
        PlayerRecord record(request);
        record.BeginDay();
        record.TakeStartFromSave(); // The game has its balance now, and that is what it goes on from.
        record.RenewVoucher();
        DropPastEventProgress(request);
    }

    const PlayerData data(request.db, playerId, kind == EUserData::Writable ? ESection::Save : ESection::Record);
    UserDataResult result{data.FindAll(keys)};
    if (kind == EUserData::Writable)
        AddKeptKeys(request, keys, result.data);
    // Another player's voucher would let its bearer take up the gems of an account that is gone.
    if (!isOwn)
        result.data.erase(std::string(kGemVoucherKey));
    return result;
}

namespace {

/// Refuses a change that makes the caller's StoredBytes `total`, past what one player may keep.
void RequireRoomFor(const Request& request, std::int64_t total) {
    if (total > request.rules.maxStoredBytesPerPlayer)
        throw Refusal(EBackendError::PlayerDataFull,
                      fmt::format("The player's data would take {} bytes, past the {} that one player may keep", total,
                                  request.rules.maxStoredBytesPerPlayer));
}

/// Writes those of `values` that differ from the caller's save in one statement, which reads what they replace as it
/// writes them, and returns how much more room the save takes. PostgreSQL only.
std::int64_t WriteSaveAtOnce(const Request& request, const KeyValues& values) {
    std::vector<std::string_view> keys, texts;
    std::int64_t growth = 0;
    for (const auto& [key, value] : values) {
        keys.push_back(key);
        texts.push_back(value);
        growth += StoredBytes(key, value);
    }
    const std::string keyArray = ArrayText(keys), valueArray = ArrayText(texts);
    // Every part of the statement sees the save as it was before it, so `replaced` holds the rows that it replaces.
    // The count of rows written is the change's, which a value written as it was is not part of.
    const Store::Value given[] = {keyArray, valueArray, request.Caller(), request.Caller(), kRowBytes};
    const std::vector<Row> rows = request.db.QueryList(
        "WITH given AS (SELECT * FROM unnest(CAST(? AS TEXT[]), CAST(? AS TEXT[])) AS given (key, value)), "
        "replaced AS (SELECT key, value FROM player_data "
        "WHERE player = ? AND section = 'save' AND key IN (SELECT key FROM given)) "
        "INSERT INTO player_data (player, section, key, value) SELECT ?, 'save', key, value FROM given "
        "ON CONFLICT (player, section, key) DO UPDATE SET value = excluded.value "
        "WHERE player_data.value <> excluded.value "
        "RETURNING (SELECT COALESCE(SUM(octet_length(key) + octet_length(value) + ?), 0) FROM replaced)",
        given);
    // No row comes back when nothing was written, and then nothing grew.
    return rows.empty() ? 0 : growth - rows.front().Int64(0);
}

} // namespace

void RequireRoom(const Request& request, std::int64_t growth) {
    // A change that leaves as much room as before is made, even past the quota: a save that shrinks must go through.
    if (growth > 0)
        RequireRoomFor(request, StoredBytes(request.db, request.Caller()) + growth);
}

void WriteUserData(const Request& request, const KeyValues& values) {
    Require(values.size() <= BackendClient::kMaxKeysPerUpdate, EBackendError::InvalidRequest,
            "Too many keys in one update");
    RequireWritableKeys(values);
    if (request.db.Dialect() == EDialect::Postgres) {
        // Written first and undone with the rest of the call if it takes more room than there is.
        if (WriteSaveAtOnce(request, values) > 0)
            RequireRoomFor(request, StoredBytes(request.db, request.Caller()));
        return;
    }
    PlayerData save(request.db, request.Caller(), ESection::Save);
    Strings keys;
    std::int64_t growth = 0;
    for (const auto& [key, value] : values) {
        keys.push_back(key);
        growth += StoredBytes(key, value);
    }
    for (const auto& [key, value] : save.FindAll(keys))
        growth -= StoredBytes(key, value);
    RequireRoom(request, growth);
    for (const auto& [key, value] : values)
        save.Set(key, value);
}

void EraseUserData(const Request& request, const Strings& keys) {
    RequireKeyCount(keys);
    PlayerData(request.db, request.Caller(), ESection::Save).RemoveAll(keys);
}

} // namespace ff::server
