// Reads the texts in which the backend sends numbers and dates. None of it depends on the device's locale.
#pragma once

#include "platform/List.h"

#include <chrono>
#include <optional>
#include <string_view>

namespace ff {

/// Keeps empty parts, so there is always one more part than separators. The parts point into `text`.
List<std::string_view> SplitText(std::string_view text, char separator);

/// Nothing unless the whole text, apart from surrounding blanks, is a number that fits.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

inline int IntOrZero(std::string_view text) {
    return ParseInt(text).value_or(0);
}

/// "year:month:day:hour:minute:second", with any further fields ignored.
std::optional<std::chrono::sys_seconds> ParseServerDate(std::string_view text);
/// "month/day/year hour:minute:second".
std::optional<std::chrono::sys_seconds> ParseScheduleDate(std::string_view text);

} // namespace ff
