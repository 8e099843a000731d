// What a host's text engine does for `TextShaper`: it breaks a text into lines at a given width, and finds, places
// and paints its glyphs. Widths are in ems of `TextShaper::kFontSize`.
#pragma once

#include "host/render/Bitmap.h"
#include "platform/Math.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ff::host {

struct Glyph {
    /// The host's own name for the font, at `TextShaper::kFontSize`. It lives as long as the layout.
    std::uintptr_t font = 0;
    unsigned id = 0;
    bool isColored = false;
    /// Ems added round the shape, to give every font the same weight.
    float thickening = 0;
    /// On the baseline, from the lower left of the label's rectangle.
    Vec2 position{};
};

enum class EWrap { Word, WordOrCharacter };

/// How a glyph is painted: `size` pixels an em, grown by `outline` pixels, and moved `phase` pixels to the right.
struct GlyphStyle {
    float size;
    float outline;
    float phase;
};

class TextLayout {
public:
    virtual ~TextLayout() = default;

    /// A code such as "ja", which picks the fonts and the forms of characters.
    virtual void SetLanguage(const std::string& language) = 0;
    virtual void SetText(const std::string& text) = 0;
    /// Below 0: a line for each line of the text, however long.
    virtual void SetWidth(float ems) = 0;
    virtual float Width() const = 0;
    virtual void SetWrap(EWrap wrap) = 0;
    virtual int LineCount() = 0;
    virtual float LineWidth(int line) = 0;
    virtual bool HasMissingGlyphs() = 0;
    /// Appends the line's glyphs, from `start`, with `scale` units an em.
    virtual void AddGlyphs(int line, Vec2 start, float scale, std::vector<Glyph>& glyphs) = 0;

    /// What the glyph covers, in ems from its origin, y up.
    virtual Rect InkOf(const Glyph& glyph) = 0;
    /// White, or in its own colours. `box` is the bitmap's place about the glyph's origin, in whole pixels, y up.
    virtual Bitmap Paint(const Glyph& glyph, GlyphStyle style, const Rect& box) = 0;
};

/// The host's own.
std::unique_ptr<TextLayout> MakeTextLayout();

} // namespace ff::host
