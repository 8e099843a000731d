// What the game and the page's script must agree on: the keys, the kinds of pointer event, where the saves are kept,
// how a copy of them fared, the names by which each side calls the other, and what the page says of its own. The
// build writes these into the page's scripts (tools/build-steps/page-contract.cpp), so that a change here reaches both
// sides.
#pragma once

#include "platform/input/Input.h"
#include "platform/storage/DataFolder.h"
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

/// The data folder lives at `kFolder` of the game's files, and is kept in IndexedDB, in the database's store of
/// folders: each record a whole copy of it, two taking turns (page/storage.js). The database's version is raised as
/// its shape needs, so it is opened without one. A second copy of the newest is one file of the site's private file
/// system.
struct SaveStore {
    static constexpr std::string_view kFolder = "/save";
    static constexpr std::string_view kDatabase = "foil-and-fame";
    static constexpr std::string_view kFolders = "folders";
    static constexpr std::string_view kSecondCopy = "saved-folder";
};

/// How the page's last copy of the folder fared, as the page answers `flushSaves`.
constexpr std::array<std::pair<std::string_view, EFileProblem>, 3> kCopyProblems{{
    {"none", EFileProblem::None},
    {"diskFull", EFileProblem::DiskFull},
    {"other", EFileProblem::Other},
}};

/// The functions of the page's `ffPage` that the game calls (Page.cpp). The build gives each one a C function of the
/// game's, `ff_page_` and its name in snake case: `fitCanvas` is `ff_page_fit_canvas`. A string comes as its
/// address, and one handed back is a copy that the game frees.
constexpr std::array<std::string_view, 10> kPageCalls{
    "parameter", "backendAddress", "fitCanvas",   "setRunning",     "showKeyboard",
    "markShown", "flushSaves",     "copyPainted", "showCannotDraw", "openLink",
};

/// The game's functions that the page's script calls as `ffGame`'s: each the C function `ff_web_` and its name in
/// snake case (WebHost.cpp, FetchHttpClient.cpp), which the build exports.
constexpr std::array<std::string_view, 6> kGameCalls{"pointer", "wheel", "key", "text", "setHidden", "httpDone"};

/// The playtest page's alone: a line of playtest's commands in, its answer out, as `window.playtest(line)`.
constexpr std::string_view kPlaytestCall = "playtest";

/// What the page says where the browser can't draw the game, and what to try. The build takes each language's
/// translation from its catalogue, and the page shows the one of the player's language.
constexpr std::array kCannotDraw{
    Term("This browser can't show the game, as it can't draw with WebGL 2."),
    Term("Turn on hardware acceleration in the browser's settings, or open the game in another browser."),
};

/// What the page shows of its own over the game or before it (page/storage.js), by the names it looks them up by, in
/// each language.
constexpr std::array<std::pair<std::string_view, const char*>, 4> kPageTexts{{
    {"openElsewhere", Term("Your shop is open in another tab.")},
    {"movedElsewhere", Term("Your shop moved to another tab.")},
    {"playHere", Term("Play here")},
    {"unreadableSave", Term("A save kept in this browser could not be read. It is put aside, and the game goes on "
                            "from what could be read.")},
}};

} // namespace ff::host::page
