/*
 * Sorts a store's text into a kind and a location, and masks the passwords that such a text may
 * hold. ParseStoreAddress tests the forms in a fixed order and throws std::invalid_argument for
 * what none of them fits. WithoutPassword picks one of two maskers, for URLs or for key=value
 * pairs, and each copies its input piece by piece with only the password's value replaced.
 * HoldsPassword is built on the masking, so the two can't disagree. Nothing here opens a store or
 * keeps state.
 */
#include "server/store/StoreAddress.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace ff::server {
namespace {

constexpr std::string_view kSqlitePrefix = "sqlite:";
constexpr std::string_view kUrlSchemes[] = {"postgresql://", "postgres://"};
constexpr std::string_view kHidden = "***";
constexpr std::string_view kPasswordKey = "password";
constexpr std::string_view kTaken = "give sqlite:PATH for a SQLite file, or a postgresql://USER@HOST:PORT/DATABASE URL";

// The schemes are matched in lower case and only at the very start of the text.
bool IsUrl(std::string_view text) {
    for (const std::string_view scheme : kUrlSchemes)
        if (text.starts_with(scheme))
            return true;
    return false;
}

int HexDigit(char character) {
    if (character >= '0' && character <= '9')
        return character - '0';
    if (character >= 'a' && character <= 'f')
        return character - 'a' + 10;
    if (character >= 'A' && character <= 'F')
        return character - 'A' + 10;
    // No digit is negative, so a caller can test for -1 before it combines two digits.
    return -1;
}

/// libpq decodes %XX in every part of a URL, the names of its settings too.
std::string PercentDecoded(std::string_view text) {
    std::string decoded;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // Both digits are checked before either is used, so a broken or cut-off escape such as
        // `%4` at the end is copied as it stands. `%70assword` becomes `password`: 7 * 16 + 0 is
        // 112, the letter p.
        if (text[at] == '%' && at + 2 < text.size() && HexDigit(text[at + 1]) >= 0 && HexDigit(text[at + 2]) >= 0) {
            decoded += static_cast<char>(HexDigit(text[at + 1]) * 16 + HexDigit(text[at + 2]));
            at += 2;
        } else {
            decoded += text[at];
        }
    }
    return decoded;
}

std::string UrlWithoutPassword(std::string_view url) {
    const std::size_t authority = url.find("://") + 3;
    const std::size_t query = url.find('?', authority);
    const std::string_view beforeQuery = url.substr(0, query);
    std::string hidden(url.substr(0, authority));
    // The last @ before the settings ends the user's part, so that one in a password that wasn't escaped is hidden too.
    const std::size_t at = beforeQuery.rfind('@');
    if (at != std::string_view::npos && at >= authority) {
        const std::string_view user = beforeQuery.substr(authority, at - authority);
        // The first colon ends the user's name, as a password may hold more of them: `ann:a:b`
        // becomes `ann:***`. A user without a colon is kept whole.
        const std::size_t colon = user.find(':');
        hidden += colon == std::string_view::npos ? user : fmt::format("{}:{}", user.substr(0, colon), kHidden);
        hidden += beforeQuery.substr(at);
    } else {
        hidden += beforeQuery.substr(authority);
    }
    if (query == std::string_view::npos)
        return hidden;
    hidden += '?';
    const std::string_view settings = url.substr(query + 1);
    for (std::size_t start = 0;;) {
        const std::size_t end = settings.find('&', start);
        // For the last setting `end` is npos, and the huge count that results is cut by substr to
        // what is left.
        const std::string_view setting = settings.substr(start, end - start);
        const std::size_t equals = setting.find('=');
        // The name is decoded only for the comparison. The output keeps its spelling, so
        // `%70assword=x` becomes `%70assword=***`.
        if (equals != std::string_view::npos && PercentDecoded(setting.substr(0, equals)) == kPasswordKey)
            hidden += fmt::format("{}={}", setting.substr(0, equals), kHidden);
        else
            hidden += setting;
        if (end == std::string_view::npos)
            break;
        hidden += '&';
        start = end + 1;
    }
    return hidden;
}

