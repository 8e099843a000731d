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

std::vector<Store::Value> KeyValuesOf(const std::string& playerId, const char* section, const Strings& keys) {
    std::vector<Store::Value> values{playerId, section};
    values.insert(values.end(), keys.begin(), keys.end());
    return values;
}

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

PlayerData::PlayerData(Store& db, std::string playerId, ESection section)
    : m_Db(db), m_PlayerId(std::move(playerId)), m_Section(NameOf(section)) {}

std::optional<Row> PlayerData::Select(std::string_view key) const {
    return m_Db.First("SELECT value FROM player_data WHERE player = ? AND section = ? AND key = ?",
                      {m_PlayerId, m_Section, key});
}

std::optional<std::string> PlayerData::Find(std::string_view key) const {
    const auto row = Select(key);
    return row ? std::optional(row->Text(0)) : std::nullopt;
}

KeyValues PlayerData::FindAll(const Strings& keys) const {
    KeyValues found;
    if (keys.empty())
        return found;
    const std::string sql =
        "SELECT key, value FROM player_data WHERE player = ? AND section = ? AND key IN " + Placeholders(keys.size());
    for (const Row& row : m_Db.QueryList(sql.c_str(), KeyValuesOf(m_PlayerId, m_Section, keys)))
        found[row.Text(0)] = row.Text(1);
    return found;
}

// As the game reads the record, so that a text that support wrote counts the same on both sides.
int PlayerData::Int(std::string_view key) const {
    const auto row = Select(key);
    return row ? AmountOrZero(row->Text(0)) : 0;
}

std::int64_t PlayerData::Int64(std::string_view key) const {
    const auto row = Select(key);
    return row ? row->Int64(0) : 0;
}

void PlayerData::Set(std::string_view key, std::string_view value) {
    m_Db.Execute("INSERT INTO player_data (player, section, key, value) VALUES (?, ?, ?, ?) "
                 "ON CONFLICT (player, section, key) DO UPDATE SET value = excluded.value",
                 {m_PlayerId, m_Section, key, value});
}

void PlayerData::Set(std::string_view key, std::int64_t value) {
    Set(key, std::to_string(value));
}

void PlayerData::Add(std::string_view key, int amount) {
    Set(key, SaturatingAdd(Int(key), amount));
}

void PlayerData::Remove(std::string_view key) {
    m_Db.Execute("DELETE FROM player_data WHERE player = ? AND section = ? AND key = ?", {m_PlayerId, m_Section, key});
}

void PlayerData::RemoveAll(const Strings& keys) {
    if (keys.empty())
        return;
    const std::string sql =
        "DELETE FROM player_data WHERE player = ? AND section = ? AND key IN " + Placeholders(keys.size());
    m_Db.QueryList(sql.c_str(), KeyValuesOf(m_PlayerId, m_Section, keys));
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

void RequireRoom(const Request& request, std::int64_t growth) {
    // A change that leaves as much room as before is made, even past the quota: a save that shrinks must go through.
    if (growth <= 0)
        return;
    const std::int64_t total = StoredBytes(request.db, request.Caller()) + growth;
    if (total > request.rules.maxStoredBytesPerPlayer)
        throw Refusal(EBackendError::PlayerDataFull,
                      fmt::format("The player's data would take {} bytes, past the {} that one player may keep", total,
                                  request.rules.maxStoredBytesPerPlayer));
}

void WriteUserData(const Request& request, const KeyValues& values) {
    Require(values.size() <= BackendClient::kMaxKeysPerUpdate, EBackendError::InvalidRequest,
            "Too many keys in one update");
    RequireWritableKeys(values);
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
