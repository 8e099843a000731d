// The small pieces of HTTP's text that the server reads and writes itself.
#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace ff::server {

/// "Sun, 06 Nov 1994 08:49:37 GMT", whatever the locale.
std::string FormatHttpDate(std::time_t time);
/// Reads the form above, the only one that browsers send back. Empty for any other text.
std::optional<std::time_t> ParseHttpDate(std::string_view text);

/// Decodes %XX escapes. Empty when an escape is broken or decodes to NUL.
std::optional<std::string> PercentDecode(std::string_view text);

/// Whether an Accept-Encoding header takes a content coding, as "gzip": "gzip, br" does, "gzip;q=0" and "identity"
/// don't.
bool AcceptsCoding(std::string_view acceptEncoding, std::string_view coding);
inline bool AcceptsGzip(std::string_view acceptEncoding) {
    return AcceptsCoding(acceptEncoding, "gzip");
}

/// The ticket of "Bearer TICKET", the scheme in any case; empty for anything else.
std::string BearerTicket(std::string_view authorization);

} // namespace ff::server
