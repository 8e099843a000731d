/*
 * Checks requests before they are sent and reads the Retry-After value of answers, without keeping
 * any state.
 */
#include "host/backend/HttpClient.h"

#include <algorithm>
#include <charconv>

namespace ff::host {
namespace {

/// A day: a server that asks for a longer wait means something else.
constexpr int kLongestRetryAfter = 86'400;

bool HasLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

// "X_Id-2" passes, while an empty name or one with a space, a colon or a dot doesn't.
bool IsToken(std::string_view name) {
    return !name.empty() && std::ranges::all_of(name, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    });
}

} // namespace

// The first rule that is broken gives the text. A line break in the address or in a header's value
// is turned away because it would end that line of the request and begin another.
std::string CheckRequest(const HttpRequest& request) {
    if (request.method != "POST" && request.method != "GET")
        return "the method " + request.method + " is not one that is sent";
    if (request.method == "GET" && !request.body.empty())
        return "a GET request has no body";
    if (request.url.empty() || HasLineBreak(request.url))
        return "the address is empty or broken across lines";
    if (request.timeout <= std::chrono::milliseconds::zero())
        return "the time limit is not above zero";
    for (const auto& [name, value] : request.headers)
        if (!IsToken(name) || HasLineBreak(value))
            return "the header \"" + name + "\" can't be sent";
    return {};
}

std::optional<int> ParseRetryAfter(std::string_view value) {
    while (!value.empty() && (value.front() == ' ' || value.front() == '\t'))
        value.remove_prefix(1);
    while (!value.empty() &&
           (value.back() == ' ' || value.back() == '\t' || value.back() == '\r' || value.back() == '\n'))
        value.remove_suffix(1);
    int seconds = 0;
    // Parsing stops at the first character that doesn't fit, so the end must be reached too: "120"
    // gives 120, while "12x", "-5" and a number too large for an int give none.
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), seconds);
    if (value.empty() || error != std::errc() || end != value.data() + value.size() || seconds < 0)
        return std::nullopt;
    // 100000 comes back as 86400.
    return std::min(seconds, kLongestRetryAfter);
}

} // namespace ff::host
