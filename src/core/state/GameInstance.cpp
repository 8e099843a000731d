/*
 * Turns big numbers and durations into display text and picks single digits out of a float. Both
 * overloads for big numbers prepare a mantissa in their own way and pass it to `NumberText`, which
 * decides whether it is used and adds prefix, letters and suffix. The shared flags of the class
 * are neither read nor changed here.
 */
#include "core/state/GameInstance.h"

#include <cmath>

#include <fmt/format.h>

#include "core/enums/EnumNames.h"
#include "core/numbers/DurationParts.h"
#include "platform/Numeric.h"

namespace ff {
namespace {

/// `mantissa` is what to write above `None`; at `None` the rounded value is written.
std::string NumberText(BigNumberValue number, const std::string& mantissa, std::string_view suffix,
                       std::string_view prefix) {
    // The prepared mantissa is dropped here, so a plain 12.4 reads "12" whatever the caller
    // formatted.
    if (number.notation == ENumberNotation::None)
        return fmt::format("{}{}{}", prefix, RoundToInt(number.value), suffix);
    // The steps beyond the last letters have only their number.
    const std::string_view letters = EnumName(number.notation);
    const std::string step = letters.empty() ? std::to_string(static_cast<int>(number.notation)) : std::string(letters);
    return fmt::format("{}{}{}{}", prefix, mantissa, step, suffix);
}

float PowerOfTen(int exponent) {
    return std::pow(10.0f, static_cast<float>(exponent));
}

} // namespace

std::string GameInstance::GetBigNumberValueString(BigNumberValue coinNumber, bool hasDecimal, std::string_view suffix,
                                                  std::string_view prefix) {
    const float value = coinNumber.value;
    // Cutting keeps the text from overstating an amount: 1.27 gives 12.7, then 12, then "1.2". A
    // whole 15 stays "15", but 1.04 still shows as "1.0".
    const std::string mantissa = hasDecimal && value != std::floor(value)
                                     ? fmt::format("{:.1f}", std::floor(value * 10) / 10)
                                     : fmt::format("{:.0f}", std::round(value));
    return NumberText(coinNumber, mantissa, suffix, prefix);
}

std::string GameInstance::GetBigNumberValueString(ENumberNotation notation, float value, bool /*hasDecimal*/,
                                                  std::string_view suffix, std::string_view prefix) {
    // Rounds where the other overload cuts: 1.27 becomes "1.3", and a whole 15 reads "15.0".
    return NumberText({notation, value}, fmt::format("{:.1f}", std::round(value * 10) / 10), suffix, prefix);
}

BigNumberValue GameInstance::FloatToBigNumberValue(float value) {
    BigNumberValue number;
    number.AddValue({ENumberNotation::None, value});
    return number;
}

Text GameInstance::GetTimeString(float time, bool showDay, bool showHour, bool showMinutes, bool showSeconds) {
    const DurationParts parts(TruncateToInt(time));
    const bool wantsMinutes = showMinutes && parts.minutes != 0;
    const bool wantsSeconds = showSeconds && parts.seconds != 0;

    const bool hasDays = showDay && parts.days != 0;
    // A zero unit between two shown ones is kept, even if it is switched off: one day and five
    // seconds reads "1d 0h 0min 5s". Minutes depend on the result for hours, so the order of these
    // lines matters.
    const bool hasHours = (showHour && parts.hours != 0) || (hasDays && (wantsMinutes || wantsSeconds));
    const bool hasMinutes = wantsMinutes || (hasHours && wantsSeconds);

    Text text;
    bool isEmpty = true;
    const auto append = [&](int amount, const Text& unit) {
        text = text + fmt::format("{}{}", std::exchange(isEmpty, false) ? "" : " ", amount) + unit;
    };
    if (hasDays)
        append(parts.days, Tr("d"));
    if (hasHours)
        append(parts.hours, Tr("h"));
    if (hasMinutes)
        append(parts.minutes, Tr("min"));
    // With nothing written so far the seconds appear regardless of `showSeconds`, so a zero
    // duration gives "0s".
    if (wantsSeconds || isEmpty)
        append(parts.seconds, Tr("s"));
    return text;
}

int GameInstance::GetDigit(float value, int digit) {
    // The wanted digit is moved to the units: digit 3 of 1234 is 12.34, cut to 12, and the
    // remainder is 2.
    return TruncateToInt(value / PowerOfTen(digit - 1)) % 10;
}

int GameInstance::GetDecimal(float value, int digit) {
    // Digit 1 of 3.75 goes through 37.5 and 37 to 7.
    return FloorToInt(value * PowerOfTen(digit)) % 10;
}

} // namespace ff
