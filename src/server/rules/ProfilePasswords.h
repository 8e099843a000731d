// The passwords that prove a game-services profile: a player chooses one at the profile's first sign-in, and types it
// on the next device. The backend keeps a slow salted hash of it, and bounds the tries at each profile and from each
// address, in the store, so that the servers of one store share the count.
//
// Hashing takes a good part of a second on purpose, so it runs between two short transactions, never inside one.
#pragma once

#include "server/rules/Request.h"

#include <string>

namespace ff::server {

/// Makes the slow hash. Only a server has one: the embedded backend takes a profile on its word.
class PasswordHasher {
public:
    virtual ~PasswordHasher() = default;
    /// The hash of `password` under `salt` (hexadecimal), in hexadecimal, at `cost`.
    virtual std::string Hash(const std::string& password, const std::string& salt, std::int64_t cost) const = 0;
    /// What a new hash is made at.
    virtual std::int64_t Cost() const = 0;
};

/// Sign-ins that check a password, per profile and per address, in a window that starts at the first of them.
inline constexpr std::int64_t kTriesPerProfile = 10;
inline constexpr std::int64_t kTriesPerAddress = 30;
inline constexpr std::int64_t kTryWindowSeconds = 3600;
/// In bytes of UTF-8.
inline constexpr std::size_t kShortestPassword = 6;
inline constexpr std::size_t kLongestPassword = 128;
/// Each try keeps its profile's name for the window, so a name is bounded too.
inline constexpr std::size_t kLongestProfileName = 128;

/// What was found of a profile's password before the transaction that uses it.
struct ProfileCheck {
    enum class EOutcome {
        OnTrust, ///< Not a profile, or a backend that takes profiles on their word.
        Proven,  ///< The password is the one kept.
        Wrong,
        Taken, ///< A new profile was asked for, and the name has another password already.
        New,   ///< Nobody has claimed the name: `salt` and `hash` are the password's, to keep.
    };
    EOutcome outcome = EOutcome::OnTrust;
    std::string salt, hash;
    std::int64_t cost = 0;
};

bool IsGameService(EIdentityKind kind);

/// The first transaction: refuses a profile named without a password, counts the try and refuses it past the bounds.
/// Gives the kept salt, hash and cost of the profile, if it has them.
struct KeptPassword {
    bool isKept = false;
    std::string salt, hash;
    std::int64_t cost = 0;
};
KeptPassword CountPasswordTry(const Request& request, const Identity& identity, const std::string& address);

/// Between the transactions: the slow part.
ProfileCheck CheckPassword(const PasswordHasher& hasher, const Identity& identity, const KeptPassword& kept);

/// The first transaction of a sign-in that brings, in place of the password, the token of an earlier proven one:
/// proven if the token is the profile's under `secret`, without the slow hash and without counting a try; refused as a
/// wrong password otherwise. Reads only.
ProfileCheck CheckProfileToken(const Request& request, const Identity& identity, std::string_view secret);
/// What a proven sign-in gives its device, to prove the profile with at the next one. Kept nowhere by the backend: it
/// is made again from the password's salt, so it stops proving anything once the password has changed.
std::string ProfileToken(std::string_view secret, const Identity& identity, std::string_view salt);

/// In the transaction of the login or the link, before the identity leads anywhere: refuses what the check found
/// wrong, and a claim of a name that somebody else holds. `owner` is who holds the identity now, if anybody.
void RequireProfileProof(const Request& request, const Identity& identity, const ProfileCheck& check,
                         const std::optional<std::string>& owner);
/// Once the identity is the caller's: keeps the password of a profile that this sign-in claimed, and counts the
/// profile's tries afresh after a proven one.
void KeepClaimedPassword(const Request& request, const Identity& identity, const ProfileCheck& check);

} // namespace ff::server
