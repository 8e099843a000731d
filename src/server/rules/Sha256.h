// SHA-256, for what the store keeps in place of a secret: it can tell a login ticket again, and give none away.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace ff::server {

using Sha256Digest = std::array<std::uint8_t, 32>;

Sha256Digest Sha256(std::string_view bytes);
/// In lower-case hexadecimal, 64 characters.
std::string Sha256Hex(std::string_view bytes);

} // namespace ff::server
