// How the stand-ins write and read their files in the data folder.
#pragma once

#include "platform/data/JsonReader.h"

#include <functional>
#include <string>
#include <string_view>

namespace ff::host {

/// A JSON string with its quotes. Bytes that aren't UTF-8 are replaced.
std::string JsonText(std::string_view text);
/// The device's clock in whole seconds since 1970.
std::int64_t UnixSeconds();
/// Hands a stored file to `read`. A missing file is skipped, and a DataError is logged.
void ReadStoredJson(std::string_view name, const std::function<void(const JsonReader&)>& read);

} // namespace ff::host
