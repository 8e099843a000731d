/*
 * Turns HTTP's dates, escapes, Accept-Encoding lists and bearer credentials into values, and
 * writes dates, by its own rules and tables rather than the locale's. The helpers in the unnamed
 * namespace cut and compare views of the caller's text without copying it, and the public
 * functions build on them. Nothing is shared between calls. Text that doesn't fit gives an empty
 * result or false, so callers must check for that.
 */
#include "server/net/HttpText.h"

#include <array>
#include <charconv>
#include <cstdio>

namespace ff::server {

namespace {

constexpr std::array<std::string_view, 7> kDays{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<std::string_view, 12> kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
// "Sun, 06 Nov 1994 08:49:37 GMT"
constexpr std::size_t kHttpDateLength = 29;

// Blank text gives an empty view, so the second search below is sure to find a character. "\t gzip
// " has its first at 2 and its last at 5, which gives 4 characters.
std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

// from_chars stops at the first character that is no digit, so `end` has to reach the end of the
// text: "08" gives 8, while "8x" and "" give nothing.
std::optional<int> Number(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

std::string FormatHttpDate(std::time_t time) {
    std::tm parts{};
    gmtime_r(&time, &parts);
    std::array<char, 64> text{}; // Room for any year an int holds.
    // The names come from string literals, so data() ends in a NUL as %s needs.
    std::snprintf(text.data(), text.size(), "%s, %02d %s %04d %02d:%02d:%02d GMT", kDays.at(parts.tm_wday).data(),
                  parts.tm_mday, kMonths.at(parts.tm_mon).data(), parts.tm_year + 1900, parts.tm_hour, parts.tm_min,
                  parts.tm_sec);
    return text.data();
}

std::optional<std::time_t> ParseHttpDate(std::string_view text) {
    text = Trim(text);
    // The length goes first: the fixed offsets after it, here and below, are within the text only
    // once it is known to be 29 characters.
    if (text.size() != kHttpDateLength || text.substr(3, 2) != ", " || text.substr(25) != " GMT" || text[7] != ' ' ||
        text[11] != ' ' || text[16] != ' ' || text[19] != ':' || text[22] != ':')
        return std::nullopt;
    std::tm parts{};
    std::size_t month = 0;
    // "Nov" stops at 10, as tm_mon counts from 0. An unknown name runs on to 12, which the check
    // below refuses.
    while (month < kMonths.size() && kMonths.at(month) != text.substr(8, 3))
        ++month;
    const auto day = Number(text.substr(5, 2));
    const auto year = Number(text.substr(12, 4));
    const auto hour = Number(text.substr(17, 2));
    const auto minute = Number(text.substr(20, 2));
    const auto second = Number(text.substr(23, 2));
    if (month == kMonths.size() || !day || !year || !hour || !minute || !second)
        return std::nullopt;
    parts.tm_mday = *day;
    parts.tm_mon = static_cast<int>(month);
    parts.tm_year = *year - 1900;
    parts.tm_hour = *hour;
    parts.tm_min = *minute;
    parts.tm_sec = *second;
    // timegm takes the parts as UTC, where mktime would shift them by the machine's time zone.
    return timegm(&parts);
}

std::optional<std::string> PercentDecode(std::string_view text) {
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '%') {
            // An escape cut short by the end of the text counts as broken, and a bad first digit
            // makes `low` -1 too, so one check covers both. "%2F" gives 2 * 16 + 15 = 47, a slash.
            const int high = i + 2 < text.size() ? HexDigit(text[i + 1]) : -1;
            const int low = high >= 0 ? HexDigit(text[i + 2]) : -1;
            if (low < 0)
                return std::nullopt;
            c = static_cast<char>(high * 16 + low);
            i += 2;
        }
        // Refused raw as well as escaped: a path with a NUL inside would end early once it is
        // passed on as a C string.
        if (c == '\0')
            return std::nullopt;
        decoded += c;
    }
    return decoded;
}

bool AcceptsCoding(std::string_view acceptEncoding, std::string_view coding) {
    while (!acceptEncoding.empty()) {
        const auto comma = acceptEncoding.find(',');
        std::string_view item = acceptEncoding.substr(0, comma);
        acceptEncoding = comma == std::string_view::npos ? std::string_view{} : acceptEncoding.substr(comma + 1);
        const auto semicolon = item.find(';');
        const std::string_view name = Trim(item.substr(0, semicolon));
        if (!EqualsIgnoringCase(name, coding))
            continue;
        if (semicolon == std::string_view::npos)
            return true;
        // A weight of zero refuses it: "q=0", "q=0.0", "q=0.000".
        const std::string_view weight = Trim(item.substr(semicolon + 1));
        // Any digit but 0 accepts: "q=0.5" leaves "0.5", where the 5 is found. A parameter that is
        // no weight accepts too. A zero weight only moves on to the next item.
        if (!(weight.starts_with("q=") || weight.starts_with("Q=")) ||
            weight.substr(2).find_first_not_of("0.") != std::string_view::npos)
            return true;
    }
    return false;
}

std::string BearerTicket(std::string_view authorization) {
    authorization = Trim(authorization);
    constexpr std::string_view kScheme = "bearer ";
    // The text is trimmed already, so anything longer than the scheme has a ticket that isn't
    // blank: "Bearer abc" gives "abc", while "Bearer " shrinks to 6 characters and gives nothing.
    if (authorization.size() <= kScheme.size() || !EqualsIgnoringCase(authorization.substr(0, kScheme.size()), kScheme))
        return {};
    return std::string(Trim(authorization.substr(kScheme.size())));
}

} // namespace ff::server
