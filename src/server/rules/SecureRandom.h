// Secrets drawn from the system's own cryptographic source, for what must not be guessed: login tickets.
// Never from `Random`, which repeats a seeded run.
#pragma once

#include <cstddef>
#include <string>

namespace ff::server {

/// `bytes` random bytes as lower-case hexadecimal. Throws std::runtime_error if the system gives none.
std::string SecureRandomHex(std::size_t bytes);

} // namespace ff::server
