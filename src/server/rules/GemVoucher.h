// A player's gem balance as the backend signed it. The game keeps the latest one it was given; should the backend
// ever lose the player's account (its store lost or put back from an old copy), a new account takes up the gems of
// the voucher and no more, once. A count that the game only says it has is never taken.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace ff::server {

/// A voucher older than this pays nothing.
inline constexpr std::chrono::days kVoucherLife{30};

struct GemVoucher {
    std::string player;
    /// Counts the account's balances: each change of its gems is vouched for under a higher one. None in a voucher of
    /// the first format, which had no serial.
    std::optional<std::int64_t> serial;
    int gems = 0;
    std::int64_t issued = 0; ///< Seconds since 1970, UTC.
};

/// Signed with the backend's secret, in the current format, which names the serial.
std::string WriteGemVoucher(std::string_view secret, const GemVoucher& voucher);
/// None for a text that this backend did not sign, or that was changed since. Reads the first format too.
std::optional<GemVoucher> ReadGemVoucher(std::string_view secret, std::string_view text);

/// HMAC-SHA-256 in lower-case hexadecimal.
std::string HmacSha256Hex(std::string_view key, std::string_view message);

/// Whether a secret file that others may read is taken. A shared server refuses it: whoever reads it can sign gems.
enum class ESecretAccess { AnyMode, OwnerOnly };

/// The secret in the file, made there (readable by its owner alone) if the file is missing. Throws
/// std::runtime_error if it can't be read or made, or, for OwnerOnly, if others may read or change it.
std::string LoadOrMakeSecret(const std::filesystem::path& file, ESecretAccess access = ESecretAccess::AnyMode);

} // namespace ff::server