bool IsSpace(char character) {
    return character == ' ' || character == '\t' || character == '\n' || character == '\r' || character == '\f' ||
           character == '\v';
}

/// libpq's `key = value` pairs, a value quoted with ' or not, a backslash taking the next character as it is.
std::string PairsWithoutPassword(std::string_view text) {
    std::string hidden;
    std::size_t at = 0;
    const auto skipSpaces = [&] {
        while (at < text.size() && IsSpace(text[at]))
            hidden += text[at++];
    };
    while (at < text.size()) {
        skipSpaces();
        const std::size_t keyStart = at;
        while (at < text.size() && text[at] != '=' && !IsSpace(text[at]))
            ++at;
        const std::string_view key = text.substr(keyStart, at - keyStart);
        hidden += key;
        // Spaces may stand on both sides of the equals sign, so `password = x` is recognised too.
        skipSpaces();
        if (at >= text.size() || text[at] != '=') {
            hidden += text.substr(at);
            break;
        }
        hidden += text[at++];
        skipSpaces();
        const std::size_t valueStart = at;
        const bool isQuoted = at < text.size() && text[at] == '\'';
        at += isQuoted ? 1 : 0;
        while (at < text.size() && (isQuoted ? text[at] != '\'' : !IsSpace(text[at])))
            at += text[at] == '\\' ? 2 : 1;
        // Takes in the closing quote. A backslash that ends the text, or a quote never closed,
        // would carry the position past the end, hence the limit.
        at = std::min(at + (isQuoted ? 1 : 0), text.size());
        hidden += key == kPasswordKey ? kHidden : text.substr(valueStart, at - valueStart);
    }
    return hidden;
}

} // namespace

StoreAddress ParseStoreAddress(std::string_view text) {
    if (text.starts_with(kSqlitePrefix)) {
        const std::string_view path = text.substr(kSqlitePrefix.size());
        if (path.empty())
            throw std::invalid_argument("The store sqlite: names no file: give its path, as "
                                        "sqlite:/srv/foil/backend.sqlite");
        // SQLite would give each of the server's connections a database of its own.
        if (path == ":memory:")
            throw std::invalid_argument("A store in memory can't be shared by the server's threads: give a file, "
                                        "as sqlite:/srv/foil/backend.sqlite");
        // SQLite reads a name that starts so as a URI, which may ask for a database in memory, or another file.
        if (path.starts_with("file:"))
            throw std::invalid_argument("sqlite:PATH takes a file's path, not a file: URI: give it as "
                                        "sqlite:/srv/foil/backend.sqlite");
        return {EStoreKind::Sqlite, std::string(path)};
    }
    // Comes before the search for an equals sign, since a URL's settings hold them too.
    if (IsUrl(text))
        return {EStoreKind::Postgres, std::string(text)};
    // The text is left out of this message, because pairs may hold a password.
    if (text.find('=') != std::string_view::npos)
        throw std::invalid_argument(fmt::format("libpq's key=value pairs are not taken as a store: {}, and the "
                                                "password in PGPASSWORD or a password file",
                                                kTaken));
    if (text.empty())
        throw std::invalid_argument(fmt::format("The store is empty: {}", kTaken));
    // A text that may hold a user and a password is not shown.
    if (text.find('@') != std::string_view::npos)
        throw std::invalid_argument(fmt::format("The store names no kind of store: {}", kTaken));
    throw std::invalid_argument(fmt::format("The store '{}' names no kind of store: {}", text, kTaken));
}

std::string WithoutPassword(std::string_view text) {
    // A URL with settings also holds an equals sign, so it must be recognised first.
    if (IsUrl(text))
        return UrlWithoutPassword(text);
    if (text.find('=') != std::string_view::npos)
        return PairsWithoutPassword(text);
    return std::string(text);
}

bool HoldsPassword(std::string_view text) {
    // Masking changes the text exactly where a password was replaced. An empty one counts as well:
    // `ann:@` in a URL becomes `ann:***@`.
    return WithoutPassword(text) != text;
}

} // namespace ff::server
