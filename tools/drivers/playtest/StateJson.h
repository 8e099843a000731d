// The live player state as JSON, under the names that the save gives its members. A big number is
// {"notation":1,"value":15}, an enumeration a number, and a time "2027-03-02T09:00:00Z".
#pragma once

#include <string>
#include <string_view>

namespace ff {

std::string PlayerStateAsJson();
/// An object may leave members out, which then have their defaults. If it throws, nothing has changed.
void SetPlayerStateMember(std::string_view name, std::string_view json);

} // namespace ff
