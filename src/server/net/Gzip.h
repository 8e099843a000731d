// gzip, as browsers take it in "Content-Encoding: gzip".
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ff::server {

/// The bytes at zlib's best compression, with no name nor time in the header, so the same bytes compress the same.
/// Empty if zlib fails.
std::optional<std::string> Gzip(std::string_view bytes);

} // namespace ff::server
