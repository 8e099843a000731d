#include "host/device/StoredJson.h"

#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/storage/DataFolder.h"

#include <nlohmann/json.hpp>

namespace ff::host {

std::string JsonText(std::string_view text) {
    // The default handler would throw on invalid UTF-8.
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::int64_t UnixSeconds() {
    return std::chrono::floor<std::chrono::seconds>(WallClock::Now()).time_since_epoch().count();
}

void ReadStoredJson(std::string_view name, const std::function<void(const JsonReader&)>& read) {
    // Also catches a DataError thrown by `read` itself; whatever it took in before that stays.
    try {
        if (const std::optional<std::string> text = DataFolder::Read(name))
            read(JsonReader::FromText(*text, name));
    } catch (const DataError& error) {
        Log::Warning("{}", error.what());
    }
}

} // namespace ff::host
