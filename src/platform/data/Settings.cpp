/*
 * Looks settings up by key in one settings.json reader, loaded by the first call and shared by
 * later ones; a failed load is tried again.
 */
#include "platform/data/Settings.h"

#include "platform/data/JsonReader.h"

namespace ff {
namespace {

const JsonReader& File() {
    static const JsonReader file = JsonReader::FromDataFile("settings.json");
    return file;
}

} // namespace

std::string Settings::GetText(std::string_view key) {
    return File()[key].AsString();
}

bool Settings::GetFlag(std::string_view key) {
    return File()[key].AsBool();
}

} // namespace ff
