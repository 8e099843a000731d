// How a number in a player's record reads, such as a gem grant that support pushes. The game, which hands it out, and
// the backend, which pays it into the balance, both read it here, so the two can't disagree on any text.
#pragma once

#include <optional>
#include <string_view>

namespace ff {

/// A number's text without the blanks around it and the plus before it, or nothing if that leaves none or a second
/// sign: the game's and the backend's readers of numbers all start from it.
std::optional<std::string_view> NumberText(std::string_view text);

/// A whole decimal number that fits in 32 bits: digits with at most one sign before them and blanks around them, as
/// " 500", "+500" or "-20". Nothing for any other text: "", "1e3", "0x1F", "12 gems", "+-5", "3000000000". A number
/// too large is not cut down to the largest: the sender meant something else, and no one can tell what.
std::optional<int> ReadAmount(std::string_view text);

/// The record's number, or 0 when the text is none.
inline int AmountOrZero(std::string_view text) {
    return ReadAmount(text).value_or(0);
}

} // namespace ff
