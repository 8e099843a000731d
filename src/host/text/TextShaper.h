// Turns a label's text into placed glyphs: shaping, direction, fallback fonts, shrinking and wrapping.
// It works in the label's own units and needs no OpenGL.
#pragma once

#include "host/text/GObjectPtr.h"
#include "platform/Math.h"

#include <string>
#include <unordered_map>
#include <vector>

using PangoContext = struct _PangoContext;
using PangoFont = struct _PangoFont;
using PangoFontMap = struct _PangoFontMap;
using PangoLayout = struct _PangoLayout;

namespace ff {
class Label;
}

namespace ff::host {

struct Glyph {
    PangoFont* font = nullptr; ///< At `TextShaper::kFontSize`. It lives as long as the shaper.
    unsigned id = 0;
    bool isColored = false;
    /// Ems added round the shape, to give every font the same weight.
    float thickening = 0;
    /// On the baseline, from the lower left of the label's rectangle.
    Vec2 position{};
};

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

private:
    ShapedText ShapeAnew(const Label& label, const std::string& language, Vec2 box);
    void SetLanguage(const std::string& language);
    void AddLine(ShapedText& text, int line, Vec2 start);
    float ThickeningOf(PangoFont* font);

    struct KnownFont {
        GObjectPtr<PangoFont> reference;
        float thickening;
    };

    GObjectPtr<PangoFontMap> m_FontMap;
    GObjectPtr<PangoContext> m_Context;
    GObjectPtr<PangoLayout> m_Layout;
    std::string m_Language;
    std::unordered_map<PangoFont*, KnownFont> m_Fonts;
    /// When the recent texts are too many they become the older ones, which keeps both small.
    std::unordered_map<std::uint64_t, ShapedText> m_Recent;
    std::unordered_map<std::uint64_t, ShapedText> m_Older;
};

} // namespace ff::host
