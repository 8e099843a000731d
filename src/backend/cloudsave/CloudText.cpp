/*
 * Turns the save's numbers, flags and lists into delimited text and back. Encode goes through Join
 * and, for records, WriteFields; Decode mirrors it through ReadEach and ReadFields. Nothing in the
 * text names a field or a count, so meaning rests on position alone: the two sides of a type must
 * keep the same field order, and a new field is only compatible with older text at the end of its
 * record.
 */
#include "backend/cloudsave/CloudText.h"

#include "backend/calls/ServerText.h"
#include "platform/Numeric.h"

#include <fmt/format.h>

namespace ff::cloud {
namespace {

// The two marks must differ, since a record's fields are nested inside a list's elements, and
// neither may occur in an encoded number.
constexpr char kEndOfElement = '_';
constexpr char kEndOfField = ',';

template <class T, class Writer>
std::string Join(const List<T>& list, char terminator, Writer write) {
    std::string text;
    for (const T& element : list)
        text += write(element) + terminator;
    return text;
}

/// Reads the parts that end in `terminator`. What follows the last one is no part.
template <class Reader>
auto ReadEach(std::string_view text, char terminator, Reader read) {
    const auto parts = SplitText(text, terminator);
    List<decltype(read(text))> list;
    // Stops before the last piece: "1_2_" splits into "1", "2" and an empty rest, and gives two
    // elements. Without its final mark, "1_2" would lose the 2.
    for (int i = 0; i + 1 < parts.Count(); ++i)
        list.push_back(read(parts[i]));
    return list;
}

float FloatOrZero(std::string_view text) {
    return ParseFloat(text).value_or(0);
}

/// Writes one record. An enumeration is its number.
template <class... Fields>
std::string WriteFields(Fields... fields) {
    const auto write = []<class T>(T field) {
        if constexpr (std::is_enum_v<T>)
            return Encode(static_cast<int>(field));
        else
            return Encode(field);
    };
    // The fold keeps argument order and ends the last field with a comma too, which ReadEach needs
    // to count it.
    return ((write(fields) + kEndOfField) + ...);
}

/// Reads one record into `fields`, in order. Missing ones become 0, and further ones are ignored.
template <class... Fields>
void ReadFields(std::string_view text, Fields&... fields) {
    auto parts = ReadEach(text, kEndOfField, [](std::string_view part) { return part; });
    // Pads a short record with empty views, which read as 0, so that the indexing below stays in
    // range.
    parts.resize(sizeof...(fields));
    int next = 0;
    const auto read = [&]<class T>(T& field) {
        if constexpr (std::is_same_v<T, float>)
            field = FloatOrZero(parts[next++]);
        else
            field = static_cast<T>(IntOrZero(parts[next++]));
    };
    (read(fields), ...);
}

} // namespace

std::string Encode(int value) {
    return std::to_string(value);
}

std::string Encode(float value) {
    // Large values switch to an exponent: 12345678 becomes "1.234568E+07", so the low digits don't
    // survive a round trip.
    return fmt::format("{:.7G}", value);
}

std::string Encode(bool value) {
    return value ? "True" : "False";
}

std::string Encode(const List<int>& list) {
    return Join(list, kEndOfElement, [](int value) { return Encode(value); });
}

std::string Encode(const List<float>& list) {
    return Join(list, kEndOfElement, [](float value) { return Encode(value); });
}

// Elements are 1 or 0, unlike a lone flag: true, false becomes "1_0_".
std::string Encode(const List<bool>& list) {
    return Join(list, kEndOfElement, [](bool value) { return Encode(value ? 1 : 0); });
}

std::string Encode(const List<ShelfInventoryData>& shelves) {
    // The level leads and the counts follow, as many as there are: level 2 with counts 5 and 0
    // becomes "2,5,0,_".
    return Join(shelves, kEndOfElement, [](const ShelfInventoryData& shelf) {
        return WriteFields(shelf.level) + Join(shelf.itemCount, kEndOfField, [](int count) { return Encode(count); });
    });
}

std::string Encode(const List<QuestToDoData>& targets) {
    return Join(targets, kEndOfElement, [](const QuestToDoData& t) {
        return WriteFields(t.difficulty, t.rewardFame, t.rewardGold.notation, t.rewardGold.value,
                           RoundToInt(t.targetAmount), t.targetCardPackIndex, t.targetItemType, t.targetUpgradeType,
                           t.todoType, t.currentCount, t.hasClaimedReward);
    });
}

std::string Encode(const List<SaleCardData>& cards) {
    std::string text = Join(cards, kEndOfElement, [](const SaleCardData& card) {
        return WriteFields(card.cardIndex, card.cardType, card.priceAmount, card.priceNotation);
    });
    // An empty list has no mark to drop, and pop_back on an empty string is undefined.
    if (!text.empty())
        text.pop_back();
    return text;
}

void Decode(std::string_view text, int& value) {
    if (!text.empty())
        value = IntOrZero(text);
}

void Decode(std::string_view text, float& value) {
    if (!text.empty())
        value = FloatOrZero(text);
}

// The match is exact: "true" or "1" doesn't set the flag.
void Decode(std::string_view text, bool& value) {
    value = value || text == "True";
}

void Decode(std::string_view text, List<int>& list) {
    list = ReadEach(text, kEndOfElement, IntOrZero);
}

void Decode(std::string_view text, List<float>& list) {
    list = ReadEach(text, kEndOfElement, FloatOrZero);
}

void Decode(std::string_view text, List<bool>& list) {
    list = ReadEach(text, kEndOfElement, [](std::string_view part) { return IntOrZero(part) == 1; });
}

void Decode(std::string_view text, List<ShelfInventoryData>& shelves) {
    shelves = ReadEach(text, kEndOfElement, [](std::string_view record) {
        // All numbers land in the counts first; the front one is then moved out as the level. A
        // record without fields keeps the default level.
        ShelfInventoryData shelf{ReadEach(record, kEndOfField, IntOrZero)};
        if (!shelf.itemCount.empty()) {
            shelf.level = shelf.itemCount.front();
            shelf.itemCount.RemoveAt(0);
        }
        return shelf;
    });
}

void Decode(std::string_view text, List<QuestToDoData>& targets) {
    targets = ReadEach(text, kEndOfElement, [](std::string_view record) {
        QuestToDoData t;
        // Same order as in Encode. The target amount was rounded when written, so 2.6 comes back
        // as 3.
        ReadFields(record, t.difficulty, t.rewardFame, t.rewardGold.notation, t.rewardGold.value, t.targetAmount,
                   t.targetCardPackIndex, t.targetItemType, t.targetUpgradeType, t.todoType, t.currentCount,
                   t.hasClaimedReward);
        return t;
    });
}

void Decode(std::string_view text, List<SaleCardData>& cards) {
    // Puts back the mark that Encode dropped, or the last card would be lost. Empty text stays
    // empty, because a lone "_" would read as one card of zeros.
    const std::string terminated = text.empty() ? std::string() : std::string(text) + kEndOfElement;
    cards = ReadEach(terminated, kEndOfElement, [](std::string_view record) {
        SaleCardData card;
        ReadFields(record, card.cardIndex, card.cardType, card.priceAmount, card.priceNotation);
        return card;
    });
}

} // namespace ff::cloud
