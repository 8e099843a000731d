#include "platform/text/Utf8.h"

namespace ff {

namespace {

/// How many UTF-16 units the character that starts with this byte takes; 0 for a byte inside a character.
int UnitsOf(char byte) {
    const auto value = static_cast<unsigned char>(byte);
    return (value & 0xC0) == 0x80 ? 0 : (value >= 0xF0 ? 2 : 1);
}

} // namespace

int Utf16Length(std::string_view text) {
    int length = 0;
    for (const char byte : text)
        length += UnitsOf(byte);
    return length;
}

std::string CutToUtf16Length(std::string_view text, int length) {
    std::size_t end = 0;
    while (end < text.size() && (length -= UnitsOf(text[end])) >= 0)
        ++end;
    return std::string(text.substr(0, end));
}

std::string WithoutLastCharacter(std::string_view text) {
    std::size_t end = text.size();
    while (end > 0 && UnitsOf(text[--end]) == 0) {
    }
    return std::string(text.substr(0, end));
}

} // namespace ff
