/*
 * Derives a password's hash with OpenSSL from a salt in hexadecimal, and returns it as lower-case
 * hexadecimal; every failure is thrown, so a returned text is a complete hash.
 */
#include "server/net/Pbkdf2Hasher.h"

#include <fmt/format.h>

#include <openssl/evp.h>

#include <array>
#include <limits>
#include <stdexcept>
#include <vector>

namespace ff::server {
namespace {

constexpr std::size_t kHashBytes = 32;

// Takes lower-case digits only, two to a byte: "0a" gives 0 * 16 + 10 = 10. An odd length is
// refused up front, so the loop can read text[i + 1].
std::vector<unsigned char> FromHex(const std::string& text) {
    const auto digit = [&](char character) {
        if (character >= '0' && character <= '9')
            return character - '0';
        if (character >= 'a' && character <= 'f')
            return character - 'a' + 10;
        throw std::runtime_error("A salt is not hexadecimal");
    };
    if (text.size() % 2 != 0)
        throw std::runtime_error("A salt is not hexadecimal");
    std::vector<unsigned char> bytes;
    for (std::size_t i = 0; i < text.size(); i += 2)
        bytes.push_back(static_cast<unsigned char>(digit(text[i]) * 16 + digit(text[i + 1])));
    return bytes;
}

} // namespace

// The count comes from the argument, not from Cost(), so a hash made with another count can still
// be worked out again.
std::string Pbkdf2Hasher::Hash(const std::string& password, const std::string& salt, std::int64_t iterations) const {
    // OpenSSL takes the count as an int, so the range is checked before the cast below could
    // change it.
    if (iterations < 1 || iterations > std::numeric_limits<int>::max())
        throw std::runtime_error(fmt::format("A password's hash can't take {} iterations", iterations));
    const std::vector<unsigned char> saltBytes = FromHex(salt);
    std::array<unsigned char, kHashBytes> hash{};
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), saltBytes.data(),
                          static_cast<int>(saltBytes.size()), static_cast<int>(iterations), EVP_sha256(),
                          static_cast<int>(hash.size()), hash.data()) != 1)
        throw std::runtime_error("OpenSSL couldn't hash a password");
    std::string text;
    // Two digits for each byte, with a leading zero where needed, keep the text at 64 characters.
    for (const unsigned char byte : hash)
        text += fmt::format("{:02x}", byte);
    return text;
}

} // namespace ff::server
