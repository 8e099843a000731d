// Counting and cutting UTF-8 text at whole characters.
#pragma once

#include <string>
#include <string_view>

namespace ff {

/// The length in UTF-16 units, in which names and inputs are limited: a character beyond U+FFFF counts as two.
int Utf16Length(std::string_view text);
/// The longest start of the text that is made of whole characters and has at most that length.
std::string CutToUtf16Length(std::string_view text, int length);
std::string WithoutLastCharacter(std::string_view text);

} // namespace ff
