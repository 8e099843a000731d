#include "server/rules/CloudCopies.h"

#include "platform/backend/Grants.h"
#include "server/rules/Ledger.h"
#include "server/rules/PlayerData.h"
#include "server/rules/Upkeep.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

namespace ff::server {
namespace {

/// Far beyond any number of copies, and far enough below the limit that adding one never overflows.
constexpr std::int64_t kMaxVersion = std::numeric_limits<std::int64_t>::max() / 2;

/// What the store keeps beside one player's copy. A time of 0 is none.
struct Copy {
    std::int64_t version = 0;
    std::int64_t saved = 0;
    std::int64_t asideSaved = 0;
    std::int64_t asideSince = 0;
    /// The device that has written the copy since `writerBase`, the version that it went on from; none after a swap.
    std::string writer;
    std::int64_t writerBase = 0;

    /// A device's copies go on from each other: one made from a version that the same device has written since is no
    /// older than the shop, though the device may not yet have kept the versions that its later copies were given.
    bool IsStale(std::int64_t from, const std::string& device) const {
        return from < version && !(!writer.empty() && writer == device && from >= writerBase);
    }
    void WrittenBy(const std::string& device, std::int64_t from) {
        if (writer != device) {
            writer = device;
            writerBase = from;
        }
    }

    bool HasAside(std::int64_t now) const { return asideSince != 0 && now - asideSince < kAsideSeconds; }
};

Copy ReadCopy(Store& db, const std::string& playerId) {
    const auto row =
        db.First("SELECT version, saved, COALESCE(aside_saved, 0), COALESCE(aside_since, 0), writer, writer_base "
                 "FROM cloud_copies WHERE player = ?",
                 {playerId});
    return row ? Copy{row->Int64(0), row->Int64(1), row->Int64(2), row->Int64(3), row->Text(4), row->Int64(5)} : Copy{};
}

void WriteCopy(Store& db, const std::string& playerId, const Copy& copy) {
    // A time of 0 goes in as NULL, so that the index of shops kept aside holds only those.
    db.Execute("INSERT INTO cloud_copies (player, version, saved, aside_saved, aside_since, writer, writer_base) "
               "VALUES (?, ?, ?, CASE WHEN ? = 0 THEN NULL ELSE ? END, CASE WHEN ? = 0 THEN NULL ELSE ? END, ?, ?) "
               "ON CONFLICT (player) DO UPDATE SET version = excluded.version, saved = excluded.saved, "
               "aside_saved = excluded.aside_saved, aside_since = excluded.aside_since, writer = excluded.writer, "
               "writer_base = excluded.writer_base",
               {playerId, copy.version, copy.saved, copy.asideSaved, copy.asideSaved, copy.asideSince, copy.asideSince,
                copy.writer, copy.writerBase});
}

std::int64_t Now(const Request& request) {
    return SecondsOf(UpkeepTime(request.db));
}

void WriteValues(const Request& request, const KeyValues& values) {
    PlayerData save(request.db, request.Caller(), ESection::Save);
    for (const auto& [key, value] : values)
        save.Set(key, value);
}

/// The caller's copy as it is now, kept aside in place of whatever was. Nothing is, when there is no copy.
void KeepCopyAside(const Request& request, Copy& copy, std::int64_t now) {
    if (!request.db.First("SELECT 1 FROM player_data WHERE player = ? AND section = 'save'", {request.Caller()}))
        return;
    request.db.Execute("DELETE FROM aside_data WHERE player = ?", {request.Caller()});
    request.db.Execute("INSERT INTO aside_data (player, key, value) "
                       "SELECT player, key, value FROM player_data WHERE player = ? AND section = 'save'",
                       {request.Caller()});
    copy.asideSaved = copy.saved;
    copy.asideSince = now;
}

/// As RequireRoom, for a change already made that took the caller's data from `before` bytes to what it is now.
void RequireRoomSince(const Request& request, std::int64_t before) {
    const std::int64_t after = StoredBytes(request.db, request.Caller());
    if (after > before && after > request.rules.maxStoredBytesPerPlayer)
        throw Refusal(EBackendError::PlayerDataFull,
                      fmt::format("The player's data would take {} bytes, past the {} that one player may keep", after,
                                  request.rules.maxStoredBytesPerPlayer));
}

} // namespace

std::int64_t CloudVersion(Store& db, const std::string& playerId) {
    const auto row = db.First("SELECT version FROM cloud_copies WHERE player = ?", {playerId});
    return row ? row->Int64(0) : 0;
}

void RequireWritableKeys(const KeyValues& values) {
    Require(!values.contains(std::string(kCloudVersionKey)) && !values.contains(std::string(kCloudSavedAtKey)),
            EBackendError::NotAllowed, "The backend keeps the copy's version and time itself");
}

CloudCopy SaveCloudCopy(const Request& request, const CloudUpload& upload) {
    Require(upload.values.size() <= BackendClient::kMaxKeysPerCopy, EBackendError::InvalidRequest,
            "Too many keys in one copy");
    RequireWritableKeys(upload.values);
    // It would be swapped in for the copy as a shop with nothing in it.
    Require(upload.mode != ECloudSave::SetAside || !upload.values.empty(), EBackendError::InvalidRequest,
            "No shop to keep aside");
    Require(upload.version <= kMaxVersion, EBackendError::InvalidRequest, "The copy's version is out of range");
    Require(upload.grants.size() <= kMaxGrantsAtOnce, EBackendError::InvalidRequest, "Too many grants in one copy");
    Require(std::ranges::all_of(upload.grants, IsGrantKey), EBackendError::InvalidRequest,
            "A grant's key is malformed");

    const std::int64_t now = Now(request);
    const std::int64_t before = StoredBytes(request.db, request.Caller());
    Copy copy = ReadCopy(request.db, request.Caller());
    switch (upload.mode) {
    case ECloudSave::Newest:
        if (copy.IsStale(upload.version, request.session.device))
            throw Refusal(EBackendError::StaleCloudCopy,
                          fmt::format("The copy was made from version {}, and another device has saved version {}",
                                      upload.version, copy.version));
        copy.WrittenBy(request.session.device, std::min(copy.version, upload.version));
        copy.version = std::max(copy.version, upload.version) + 1;
        break;
    case ECloudSave::Replace:
        KeepCopyAside(request, copy, now);
        copy.WrittenBy(request.session.device, std::min(copy.version, upload.version));
        copy.version = std::min(copy.version, kMaxVersion) + 1;
        break;
    case ECloudSave::SetAside:
        request.db.Execute("DELETE FROM aside_data WHERE player = ?", {request.Caller()});
        for (const auto& [key, value] : upload.values)
            request.db.Execute("INSERT INTO aside_data (player, key, value) VALUES (?, ?, ?)",
                               {request.Caller(), key, value});
        copy.asideSaved = now;
        copy.asideSince = now;
        break;
    }
    if (upload.mode != ECloudSave::SetAside) {
        WriteValues(request, upload.values);
        copy.saved = now;
        // The copy holds these grants' goods now, so they are handed back no more.
        AcknowledgeGrants(request, upload.grants);
    }
    RequireRoomSince(request, before);
    WriteCopy(request.db, request.Caller(), copy);
    return {copy.version};
}

CloudCopy SwapCloudCopy(const Request& request) {
    const std::int64_t now = Now(request);
    Copy copy = ReadCopy(request.db, request.Caller());
    Require(copy.HasAside(now), EBackendError::NotFound, "No shop is kept aside");
    const std::vector<Row> cloud = request.db.Query(
        "SELECT key, value FROM player_data WHERE player = ? AND section = 'save'", {request.Caller()});
    request.db.Execute("DELETE FROM player_data WHERE player = ? AND section = 'save'", {request.Caller()});
    request.db.Execute("INSERT INTO player_data (player, section, key, value) "
                       "SELECT player, 'save', key, value FROM aside_data WHERE player = ?",
                       {request.Caller()});
    request.db.Execute("DELETE FROM aside_data WHERE player = ?", {request.Caller()});
    for (const Row& row : cloud)
        request.db.Execute("INSERT INTO aside_data (player, key, value) VALUES (?, ?, ?)",
                           {request.Caller(), row.Text(0), row.Text(1)});
    // Each shop keeps the time it was last played; the one set aside now is given back for the days from now.
    std::swap(copy.saved, copy.asideSaved);
    copy.asideSince = cloud.empty() ? 0 : now;
    if (cloud.empty())
        copy.asideSaved = 0;
    copy.version = std::min(copy.version, kMaxVersion) + 1;
    // The shop that was the copy is aside now: no copy made from it goes on from the one swapped in.
    copy.writer.clear();
    copy.writerBase = copy.version;
    WriteCopy(request.db, request.Caller(), copy);
    return {copy.version};
}

void AddKeptKeys(const Request& request, const Strings& keys, KeyValues& data) {
    const auto asks = [&](std::string_view key) { return std::ranges::find(keys, key) != keys.end(); };
    if (!asks(kCloudVersionKey) && !asks(kCloudSavedAtKey))
        return;
    const Copy copy = ReadCopy(request.db, request.Caller());
    if (asks(kCloudVersionKey))
        data[std::string(kCloudVersionKey)] = std::to_string(copy.version);
    if (asks(kCloudSavedAtKey) && copy.saved != 0)
        data[std::string(kCloudSavedAtKey)] = std::to_string(copy.saved);
}

UserDataResult ReadAside(const Request& request, const Strings& keys) {
    UserDataResult result;
    const Copy copy = ReadCopy(request.db, request.Caller());
    if (!copy.HasAside(Now(request)) || keys.empty())
        return result;
    std::string sql = "SELECT key, value FROM aside_data WHERE player = ? AND key IN (?";
    for (std::size_t index = 1; index < keys.size(); ++index)
        sql += ", ?";
    std::vector<Store::Value> values{request.Caller()};
    values.insert(values.end(), keys.begin(), keys.end());
    for (const Row& row : request.db.QueryList((sql + ")").c_str(), values))
        result.data[row.Text(0)] = row.Text(1);
    if (copy.asideSaved != 0 && std::ranges::find(keys, kCloudSavedAtKey) != keys.end())
        result.data[std::string(kCloudSavedAtKey)] = std::to_string(copy.asideSaved);
    return result;
}

int EraseOldAsides(Store& db, ServerTime now) {
    const std::int64_t before = SecondsOf(now) - kAsideErasedSeconds;
    db.Execute("DELETE FROM aside_data WHERE player IN (SELECT player FROM cloud_copies WHERE aside_since <= ?)",
               {before});
    return db.Execute("UPDATE cloud_copies SET aside_saved = NULL, aside_since = NULL WHERE aside_since <= ?",
                      {before});
}

} // namespace ff::server
