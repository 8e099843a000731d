/*
 * Signs gem balances as short texts, reads them back, and keeps the secret that signs them. A
 * voucher is its fields joined by dots, followed by an HMAC of all that stands before the last
 * dot. Reading checks that signature first and takes the fields apart only if it matches. The
 * secret comes from a file that is made on first use, and vouchers signed with one secret can't be
 * read with another.
 */
#include "server/rules/GemVoucher.h"

#include "server/rules/SecureRandom.h"
#include "server/rules/Sha256.h"

#include "platform/storage/Files.h"

#include <charconv>
#include <fcntl.h>
#include <fmt/format.h>
#include <stdexcept>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace ff::server {
namespace {

// The version is part of the signed text, so a voucher can't be passed off as one of the other
// format.
constexpr std::string_view kVersion = "v2";
/// Player, gems and time, without a serial.
constexpr std::string_view kFirstVersion = "v1";
// The block size of SHA-256, to which HMAC fills up its key.
constexpr std::size_t kBlockBytes = 64;
constexpr std::size_t kSecretBytes = 32;

// Player P1 with serial 7, 250 gems and time 1000 gives "v2.P1.7.250.1000". The player's id must
// hold no dot, or the reader would count too many parts and refuse the voucher.
std::string Signed(const GemVoucher& voucher) {
    return fmt::format("{}.{}.{}.{}.{}", kVersion, voucher.player, voucher.serial.value_or(0), voucher.gems,
                       voucher.issued);
}

/// Compares without stopping at the first difference, so that the time taken tells nothing.
bool IsSame(std::string_view a, std::string_view b) {
    // Only the length can end the comparison early, and a true signature has 64 digits whatever
    // the voucher.
    if (a.size() != b.size())
        return false;
    unsigned difference = 0;
    for (std::size_t index = 0; index < a.size(); ++index)
        difference |= static_cast<unsigned char>(a[index]) ^ static_cast<unsigned char>(b[index]);
    return difference == 0;
}

// Empty parts are kept, so "a..b" gives three. The parts are views into the text and are valid
// only as long as it is.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        // After the last separator `end` is npos, and substr cuts the huge length down to what is
        // left.
        parts.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos)
            return parts;
        start = end + 1;
    }
}

/// The first word of the text, which white space bounds.
std::string_view FirstWord(std::string_view text) {
    constexpr std::string_view kSpace = " \t\n\v\f\r";
    // Text of white space alone gives npos, which substr would throw on. Cut to the size, it gives
    // an empty word.
    const std::size_t start = std::min(text.find_first_not_of(kSpace), text.size());
    return text.substr(start, text.find_first_of(kSpace, start) - start);
}

// The number must fill the whole text: "12x", "+5", " 5" and a value too large for the type are
// all refused, while a minus sign is taken.
template <class Number>
bool ReadNumber(std::string_view text, Number& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

} // namespace

std::string HmacSha256Hex(std::string_view key, std::string_view message) {
    std::string block(kBlockBytes, '\0');
    // A longer key is replaced by its digest of 32 bytes, and the rest of the block stays zero. A
    // secret made by LoadOrMakeSecret has 64 characters and so fills the block exactly.
    if (key.size() > kBlockBytes) {
        const Sha256Digest digest = Sha256(key);
        std::copy(digest.begin(), digest.end(), block.begin());
    } else {
        std::copy(key.begin(), key.end(), block.begin());
    }
    std::string inner(kBlockBytes, '\0'), outer(kBlockBytes, '\0');
    for (std::size_t index = 0; index < kBlockBytes; ++index) {
        inner[index] = static_cast<char>(block[index] ^ 0x36);
        outer[index] = static_cast<char>(block[index] ^ 0x5c);
    }
    // The inner digest goes into the outer hash as raw bytes. Its hexadecimal form would give
    // another result than standard HMAC.
    const Sha256Digest innerDigest = Sha256(inner + std::string(message));
    return Sha256Hex(outer + std::string(innerDigest.begin(), innerDigest.end()));
}

std::string WriteGemVoucher(std::string_view secret, const GemVoucher& voucher) {
    const std::string content = Signed(voucher);
    return content + "." + HmacSha256Hex(secret, content);
}

std::optional<GemVoucher> ReadGemVoucher(std::string_view secret, std::string_view text) {
    const std::size_t lastDot = text.rfind('.');
    // Anyone could sign with an empty secret, so without a secret no voucher is accepted.
    if (secret.empty() || lastDot == std::string_view::npos)
        return std::nullopt;
    const std::string_view content = text.substr(0, lastDot);
    if (!IsSame(HmacSha256Hex(secret, content), text.substr(lastDot + 1)))
        return std::nullopt;
    std::vector<std::string_view> parts = Split(content, '.');
    GemVoucher voucher;
    if (parts.size() == 5 && parts[0] == kVersion) {
        std::int64_t serial = 0;
        if (!ReadNumber(parts[2], serial))
            return std::nullopt;
        voucher.serial = serial;
        // Without its serial the current format has the same four parts as the first one, so the
        // lines below read both.
        parts.erase(parts.begin() + 2);
    } else if (parts.size() != 4 || parts[0] != kFirstVersion) {
        return std::nullopt;
    }
    if (!ReadNumber(parts[2], voucher.gems) || !ReadNumber(parts[3], voucher.issued))
        return std::nullopt;
    voucher.player = parts[1];
    // A voucher returned here is known to be signed, but its age has not been held against
    // kVoucherLife.
    return voucher;
}

std::string LoadOrMakeSecret(const std::filesystem::path& file, ESecretAccess access) {
    struct stat status {};
    // The mask 077 covers every right of the group and of others: mode 0640 leaves 040 and is
    // refused, 0600 leaves 0 and passes. If the file is missing, stat fails and the secret is made
    // below.
    if (access == ESecretAccess::OwnerOnly && ::stat(file.c_str(), &status) == 0 && (status.st_mode & 077) != 0)
        throw std::runtime_error(fmt::format("The secret {0} is open to others (its mode is {1:04o}), and whoever "
                                             "reads it can sign gems: make it its owner's alone with chmod 600 {0}",
                                             file.string(), status.st_mode & 07777));
    if (const std::optional<std::string> existing = ReadWholeFile(file)) {
        const std::string secret(FirstWord(*existing));
        // Each byte is written as two hexadecimal digits, so 32 bytes need at least 64 characters.
        if (secret.size() >= 2 * kSecretBytes)
            return secret;
        throw std::runtime_error("The secret in " + file.string() + " is too short");
    }
    const std::string secret = SecureRandomHex(kSecretBytes);
    // O_EXCL makes this fail if another process made the file meanwhile, so a secret already in
    // use is never overwritten. The mode is given at creation, so the file is at no time open to
    // others.
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    std::string line = secret;
    line.push_back('\n');
    // The secret is used only once it is on the disk. Otherwise a crash could lose it, and with it
    // every voucher it had signed.
    const bool isWritten = descriptor >= 0 &&
                           ::write(descriptor, line.data(), line.size()) == static_cast<ssize_t>(line.size()) &&
                           ::fsync(descriptor) == 0;
    if (descriptor >= 0)
        ::close(descriptor);
    if (!isWritten) {
        const std::filesystem::path folder = file.parent_path();
        std::error_code error;
        if (!folder.empty() && !std::filesystem::is_directory(folder, error))
            throw std::runtime_error(fmt::format("The folder {} of the secret {} is missing: make it first",
                                                 folder.string(), file.string()));
        throw std::runtime_error("Can't make the secret " + file.string());
    }
    return secret;
}

} // namespace ff::server
