// The names of enumerators, as they are written in the source. They are read out of the compiler's own description
// of a template argument, so no list of names can fall behind its enumeration. That costs compile time: include this
// in source files only.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace ff {
namespace detail {

/// The values that are searched for names.
inline constexpr int kLowestEnumValue = -4;
inline constexpr int kEnumValueCount = 160;

template <auto Value>
constexpr auto EnumeratorName() {
    // Ends in "Value = ff::EItemType::None]", or in "Value = (ff::EItemType)9]" for a value without a name.
    std::string_view text = __PRETTY_FUNCTION__;
    text = text.substr(text.rfind("= ") + 2);
    text.remove_suffix(1);
    return text.front() == '(' ? std::string_view() : text.substr(text.rfind(':') + 1);
}

template <class Enum>
inline constexpr auto kEnumNames = []<int... Offset>(std::integer_sequence<int, Offset...>) {
    return std::array{EnumeratorName<static_cast<Enum>(kLowestEnumValue + Offset)>()...};
}
(std::make_integer_sequence<int, kEnumValueCount>());

} // namespace detail

/// Empty for a value that has no name.
template <class Enum>
constexpr std::string_view EnumName(Enum value) {
    const int number = static_cast<int>(value);
    if (number < detail::kLowestEnumValue || number >= detail::kLowestEnumValue + detail::kEnumValueCount)
        return {};
    return detail::kEnumNames<Enum>[static_cast<std::size_t>(number - detail::kLowestEnumValue)];
}

/// The enumerator of exactly that name. The closing `MAX` of an enumeration is a count, and is never found.
template <class Enum>
constexpr std::optional<Enum> EnumFromName(std::string_view name) {
    if (name.empty() || name == "MAX")
        return std::nullopt;
    int number = detail::kLowestEnumValue;
    for (const std::string_view candidate : detail::kEnumNames<Enum>) {
        if (candidate == name)
            return static_cast<Enum>(number);
        ++number;
    }
    return std::nullopt;
}

} // namespace ff
