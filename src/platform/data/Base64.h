// Bytes as text, in the padded base-64 form of RFC 4648.
#pragma once

#include <string>
#include <string_view>

namespace ff {

std::string ToBase64(std::string_view bytes);
/// Throws a DataError for a character outside the alphabet.
std::string FromBase64(std::string_view text);

} // namespace ff
