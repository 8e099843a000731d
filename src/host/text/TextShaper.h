// Turns a label's text into placed glyphs: shaping, direction, fallback fonts, shrinking and wrapping.
// It works in the label's own units and needs no OpenGL. The host's `TextLayout` does the shaping.
#pragma once

#include "host/text/TextLayout.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace ff {
class Label;
}

namespace ff::host {

struct ShapedText {
    std::vector<Glyph> glyphs;
    float fontSize = 0;
    /// Even at its smallest the text does not fit.
    bool overflows = false;
    bool hasMissingGlyphs = false;
};

class TextShaper {
public:
    /// All text is shaped at this one size and scaled, so a line breaks the same way on every display.
    static constexpr float kFontSize = 64;

    TextShaper();
    /// The result is valid until the next call.
    const ShapedText& Shape(const Label& label);
    TextLayout& Layout() { return *m_Layout; }

private:
    ShapedText ShapeAnew(const Label& label, const std::string& language, Vec2 box);

    std::unique_ptr<TextLayout> m_Layout;
    /// When the recent texts are too many they become the older ones, which keeps both small.
    std::unordered_map<std::uint64_t, ShapedText> m_Recent;
    std::unordered_map<std::uint64_t, ShapedText> m_Older;
};

} // namespace ff::host
