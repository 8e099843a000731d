/*
 * Cuts server texts into fields and turns these into numbers and dates, giving nothing for a text
 * that doesn't fit. Both date formats are split into six fields, put in order from year to second
 * and passed to MakeDate, which reads each through ParseInt. No state is kept between calls.
 */
#include "backend/calls/ServerText.h"

#include "platform/Compat.h"
#include "platform/backend/Amounts.h"

#include <array>
#include <charconv>
#include <cmath>

namespace ff {
namespace {

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    const std::optional<std::string_view> digits = NumberText(text);
    if (!digits)
        return std::nullopt;
    Number number{};
    const char* end = digits->data() + digits->size();
    const auto [stop, error] = FromChars(digits->data(), end, number);
    // Digits followed by anything else are refused as a whole, since stop then falls short of end.
    return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

/// The fields run from the year down to the second.
std::optional<std::chrono::sys_seconds> MakeDate(const std::array<std::string_view, 6>& fields) {
    using namespace std::chrono;
    constexpr std::array kLargest = {9999, 12, 31, 23, 59, 59};
    std::array<int, 6> numbers{};
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // An unreadable field becomes -1 and so fails the same range check as a negative one.
        numbers[i] = ParseInt(fields[i]).value_or(-1);
        if (numbers[i] < 0 || numbers[i] > kLargest[i])
            return std::nullopt;
    }
    // The limits above let month 0 or February 30 through; ok() catches both.
    const year_month_day date = year{numbers[0]} / numbers[1] / numbers[2];
    if (!date.ok())
        return std::nullopt;
    return sys_days{date} + hours{numbers[3]} + minutes{numbers[4]} + seconds{numbers[5]};
}

} // namespace

List<std::string_view> SplitText(std::string_view text, char separator) {
    List<std::string_view> parts;
    // Splitting "a__b" at '_' gives "a", "" and "b".
    for (std::size_t end = 0; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1))
        parts.push_back(text.substr(0, end));
    parts.push_back(text);
    return parts;
}

// The backend reads the numbers of its record as the game does.
std::optional<int> ParseInt(std::string_view text) {
    return ReadAmount(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    const std::optional<float> number = Parse<float>(text);
    // A text such as "inf" can parse as a float, so it is refused here.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

std::optional<std::chrono::sys_seconds> ParseServerDate(std::string_view text) {
    const auto fields = SplitText(text, ':');
    if (fields.Count() < 6)
        return std::nullopt;
    return MakeDate({fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]});
}

std::optional<std::chrono::sys_seconds> ParseScheduleDate(std::string_view text) {
    const auto halves = SplitText(text, ' ');
    // front() and back() exist even without a blank, so the counts can wait until all three splits
    // are done.
    const auto date = SplitText(halves.front(), '/');
    const auto time = SplitText(halves.back(), ':');
    if (halves.Count() != 2 || date.Count() != 3 || time.Count() != 3)
        return std::nullopt;
    // "3/15/2024 10:30:00" is handed on as 2024, 3, 15, 10, 30, 0.
    return MakeDate({date[2], date[0], date[1], time[0], time[1], time[2]});
}

} // namespace ff
