// The one form in which a name is stored and compared, so that two names that look alike are one name: composed as
// Unicode's normal form C, without controls or invisible format characters (a zero-width space, a mark that turns the
// text's direction), every kind of space or break a plain space, no two in a row and none at either end.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ff::server {

/// None when the text is not UTF-8.
std::optional<std::string> NormalName(std::string_view text);

} // namespace ff::server
