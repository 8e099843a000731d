// The fonts that the game's text is set in. Both hosts look for them by these names, the page through the build's
// copy of them, so that the two can't drift apart.
#pragma once

#include <array>
#include <string_view>
#include <utility>
#include <vector>

namespace ff::host::fonts {

/// For Latin, Greek and Cyrillic, and served with the page.
constexpr std::string_view kQuicksand = "Quicksand";
/// Ems by which Quicksand's strokes are thickened, as even its bold is lighter than the other fonts'.
constexpr float kQuicksandThickening = 0.014f;
/// The scripts that Quicksand lacks, in the order that they are looked in.
constexpr std::array<std::string_view, 4> kOtherScripts{"Noto Sans", "Noto Sans Arabic", "Noto Sans Thai",
                                                        "Noto Sans Devanagari"};
/// Han characters take a language's own forms; a language not listed takes Japanese's.
constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kHanFonts{
    {{"zh-CN", "Noto Sans CJK SC"}, {"zh-TW", "Noto Sans CJK TC"}, {"ko", "Noto Sans CJK KR"}}};
constexpr std::string_view kOtherHanFont = "Noto Sans CJK JP";

/// The families for a language's text, in order of preference.
inline std::vector<std::string_view> FamiliesFor(std::string_view language) {
    std::vector<std::string_view> families{kQuicksand};
    families.insert(families.end(), kOtherScripts.begin(), kOtherScripts.end());
    std::string_view han = kOtherHanFont;
    for (const auto& [code, font] : kHanFonts)
        if (code == language)
            han = font;
    families.push_back(han);
    return families;
}

} // namespace ff::host::fonts
