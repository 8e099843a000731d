// What counts as a name for the shop.
#pragma once

#include "platform/text/Text.h"

#include <optional>
#include <string_view>

namespace ff {

/// In UTF-16 units.
inline constexpr int kMaxShopNameLength = 20;

/// What is wrong with a typed name, if anything. Blanks count towards its length.
std::optional<Text> ShopNameProblem(std::string_view name);
/// The default name of a new game is not valid either.
bool IsValidShopName(std::string_view name);
/// The shop's name, or an invitation to give it one.
Text ShownShopName();

} // namespace ff
