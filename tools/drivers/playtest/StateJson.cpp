/*
 * Converts the saved members of the live player state to JSON and back, choosing the form of each
 * value from its C++ type at compile time. `ToJson` and `FromJson` mirror each other: compounds
 * become objects through `SavedType::Visit`, lists become arrays, and both recurse down to plain
 * values. The list from `SavedMembers` supplies the names and the pointers to the live fields, so
 * writing a member takes effect in the running game at once.
 */
#include "playtest/StateJson.h"

#include "app/LaunchOptions.h"
#include "core/save/SavedMembers.h"
#include "platform/Compat.h"
#include "platform/Time.h"
#include "platform/data/JsonReader.h"

#include <charconv>
#include <fmt/chrono.h>
#include <nlohmann/json.hpp>

namespace ff {
namespace {

using Json = nlohmann::ordered_json;

/// So that 0.1f reads 0.1, and not 0.10000000149.
double ShortestDouble(float value) {
    // The text has the fewest digits that still give the same float. Reading them as a double
    // keeps those digits in the JSON.
    const std::string text = fmt::to_string(value);
    double shortest = value;
    ff::FromChars(text.data(), text.data() + text.size(), shortest);
    return shortest;
}

template <class T>
Json ToJson(const T& value) {
    if constexpr (std::is_same_v<T, float>) {
        return ShortestDouble(value);
    } else if constexpr (std::is_same_v<T, UtcTime>) {
        // Fractions of a second are dropped, so 09:00:00.9 is written as 09:00:00.
        return FormatCalendar(fmt::gmtime(std::chrono::floor<std::chrono::seconds>(value).time_since_epoch().count()),
                              "%Y-%m-%dT%H:%M:%SZ");
    } else if constexpr (SavedCompound<T>) {
        Json object;
        SavedType<T>::Visit(value, [&](const char* name, const auto& member) { object[name] = ToJson(member); });
        // Whatever has a `Count` is taken for a list.
        return object;
    } else if constexpr (requires { value.Count(); }) {
        Json array = Json::array();
        for (const typename T::value_type& item : value)
            array.push_back(ToJson(item));
        return array;
    } else {
        // Left are the types that the JSON library converts by itself; an enumeration becomes its
        // number.
        return value;
    }
}

// Declared ahead because `CompoundFromJson` and `FromJson` call each other.
template <class T>
T FromJson(const JsonReader& json);

// Starts from a default value and overwrites the members that the JSON names. Each entry is
// compared with every member, as the visitor can't look one up by name.
template <SavedCompound T>
T CompoundFromJson(const JsonReader& json) {
    T value;
    for (const auto& entry : json.Members()) {
        bool isKnown = false;
        SavedType<T>::Visit(value, [&]<class Member>(std::string_view name, Member& member) {
            if (name == entry.first) {
                member = FromJson<Member>(entry.second);
                isKnown = true;
            }
        });
        // Without this, a misspelt name would be ignored and the member would silently keep its
        // default.
        if (!isKnown)
            entry.second.Fail("is not a member");
    }
    return value;
}

template <class T>
T FromJson(const JsonReader& json) {
    if constexpr (std::is_same_v<T, bool>) {
        return json.AsBool();
    } else if constexpr (std::is_same_v<T, int> || std::is_enum_v<T>) {
        return static_cast<T>(json.AsInt());
    } else if constexpr (std::is_same_v<T, float>) {
        return json.AsFloat();
    } else if constexpr (std::is_same_v<T, double>) {
        return json.AsDouble();
    } else if constexpr (std::is_same_v<T, std::string>) {
        return json.AsString();
    } else if constexpr (std::is_same_v<T, UtcTime>) {
        const std::optional<UtcTime> time = ParseUtcTime(json.AsString());
        if (!time)
            json.Fail("must be like 2027-03-02T09:00:00Z");
        return *time;
    } else if constexpr (SavedCompound<T>) {
        return CompoundFromJson<T>(json);
    } else {
        T list;
        for (const JsonReader& item : json.Items())
            list.push_back(FromJson<typename T::value_type>(item));
        return list;
    }
}

} // namespace

// An indent of -1 keeps everything on one line. Text that isn't valid UTF-8 gets replacement
// characters, where the library's default would throw.
std::string PlayerStateAsJson() {
    Json state;
    for (const SavedMember& member : SavedMembers())
        state[member.name] = std::visit([](const auto* field) { return ToJson(*field); }, member.field);
    return state.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Replaces the whole member and does not merge. Setting {"value":15} therefore puts an omitted
// "notation" back to its default, whatever it was before.
void SetPlayerStateMember(std::string_view name, std::string_view json) {
    const int index = FindSavedMember(name);
    if (index < 0)
        throw DataError(fmt::format("the save has no member '{}'", name));
    const JsonReader value = JsonReader::FromText(json, name);
    // `FromJson` builds the complete value before the assignment, so a throw leaves the field as
    // it was.
    std::visit([&]<class T>(T* field) { *field = FromJson<T>(value); }, SavedMembers()[index].field);
}

} // namespace ff
