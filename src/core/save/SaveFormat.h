// A save as bytes: an [MS-NRBF] stream whose root is the class CGameData. See docs/saving.md.
#pragma once

#include "core/save/SavedMembers.h"

#include <string>
#include <string_view>

namespace ff {

std::string EncodeSave(const SaveRecord& record);
/// Throws a DataError unless the stream holds every member with its right type. An absent list or text is empty.
SaveRecord DecodeSave(std::string_view stream);

/// The same for one text, list or compound value by itself. `value` says which type is expected.
std::string EncodeSavedValue(const SavedValue& value);
void DecodeSavedValue(std::string_view stream, SavedValue& value);

} // namespace ff
