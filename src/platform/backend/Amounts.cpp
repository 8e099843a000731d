/*
 * Reads whole numbers from text in two steps: NumberText trims the blanks and one leading plus,
 * then ReadAmount converts what remains.
 */
#include "platform/backend/Amounts.h"

#include <charconv>

namespace ff {

std::optional<std::string_view> NumberText(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return std::nullopt;
    text = text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
    // from_chars takes a minus but no plus.
    if (text.starts_with('+')) {
        text.remove_prefix(1);
        if (text.starts_with('-'))
            return std::nullopt;
    }
    return text;
}

std::optional<int> ReadAmount(std::string_view text) {
    const std::optional<std::string_view> digits = NumberText(text);
    if (!digits)
        return std::nullopt;
    int number = 0;
    const char* end = digits->data() + digits->size();
    const auto [stop, error] = std::from_chars(digits->data(), end, number);
    // from_chars stops at the first character that it can't use, so "12 gems" fails the test for
    // the end. Text without digits, or a number too large for an int, sets the error.
    return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

} // namespace ff
