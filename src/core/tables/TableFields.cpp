/*
 * Reads single fields of the JSON tables and checks their form and range. A bad value is reported
 * through `Fail` on the reader that holds it. `Amount` and `Word` also serve the other readers
 * here, which inherit their checks.
 */
#include "core/tables/TableFields.h"

#include "platform/Compat.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace ff::fields {

BigNumberValue Amount(const JsonReader& field) {
    const std::string text = field.AsString();
    const char* const end = text.data() + text.size();
    float mantissa = 0;
    const auto [letters, error] = FromFixedChars(text.data(), end, mantissa);
    // Whatever follows the number must be the name of a notation: "1.5K" splits into 1.5 and "K".
    // With nothing left over the amount is plain.
    const auto notation = letters == end ? ENumberNotation::None
                                         : EnumFromName<ENumberNotation>(std::string_view(letters, end - letters));
    // `Fail` must not return, because the notation is dereferenced below.
    if (error != std::errc() || !notation)
        field.Fail("is not an amount such as \"250\" or \"1.5K\"");

    const bool isPlain = notation == ENumberNotation::None;
    // "0" and "250" pass, while "2.5", "0.5K" and "1000" fail. The negated form also turns away
    // NaN, for which every comparison is false.
    if (!(mantissa < 1000 && (isPlain ? mantissa >= 0 && mantissa == std::floor(mantissa) : mantissa >= 1)))
        field.Fail("must be a whole number below 1000, or from 1 to below 1000 before its letters");
    return {*notation, mantissa};
}

BigNumberValue OptionalAmount(const JsonReader& row, std::string_view key) {
    // Only a missing key gives the default; a malformed amount still fails.
    return row.Has(key) ? Amount(row[key]) : BigNumberValue();
}

int IntAtLeast(const JsonReader& field, int least) {
    const int value = field.AsInt();
    if (value < least)
        field.Fail("must be at least " + std::to_string(least));
    return value;
}

float PositiveFloat(const JsonReader& field) {
    const float value = field.AsFloat();
    if (value <= 0)
        field.Fail("must be above 0");
    return value;
}

List<int> RisingInts(const JsonReader& field) {
    // Starting at 0 makes the first entry at least 1. The lambda carries the last value from item
    // to item, so 5 after 5 fails.
    int previous = 0;
    return NonEmptyListOf(field, [&previous](const JsonReader& item) {
        if (item.AsInt() <= previous)
            item.Fail("must be above " + std::to_string(previous));
        return previous = item.AsInt();
    });
}

Color HexColor(const JsonReader& field) {
    const std::string text = field.AsString();
    const char* const end = text.data() + text.size();
    std::uint32_t rgb = 0;
    // Parsing stops at the first character that is no hex digit, so "#12G456" ends early and
    // fails.
    if (text.size() != 7 || text[0] != '#' || std::from_chars(text.data() + 1, end, rgb, 16).ptr != end)
        field.Fail("is not a colour such as \"#FFAA2B\"");
    return Color::Hex(rgb);
}

Sprite Picture(const JsonReader& field) {
    return Sprite(Word(field));
}

std::string Word(const JsonReader& field) {
    std::string word = field.AsString();
    if (word.empty())
        field.Fail("is empty");
    return word;
}

void AllowOnly(const JsonReader& row, std::initializer_list<std::string_view> keys) {
    // A misspelt optional key fails here instead of passing for an absent one.
    for (const auto& [key, value] : row.Members())
        if (std::ranges::find(keys, key) == keys.end())
            value.Fail("unknown field");
}

} // namespace ff::fields
