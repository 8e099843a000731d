/*
 * Resolves identities to player accounts and keeps the accounts' names, login times and deletion
 * marks as rows in the request's store. LogIn and LinkIdentity follow one path: hold the identity,
 * look up its owner, have the proof checked, and only then write. Changes apply to the session's
 * player, whom LogIn sets itself. Names are compared by a folded key, which RenameAccount writes
 * and FindAccountByName searches.
 */
#include "server/rules/Accounts.h"

#include "platform/backend/RecordKeys.h"
#include "server/rules/NormalName.h"
#include "server/rules/PlayerData.h"
#include "server/rules/ProfilePasswords.h"

#include <fmt/format.h>

#include <algorithm>

namespace ff::server {
namespace {

std::optional<std::string> OwnerOf(const Request& request, const Identity& identity) {
    Require(!identity.id.empty(), EBackendError::InvalidRequest, "The identity is empty");
    const auto row = request.db.First("SELECT player FROM identities WHERE kind = ? AND identity = ?",
                                      {static_cast<int>(identity.kind), identity.id});
    return row ? std::optional(row->Text(0)) : std::nullopt;
}

// Call it before OwnerOf, so that the answer stays true until the write that depends on it. The
// kind is part of the key, so equal ids of two kinds don't wait for each other.
void HoldIdentity(const Request& request, const Identity& identity) {
    request.db.Hold(fmt::format("identity:{}:{}", static_cast<int>(identity.kind), identity.id));
}

// The identity gets an ordinal one above the caller's highest, or 1 if they have none, so it
// becomes their latest. One that already has a row is moved to the caller and ranked anew: a
// player with ordinals 1 and 2 gets it as 3.
void GiveToCaller(const Request& request, const Identity& identity) {
    request.db.Execute(
        "INSERT INTO identities (kind, identity, player, ordinal) VALUES (?, ?, ?, "
        "(SELECT COALESCE(MAX(ordinal), 0) + 1 FROM identities WHERE player = ?)) "
        "ON CONFLICT (kind, identity) DO UPDATE SET player = excluded.player, ordinal = excluded.ordinal",
        {static_cast<int>(identity.kind), identity.id, request.Caller(), request.Caller()});
}

bool AccountExists(const Request& request, const std::string& playerId) {
    return request.db.First("SELECT 1 FROM accounts WHERE id = ?", {playerId}).has_value();
}

/// Scrambled from the time and the identity rather than drawn at random, so that a seeded run gets the same id again;
/// the identity keeps the accounts made in the same second from trying the same ids, and colliding.
std::string NewPlayerId(const Request& request, const Identity& identity) {
    // The factor is odd, so multiplying modulo 2^32 maps each serial to a different id, and the
    // loop below can't try an id twice before it has been through them all.
    constexpr std::uint32_t kScramble = 2654435761U;
    // FNV-1a, the same on every build.
    std::uint32_t mixed = 2166136261U;
    // Without the cast, a byte above 127 would be sign-extended where char is signed and give a
    // different id there.
    for (const char byte : fmt::format("{}:{}", static_cast<int>(identity.kind), identity.id))
        mixed = (mixed ^ static_cast<unsigned char>(byte)) * 16777619U;
    for (auto serial = static_cast<std::uint32_t>(SecondsOf(request.now)) ^ mixed;; ++serial) {
        std::string id = fmt::format("{:08X}", serial * kScramble);
        // Nor one that was erased while its vouchers may still be shown.
        if (!AccountExists(request, id) && !request.db.First("SELECT 1 FROM erased_accounts WHERE id = ?", {id}))
            return id;
    }
}

// Of several identities of one kind, this is the one given to the caller last; the result is empty
// if there is none.
std::string LatestIdentity(const Request& request, EIdentityKind kind) {
    const auto row =
        request.db.First("SELECT identity FROM identities WHERE player = ? AND kind = ? ORDER BY ordinal DESC",
                         {request.Caller(), static_cast<int>(kind)});
    return row ? row->Text(0) : std::string();
}

} // namespace

LoginResult LogIn(const Request& request, const Identity& identity, bool createAccount, const ProfileCheck& check) {
    const std::int64_t now = SecondsOf(request.now);

    // Two logins with the same new identity make one account, and a login waits for the calls of the player it finds.
    HoldIdentity(request, identity);
    const std::optional<std::string> owner = OwnerOf(request, identity);
    if (owner)
        HoldPlayer(request.db, *owner);
    // A password or token was checked before this transaction began, so the result is set against
    // the owner as found now, under the holds.
    RequireProfileProof(request, identity, check, owner);
    Require(owner || createAccount, EBackendError::NotFound, "No account has this identity");
    const std::string playerId = owner ? *owner : NewPlayerId(request, identity);
    // This has to come before GiveToCaller and PlayerRecord, which work on the session's player; a
    // login starts without one.
    request.session.playerId = playerId;
    if (owner) {
        request.db.ExecuteLater("UPDATE accounts SET last_login = ? WHERE id = ?", {now, playerId});
    } else {
        // The display name and its key are left to the columns' defaults until RenameAccount fills
        // them.
        request.db.Execute("INSERT INTO accounts (id, first_login, last_login) VALUES (?, ?, ?)", {playerId, now, now});
        GiveToCaller(request, identity);
        PlayerRecord(request).Create();
    }
    KeepClaimedPassword(request, identity, check);
    return {playerId, {playerId, kPlayerEntityType}, !owner};
}

void LinkIdentity(const Request& request, const Identity& identity, bool force, const ProfileCheck& check) {
    // A device's player moves it to their account on purpose. A profile taken so would lead its owner's next login
    // into the taker's account.
    Require(!force || identity.kind == EIdentityKind::AndroidDevice || identity.kind == EIdentityKind::IosDevice,
            EBackendError::NotAllowed, "Only a device may be taken from another account");
    HoldIdentity(request, identity);
    const std::optional<std::string> owner = OwnerOf(request, identity);
    RequireProfileProof(request, identity, check, owner);
    // An owned identity gets past this in two cases: a device taken by force, and a profile that
    // is already the caller's own. Linking one's own device again without force is refused, with a
    // code that tells it from somebody else's device.
    if (owner && !force) {
        const bool isOwn = *owner == request.Caller();
        if (IsGameService(identity.kind))
            Require(isOwn, EBackendError::GameServiceLinkedElsewhere, "The profile belongs to another account");
        else if (isOwn)
            throw Refusal(EBackendError::DeviceAlreadyLinked, "The device is already linked");
        else
            throw Refusal(EBackendError::DeviceLinkedElsewhere, "The device belongs to another account");
    }
    GiveToCaller(request, identity);
    KeepClaimedPassword(request, identity, check);
}

// An empty id doesn't take the shortcut, as it would equal the caller of a session that has no
// player yet.
void RequireAccount(const Request& request, const std::string& playerId) {
    // The caller's own account was found with their ticket, in the same transaction.
    if (!playerId.empty() && playerId == request.Caller())
        return;
    Require(AccountExists(request, playerId), EBackendError::NotFound, "There is no such player");
}

AccountInfo ReadAccount(const Request& request, const std::string& playerId) {
    const auto row =
        request.db.First("SELECT display_name, first_login, last_login FROM accounts WHERE id = ?", {playerId});
    Require(row.has_value(), EBackendError::NotFound, "There is no such player");
    AccountInfo info{playerId, row->Text(0), row->Int64(1), row->Int64(2)};
    // A device id is all it takes to log in, so only its owner sees it.
    if (playerId == request.Caller()) {
        info.androidDeviceId = LatestIdentity(request, EIdentityKind::AndroidDevice);
        info.iosDeviceId = LatestIdentity(request, EIdentityKind::IosDevice);
    }
    return info;
}

// The country is the backend's own setting, the same for each player, so the store is asked only
// whether the player exists.
PlayerProfile ReadProfile(const Request& request, const std::string& playerId) {
    RequireAccount(request, playerId);
    return {playerId, {request.rules.countryCode}};
}

AccountInfo FindAccountByName(const Request& request, const std::string& displayName) {
    const std::string name = NormalName(displayName).value_or("");
    const auto row = request.db.First("SELECT id FROM accounts WHERE name_key = ?", {FoldedName(name)});
    Require(row.has_value(), EBackendError::NotFound, "No player has this name");
    return ReadAccount(request, row->Text(0));
}

// Bytes of a multi-byte UTF-8 character lie outside A to Z and stay as they are: "ÉVA" becomes
// "Éva", not "éva".
std::string FoldedName(std::string_view name) {
    std::string folded(name);
    for (char& character : folded) {
        if (character >= 'A' && character <= 'Z')
            character = static_cast<char>(character - 'A' + 'a');
    }
    return folded;
}

std::string ValidName(const Request& request, const std::string& given) {
    // Counts each byte that isn't a UTF-8 continuation byte (10xxxxxx), so the limit is in code
    // points: "Zoë" takes four bytes and counts as three.
    const auto startsCharacter = [](unsigned char byte) { return (byte & 0xC0U) != 0x80U; };
    const std::optional<std::string> name = NormalName(given);
    Require(name.has_value(), EBackendError::InvalidRequest, "The name is not UTF-8");
    Require(!name->empty(), EBackendError::InvalidRequest, "The name is blank");
    Require(std::ranges::count_if(*name, startsCharacter) <= request.rules.maxNameLength, EBackendError::InvalidRequest,
            "The name is too long");
    return *name;
}

void RenameAccount(const Request& request, const std::string& displayName) {
    const std::string name = ValidName(request, displayName);
    const std::string key = FoldedName(name);
    // Leaving out the caller's own row lets them change only the case of their name, such as
    // "anna" to "Anna", though the key stays the same.
    Require(!request.db.First("SELECT 1 FROM accounts WHERE name_key = ? AND id <> ?", {key, request.Caller()}),
            EBackendError::AlreadyExists, "The name is taken");
    request.db.Execute("UPDATE accounts SET display_name = ?, name_key = ? WHERE id = ?",
                       {name, key, request.Caller()});
}

void MarkForDeletion(const Request& request, bool marked) {
    const ServerTime due = request.now + std::chrono::days{request.rules.deletionGraceDays};
    // CASE has no ELSE, so lifting the mark sets delete_after to NULL. Marking again counts the
    // grace period from the new request.
    request.db.Execute("UPDATE accounts SET delete_after = CASE WHEN ? = 1 THEN ? END WHERE id = ?",
                       {marked ? 1 : 0, SecondsOf(due), request.Caller()});
    PlayerRecord(request).shown.Set(recordkey::kIsDeleting, marked ? 1 : 0);
}

} // namespace ff::server
