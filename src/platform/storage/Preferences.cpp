/*
 * Keeps the preferences in one map in memory, which the getters read without touching the file. A
 * setter or a deletion changes the map, marks it as unsaved and calls `Save`, which writes the
 * whole map as one JSON object. The mark falls only when a write succeeds or the values are loaded
 * afresh, so after a failed write a later call tries again.
 */
#include "platform/storage/Preferences.h"

#include "platform/Log.h"
#include "platform/data/JsonReader.h"
#include "platform/storage/DataFolder.h"

#include <map>
#include <nlohmann/json.hpp>
#include <variant>

namespace ff {
namespace {

using Value = std::variant<int, std::string>;

constexpr std::string_view kFileName = "preferences.json";
constexpr std::string_view kDamagedFileName = "preferences.json.damaged";

std::map<std::string, Value, std::less<>> g_Values;
bool g_HasUnsavedChanges = false;

template <class T>
const T* Find(std::string_view key) {
    const auto found = g_Values.find(key);
    return found == g_Values.end() ? nullptr : std::get_if<T>(&found->second);
}

template <class T>
void Set(std::string_view key, T value) {
    // An equal value sets no mark, but one of the other kind counts as a change: the number 5
    // replaces the text "5".
    if (const T* held = Find<T>(key); !held || *held != value) {
        g_Values.insert_or_assign(std::string(key), std::move(value));
        g_HasUnsavedChanges = true;
    }
    Preferences::Save();
}

} // namespace

int Preferences::GetInt(std::string_view key, int fallback) {
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

bool Preferences::HasKey(std::string_view key) {
    return g_Values.contains(key);
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void Preferences::DeleteKey(std::string_view key) {
    g_HasUnsavedChanges |= g_Values.erase(std::string(key)) > 0;
    Save();
}

bool Preferences::Save() {
    if (!g_HasUnsavedChanges || !DataFolder::HasRoot())
        return true;
    nlohmann::json file = nlohmann::json::object();
    for (const auto& entry : g_Values)
        std::visit([&](const auto& value) { file[entry.first] = value; }, entry.second);
    // Bytes that aren't valid UTF-8 are replaced, as `dump` would otherwise throw.
    g_HasUnsavedChanges =
        !DataFolder::Write(kFileName, file.dump(2, ' ', false, nlohmann::json::error_handler_t::replace));
    return !g_HasUnsavedChanges;
}

void Preferences::Load() {
    g_Values.clear();
    g_HasUnsavedChanges = false;
    const std::optional<std::string> text = DataFolder::Read(kFileName);
    if (!text)
        return;
    try {
        for (const auto& [key, value] : JsonReader::FromText(*text, kFileName).Members())
            g_Values[key] = value.IsString() ? Value(value.AsString()) : Value(value.AsInt());
    } catch (const DataError& error) {
        Log::Warning("{}", error.what());
        // The values read before the error are kept and marked, so that the next `Save` writes
        // them out again after the damaged file has been moved aside.
        g_HasUnsavedChanges = !g_Values.empty();
        DataFolder::Move(kFileName, kDamagedFileName);
    }
}

} // namespace ff
