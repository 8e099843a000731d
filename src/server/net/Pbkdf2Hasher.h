// The server's hash of the profiles' passwords: PBKDF2 with HMAC-SHA256, by OpenSSL.
#pragma once

#include "server/rules/ProfilePasswords.h"

namespace ff::server {

class Pbkdf2Hasher final : public PasswordHasher {
public:
    /// Iterations of a new hash: the figure recommended for PBKDF2-HMAC-SHA256 today.
    static constexpr std::int64_t kIterations = 600'000;

    explicit Pbkdf2Hasher(std::int64_t iterations = kIterations) : m_Iterations(iterations) {}

    /// Throws std::runtime_error if OpenSSL fails, or the salt is not hexadecimal.
    std::string Hash(const std::string& password, const std::string& salt, std::int64_t iterations) const override;
    std::int64_t Cost() const override { return m_Iterations; }

private:
    std::int64_t m_Iterations;
};

} // namespace ff::server
