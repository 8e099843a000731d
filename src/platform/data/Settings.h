// Every address, id and access code of a build, read from data/settings.json on first use.
// A key that the file lacks, or a value of the wrong kind, throws a DataError.
#pragma once

#include <string>
#include <string_view>

namespace ff {

class Settings {
public:
    static std::string GetText(std::string_view key);
    static bool GetFlag(std::string_view key);
};

} // namespace ff
