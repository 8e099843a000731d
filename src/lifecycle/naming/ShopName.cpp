/*
 * Judges shop names and picks the text to show for one, with the unnamed default treated as no
 * name.
 */
#include "lifecycle/naming/ShopName.h"

#include "core/state/CPlayerData.h"
#include "platform/text/Utf8.h"

namespace ff {

std::optional<Text> ShopNameProblem(std::string_view name) {
    constexpr int kMinLength = 3;
    // Needed besides the length check: three blanks would be long enough. Blanks around other
    // characters are accepted.
    if (name.find_first_not_of(" \t\r\n") == std::string_view::npos)
        return Tr("Name can't be empty");
    if (Utf16Length(name) < kMinLength)
        return Tr("Name is too short");
    return std::nullopt;
}

bool IsValidShopName(std::string_view name) {
    return name != CPlayerData::kUnnamedShop && !ShopNameProblem(name);
}

Text ShownShopName() {
    const std::string& name = CPlayerData::PlayerName();
    return name == CPlayerData::kUnnamedShop ? Tr("Insert Shop Name Here") : Text(name);
}

} // namespace ff
