// What the game and the page's script must agree on: the keys, the kinds of pointer event, where the saves are kept,
// how a copy of them fared, the names by which each side calls the other, and what the page says of its own. The
// build writes these into the page's scripts (tools/build-steps/page-contract.cpp), so that a change here reaches both
// sides.
#pragma once

#include "host/device/LocalAnalytics.h"
#include "platform/input/Input.h"
#include "platform/storage/DataFolder.h"
#include "platform/text/Text.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>

// The game's calls into the page's objects but `ffPage` (`kPageObjects` below): each the object's name and the call's
// in snake case, which the build's library hands on to the page's script.
extern "C" {
// ffText (CanvasTextLayout.cpp).
void ff_text_set_language(const char* code);
void ff_text_set_text(const char* text);
void ff_text_set_width(float ems);
void ff_text_set_breaks_words(bool isOn);
bool ff_text_has_missing_glyphs();
int ff_text_line_count();
float ff_text_line_width(int line);
int ff_text_glyph_count(int line);
void ff_text_glyphs(int line, float* floats);
void ff_text_ink(int glyph, float* floats);
void ff_text_paint(int glyph, float size, float outline, float phase, float left, float top, int width, int height);
// ffPictures (SvgLibrary.cpp).
int ff_pictures_state(const char* name);
void ff_pictures_load(const char* name, const char* text);
void ff_pictures_draw(const char* name, int width, int height);
void ff_pictures_paint(const char* name, int width, int height, std::uint32_t* pixels);
// ffSounds (PageSounds.cpp).
void ff_sounds_fetch(const char* name);
void ff_sounds_play(int voice, const char* name, double offset, bool loops, float volume, float pitch);
void ff_sounds_adjust(int voice, float volume, float pitch);
void ff_sounds_stop(int voice);
void ff_sounds_set_paused(bool isPaused);
// ffNetwork (FetchHttpClient.cpp).
void ff_network_send(int client, int request, const char* method, const char* url, const char* headers,
                     const void* body, int bodyLength, int timeoutMs, bool keepalive);
}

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
    /// Logs whose lines ask for no copy of their own (a busy shop's sales add one or two a second): they go with the
    /// next copy that another change asks for, so a tab that dies may lose their last lines, never a save. The page
    /// is told of each with the older file that it is renamed to when full.
    static constexpr std::array<std::string_view, 1> kLogsThatWait{LocalAnalytics::kFileName};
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

/// What the page's script is handed for a value of the game's, by its C type: a number as it is (an address too, at
/// which the script reads or writes the game's memory), a flag as true or false, a text as a string, and the bytes at
/// an untyped address, whose length comes next, as a copy of them. A result goes back the same way.
enum class EValue { None, Number, Flag, Text, Bytes };

template <typename Value>
constexpr EValue ValueOf() {
    if constexpr (std::is_void_v<Value>)
        return EValue::None;
    else if constexpr (std::is_same_v<Value, bool>)
        return EValue::Flag;
    else if constexpr (std::is_same_v<Value, const char*>)
        return EValue::Text;
    else if constexpr (std::is_same_v<Value, const void*>)
        return EValue::Bytes;
    else {
        static_assert(std::is_arithmetic_v<Value> || std::is_pointer_v<Value>, "the page's script has no such value");
        return EValue::Number;
    }
}

/// Whether each value of bytes is followed by its length.
template <typename... Values>
constexpr bool HasLengthAfterBytes() {
    constexpr std::array<EValue, sizeof...(Values)> values{ValueOf<Values>()...};
    constexpr std::array<bool, sizeof...(Values)> isCount{std::is_integral_v<Values>...};
    for (std::size_t at = 0; at < values.size(); ++at)
        if (values[at] == EValue::Bytes && (at + 1 == values.size() || !isCount[at + 1]))
            return false;
    return true;
}

template <typename Function>
struct Signature;

template <typename Result, typename... Values>
struct Signature<Result(Values...)> {
    static_assert(HasLengthAfterBytes<Values...>(), "bytes are followed by their length");
    static_assert(!std::is_same_v<Result, const char*> && !std::is_same_v<Result, const void*>,
                  "a call into the page hands back nothing, a number or a flag");
    static constexpr EValue kResult = ValueOf<Result>();
    static constexpr std::array<EValue, sizeof...(Values)> kValues{ValueOf<Values>()...};
};

/// One of an object's calls: its name in the page's script, and its values' as the game declares them.
struct PageCall {
    std::string_view name;
    EValue result;
    std::span<const EValue> values;
};

/// The call `name` of the C function of type `Function`, whose values the build's library makes the script's own. The
/// library names its function for the object and `name` alone, so that a declaration above that spells it otherwise
/// finds none, and the game's link fails.
template <typename Function>
constexpr PageCall Call(std::string_view name) {
    return {name, Signature<Function>::kResult, Signature<Function>::kValues};
}

/// An object of the page's script, by its name there, and the calls of it that the game makes.
struct PageObject {
    std::string_view name;
    std::span<const PageCall> calls;
};

/// The text's shaping and painting (page/text.js).
constexpr std::array kTextCalls{
    Call<decltype(ff_text_set_language)>("setLanguage"),
    Call<decltype(ff_text_set_text)>("setText"),
    Call<decltype(ff_text_set_width)>("setWidth"),
    Call<decltype(ff_text_set_breaks_words)>("setBreaksWords"),
    Call<decltype(ff_text_has_missing_glyphs)>("hasMissingGlyphs"),
    Call<decltype(ff_text_line_count)>("lineCount"),
    Call<decltype(ff_text_line_width)>("lineWidth"),
    Call<decltype(ff_text_glyph_count)>("glyphCount"),
    Call<decltype(ff_text_glyphs)>("glyphs"),
    Call<decltype(ff_text_ink)>("ink"),
    Call<decltype(ff_text_paint)>("paint"),
};

/// The vector pictures, which the browser decodes and rasterises (page/pictures.js).
constexpr std::array kPictureCalls{
    Call<decltype(ff_pictures_state)>("state"),
    Call<decltype(ff_pictures_load)>("load"),
    Call<decltype(ff_pictures_draw)>("draw"),
    Call<decltype(ff_pictures_paint)>("paint"),
};

/// The sounds, on the browser's Web Audio (page/sounds.js).
constexpr std::array kSoundCalls{
    Call<decltype(ff_sounds_fetch)>("fetch"),          Call<decltype(ff_sounds_play)>("play"),
    Call<decltype(ff_sounds_adjust)>("adjust"),        Call<decltype(ff_sounds_stop)>("stop"),
    Call<decltype(ff_sounds_set_paused)>("setPaused"),
};

/// The requests, on the browser's fetch (page/network.js).
constexpr std::array kNetworkCalls{
    Call<decltype(ff_network_send)>("send"),
};

/// The page's objects whose calls the build's library hands the game, each call as the C function declared above.
/// A call that the page's script lacks stops the page before the game runs, as one of `kPageCalls` does.
constexpr std::array kPageObjects{
    PageObject{"ffText", kTextCalls},
    PageObject{"ffPictures", kPictureCalls},
    PageObject{"ffSounds", kSoundCalls},
    PageObject{"ffNetwork", kNetworkCalls},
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
