// Finds the files that ship with the game.
#pragma once

#include <filesystem>
#include <string_view>

namespace ff {

class Assets {
public:
    /// The place of "data/items.json", "assets/art/icons/coin.svg" or "generated/SFX/SFX_New.clip".
    /// Paths are taken from the executable, never from the working directory: an installed game looks in
    /// ../share/foil-and-fame, and one that was only built looks in its build folder.
    static std::filesystem::path Path(std::string_view relative);
};

} // namespace ff
