// What the game and the page's script must agree on: the keys, the kinds of pointer event, where the saves are kept
// in the browser, and what the page says when it can't run the game. The build writes these into the page's script
// (tools/build-steps/page-contract.cpp), so that a change here reaches both sides.
#pragma once

#include "platform/input/Input.h"
#include "platform/text/Text.h"

#include <array>
#include <string_view>
#include <utility>

namespace ff::host::page {

/// The browser's names for the keys that the game takes.
constexpr std::array<std::pair<std::string_view, EKey>, 6> kKeys{{{"Escape", EKey::Back},
                                                                  {"ArrowLeft", EKey::Left},
                                                                  {"ArrowRight", EKey::Right},
                                                                  {"ArrowUp", EKey::Up},
                                                                  {"ArrowDown", EKey::Down},
                                                                  {" ", EKey::Space}}};

enum class EPointer { Down, Move, Up };

/// The data folder is kept in IndexedDB, in the database's store of folders: each record a whole copy of it, two
/// taking turns (page/storage.js). The database's version is raised as its shape needs, so it is opened without one.
/// A second copy of the newest is one file of the site's private file system.
struct SaveStore {
    static constexpr std::string_view kDatabase = "foil-and-fame";
    static constexpr std::string_view kFolders = "folders";
    static constexpr std::string_view kSecondCopy = "saved-folder";
};

/// What the page says where the browser can't draw the game, and what to try. The build takes each language's
/// translation from its catalogue, and the page shows the one of the player's language.
constexpr std::array kCannotDraw{
    Term("This browser can't show the game, as it can't draw with WebGL 2."),
    Term("Turn on hardware acceleration in the browser's settings, or open the game in another browser."),
};

} // namespace ff::host::page
