#include "server/rules/ProfilePasswords.h"

#include "server/rules/GemVoucher.h"
#include "server/rules/SecureRandom.h"

#include <fmt/format.h>

namespace ff::server {
namespace {

constexpr std::size_t kSaltBytes = 16;

std::string ProfileKey(const Identity& identity) {
    return fmt::format("{}:{}", static_cast<int>(identity.kind), identity.id);
}

/// Counts one try against the bound of `scope`'s `key`, whose window starts again once it has passed.
void CountTry(const Request& request, const char* scope, const std::string& key, std::int64_t bound) {
    const std::int64_t now = SecondsOf(request.now);
    const std::int64_t windowEnded = now - kTryWindowSeconds;
    request.db.Execute("INSERT INTO sign_in_tries (scope, key, since, tries) VALUES (?, ?, ?, 1) "
                       "ON CONFLICT (scope, key) DO UPDATE SET "
                       "tries = CASE WHEN sign_in_tries.since <= ? THEN 1 ELSE sign_in_tries.tries + 1 END, "
                       "since = CASE WHEN sign_in_tries.since <= ? THEN excluded.since ELSE sign_in_tries.since END",
                       {scope, key, now, windowEnded, windowEnded});
    const auto row = request.db.First("SELECT tries FROM sign_in_tries WHERE scope = ? AND key = ?", {scope, key});
    Require(row && row->Int64(0) <= bound, EBackendError::TooManyTries, "Too many sign-ins: try again in an hour");
}

/// Compares in a time that tells nothing of where two texts of one length first differ.
bool SameInConstantTime(const std::string& one, const std::string& other) {
    if (one.size() != other.size())
        return false;
    unsigned char difference = 0;
    for (std::size_t i = 0; i < one.size(); ++i)
        difference |= static_cast<unsigned char>(one[i] ^ other[i]);
    return difference == 0;
}

} // namespace

bool IsGameService(EIdentityKind kind) {
    return kind == EIdentityKind::AndroidGameService || kind == EIdentityKind::IosGameService;
}

KeptPassword CountPasswordTry(const Request& request, const Identity& identity, const std::string& address) {
    const std::string& password = identity.proof.password;
    Require(!password.empty(), EBackendError::ProfileUnproven, "The profile's password is missing");
    Require(password.size() >= kShortestPassword, EBackendError::InvalidRequest, "The password is too short");
    Require(password.size() <= kLongestPassword, EBackendError::InvalidRequest, "The password is too long");
    Require(!identity.id.empty(), EBackendError::InvalidRequest, "The identity is empty");
    Require(identity.id.size() <= kLongestProfileName, EBackendError::InvalidRequest, "The profile's name is too long");
    const auto row =
        request.db.First("SELECT salt, hash, cost FROM profile_passwords WHERE profile = ?", {ProfileKey(identity)});
    CountTry(request, "profile", ProfileKey(identity), kTriesPerProfile);
    CountTry(request, "address", address, kTriesPerAddress);
    if (!row)
        return {};
    return {true, row->Text(0), row->Text(1), row->Int64(2)};
}

ProfileCheck CheckProfileToken(const Request& request, const Identity& identity, std::string_view secret) {
    const std::string& token = identity.proof.token;
    Require(!identity.id.empty(), EBackendError::InvalidRequest, "The identity is empty");
    Require(identity.id.size() <= kLongestProfileName, EBackendError::InvalidRequest, "The profile's name is too long");
    const auto row =
        request.db.First("SELECT salt, hash, cost FROM profile_passwords WHERE profile = ?", {ProfileKey(identity)});
    // Without a secret, nothing that a device brings could have been made here.
    const bool isRight =
        row && !secret.empty() && SameInConstantTime(ProfileToken(secret, identity, row->Text(0)), token);
    Require(isRight, EBackendError::WrongPassword, "Wrong password");
    return {ProfileCheck::EOutcome::Proven, row->Text(0), row->Text(1), row->Int64(2)};
}

std::string ProfileToken(std::string_view secret, const Identity& identity, std::string_view salt) {
    // The kind leads and the salt is hexadecimal, so no other profile's text reads the same.
    return HmacSha256Hex(secret,
                         fmt::format("profile-token:{}:{}:{}", static_cast<int>(identity.kind), identity.id, salt));
}

ProfileCheck CheckPassword(const PasswordHasher& hasher, const Identity& identity, const KeptPassword& kept) {
    using enum ProfileCheck::EOutcome;
    if (kept.isKept) {
        // A new profile's player whose first sign-in claimed it already is let in again, as its owner.
        const std::string hash = hasher.Hash(identity.proof.password, kept.salt, kept.cost);
        if (SameInConstantTime(hash, kept.hash))
            return {Proven, kept.salt, kept.hash, kept.cost};
        return {identity.proof.isNew ? Taken : Wrong};
    }
    ProfileCheck check{New, SecureRandomHex(kSaltBytes), {}, hasher.Cost()};
    check.hash = hasher.Hash(identity.proof.password, check.salt, check.cost);
    return check;
}

void RequireProfileProof(const Request& request, const Identity& identity, const ProfileCheck& check,
                         const std::optional<std::string>& owner) {
    using enum ProfileCheck::EOutcome;
    if (check.outcome == OnTrust)
        return;
    const EBackendError refusal = identity.proof.isNew ? EBackendError::ProfileNameTaken : EBackendError::WrongPassword;
    const char* message = identity.proof.isNew ? "This name is taken" : "Wrong password";
    Require(check.outcome != Taken, EBackendError::ProfileNameTaken, "This name is taken");
    Require(check.outcome != Wrong, EBackendError::WrongPassword, "Wrong password");
    // The password may have come or gone since it was checked.
    const auto row = request.db.First("SELECT hash FROM profile_passwords WHERE profile = ?", {ProfileKey(identity)});
    if (check.outcome == Proven) {
        Require(row && row->Text(0) == check.hash, refusal, message);
        return;
    }
    Require(!row, refusal, message);
    // Linked before profiles had passwords: only the account that holds it may give it one, by linking it again.
    Require(!owner || *owner == request.Caller(), refusal, message);
}

void KeepClaimedPassword(const Request& request, const Identity& identity, const ProfileCheck& check) {
    // Its player's own sign-ins never use up the profile's tries: only the wrong ones since the last right one count.
    // A token, which a device brings at each launch, leaves them be: else each launch would give a guesser more.
    if (check.outcome == ProfileCheck::EOutcome::Proven && !identity.proof.password.empty())
        request.db.Execute("DELETE FROM sign_in_tries WHERE scope = 'profile' AND key = ?", {ProfileKey(identity)});
    if (check.outcome != ProfileCheck::EOutcome::New)
        return;
    request.db.Execute("INSERT INTO profile_passwords (profile, player, salt, hash, cost) VALUES (?, ?, ?, ?, ?)",
                       {ProfileKey(identity), request.Caller(), check.salt, check.hash, check.cost});
}

} // namespace ff::server
