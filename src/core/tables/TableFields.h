// Checked readers for the kinds of field that the tables' files share. Each throws a DataError with the place.
#pragma once

#include <string>
#include <type_traits>

#include "core/enums/EnumNames.h"
#include "core/numbers/BigNumberValue.h"
#include "platform/List.h"
#include "platform/Math.h"
#include "platform/data/JsonReader.h"
#include "platform/render/Sprite.h"

namespace ff::fields {

/// An amount as the game shows it: "250", "1.5K", "40Qa". It must be in normal form.
BigNumberValue Amount(const JsonReader& field);
/// Zero if the row leaves it out.
BigNumberValue OptionalAmount(const JsonReader& row, std::string_view key);
int IntAtLeast(const JsonReader& field, int least);
float PositiveFloat(const JsonReader& field);
/// Positive numbers, each above the one before.
List<int> RisingInts(const JsonReader& field);
/// Such as "#FFC53D".
Color HexColor(const JsonReader& field);
Sprite Picture(const JsonReader& field);
std::string Word(const JsonReader& field);
/// A field that is misspelt would otherwise pass for one that was left out.
void AllowOnly(const JsonReader& row, std::initializer_list<std::string_view> keys);

/// By name. `None` is refused: a table leaves such a field out.
template <class Enum>
Enum Named(const JsonReader& field) {
    const std::string name = field.AsString();
    const auto value = EnumFromName<Enum>(name);
    if (!value || name == "None")
        field.Fail("unknown name \"" + name + "\"");
    return *value;
}

/// Reads each item of an array.
template <class Read>
auto ListOf(const std::vector<JsonReader>& items, Read read) {
    List<std::invoke_result_t<Read, const JsonReader&>> list;
    list.reserve(items.size());
    for (const JsonReader& item : items)
        list.push_back(read(item));
    return list;
}

template <class Read>
auto NonEmptyListOf(const JsonReader& array, Read read) {
    auto list = ListOf(array.Items(), read);
    if (list.empty())
        array.Fail("is empty");
    return list;
}

/// The rows of a list that an enumeration indexes: one for each value from `first` up to `MAX`, each naming its "type".
template <class Enum>
std::vector<JsonReader> RowsByType(const JsonReader& array, int first = 0) {
    std::vector<JsonReader> rows = array.Items(static_cast<std::size_t>(static_cast<int>(Enum::MAX) - first));
    int expected = first;
    for (const JsonReader& row : rows) {
        const auto type = static_cast<Enum>(expected++);
        if (Named<Enum>(row["type"]) != type)
            row["type"].Fail("is out of order: this is the place of " + std::string(EnumName(type)));
    }
    return rows;
}

} // namespace ff::fields
