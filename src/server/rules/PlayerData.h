// A player's key-value data in the store, and the record that the backend keeps in it.
#pragma once

#include "platform/backend/RecordKeys.h"
#include "server/rules/Request.h"

namespace ff::server {

enum class ESection {
    Save,    ///< The game reads and writes it.
    Record,  ///< The game reads it.
    Private, ///< The game never sees it.
};

class PlayerData {
public:
    PlayerData(Store& db, std::string playerId, ESection section);

    std::optional<std::string> Find(std::string_view key) const;
    /// Those of the keys that have a value, in one query at most. What a transaction has read or changed once it
    /// reads no more, and its changes go to the store together, before it asks the store anything else.
    KeyValues FindAll(const Strings& keys) const;
    /// A key without a value, or with one that is no amount as ReadAmount says, reads as 0.
    int Int(std::string_view key) const;
    std::int64_t Int64(std::string_view key) const;

    void Set(std::string_view key, std::string_view value);
    void Set(std::string_view key, std::int64_t value);
    /// Saturates at the limits of 32 bits, which is what the game can read.
    void Add(std::string_view key, int amount);
    void Remove(std::string_view key);
    void RemoveAll(const Strings& keys);

private:
    /// Runs `work` on what the transaction knows of the players' data.
    template <class Work>
    auto WithRows(Work work) const;

    Store& m_Db;
    std::string m_PlayerId;
    const char* m_Section;
};

/// What a player's save and record, the shop they keep aside, and the values that they wrote into shared groups, take
/// up in the store: each key and value, and what the store spends on a row beside them.
std::int64_t StoredBytes(Store& db, const std::string& playerId);
/// What one key and value count for in StoredBytes.
std::int64_t StoredBytes(std::string_view key, std::string_view value);
/// Refuses a change that would grow the caller's StoredBytes by `growth` past what one player may keep.
void RequireRoom(const Request& request, std::int64_t growth);

/// The record's key of the caller's latest gem voucher, which only the caller may read.
inline constexpr std::string_view kGemVoucherKey = recordkey::kGemVoucher;
/// The private key of the serial that the caller's latest voucher names.
inline constexpr std::string_view kGemSerialKey = "GemSerial";

/// The caller's gems, login counters and daily allowances.
class PlayerRecord {
public:
    explicit PlayerRecord(const Request& request);

    /// Writes the record of a new account.
    void Create();
    /// On the first call of a server day, counts the login and renews the daily reward and the mega blast.
    void BeginDay();
    /// True once after each day that began.
    bool TakeNewDay();
    /// True if `day` has not begun before, which it now has. The latest days begun are kept.
    bool TakeUnbegunDay(int day);
    /// True if the account is new and its record has not yet been read; then never again.
    bool TakeStartFromSave();

    int Gems() const;
    /// Signs the balance as it is now, for the game to keep. A balance that has changed since the last voucher is
    /// vouched for under the next serial, which replaces every voucher before it.
    void RenewVoucher();
    /// Returns `gems`.
    int Credit(int gems);
    /// Takes nothing unless the balance covers `gems`.
    bool Spend(int gems);

    PlayerData shown;
    PlayerData hidden;

private:
    void ChangeGems(int change);

    const Request& m_Request;
};

UserDataResult ReadUserData(const Request& request, EUserData kind, const std::string& playerId, const Strings& keys);
void WriteUserData(const Request& request, const KeyValues& values);
void EraseUserData(const Request& request, const Strings& keys);

} // namespace ff::server
