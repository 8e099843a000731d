// Small device-wide values by key: integers and texts. Every change is written to the data folder
// at once; without a data folder the values live in memory only.
#pragma once

#include <string>
#include <string_view>

namespace ff {

class Preferences {
public:
    /// A key that is missing, or that holds the other kind of value, gives `fallback`.
    static int GetInt(std::string_view key, int fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static bool HasKey(std::string_view key);

    static void SetInt(std::string_view key, int value);
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteKey(std::string_view key);

    /// Writes what an earlier failure left unwritten. True if the file is up to date.
    static bool Save();
    /// Forgets every value and reads the data folder's. `DataFolder::SetRoot` calls it.
    static void Load();
};

} // namespace ff
