// Text on the desktop: Pango shapes it with the system's fonts, and Cairo paints the glyphs.

#include "host/desktop/Cairo.h"
#include "host/desktop/GObjectPtr.h"
#include "host/text/Fonts.h"
#include "host/text/TextShaper.h"

#include <pango/pangocairo.h>
#include <span>
#include <unordered_map>
#include <utility>

namespace ff::host {
namespace {

// Pango measures in fractions of a pixel, PANGO_SCALE to each, and the layout's font is kFontSize
// pixels to the em. Dividing by this gives ems, which callers can scale to any size.
constexpr float kUnitsPerEm = PANGO_SCALE * TextShaper::kFontSize;

// Joined by commas, in the form Pango reads as a list of families in order of preference.
std::string FamiliesFor(const std::string& language) {
    std::string families;
    for (const std::string_view family : fonts::FamiliesFor(language))
        families.append(families.empty() ? "" : ",").append(family);
    return families;
}

float Ems(int pangoUnits) {
    return static_cast<float>(pangoUnits) / kUnitsPerEm;
}

// The glyph carries a bare pointer. It stays valid because `m_Fonts` holds a reference, so a glyph
// must not be used after the layout that produced it is gone.
PangoFont* FontOf(const Glyph& glyph) {
    return reinterpret_cast<PangoFont*>(glyph.font);
}

// Shapes all text at the single size kFontSize and reports it in ems. `AddGlyphs` hands out the
// glyphs of a line, and `InkOf` and `Paint` later work from a glyph alone, whatever text the
// layout holds by then.
class PangoTextLayout final : public TextLayout {
public:
    PangoTextLayout();

    void SetLanguage(const std::string& language) override;
    void SetText(const std::string& text) override { pango_layout_set_text(m_Layout.get(), text.c_str(), -1); }
    void SetWidth(float ems) override {
        // Pango takes -1 as no limit, so any negative width turns wrapping off.
        pango_layout_set_width(m_Layout.get(), ems < 0 ? -1 : static_cast<int>(ems * kUnitsPerEm));
    }
    // With no limit set this is -1 divided by kUnitsPerEm, a tiny negative number and not the
    // value passed in. Only its sign means something.
    float Width() const override { return Ems(pango_layout_get_width(m_Layout.get())); }
    void SetWrap(EWrap wrap) override {
        // Word keeps a word whole even if it is wider than the line; the other mode breaks inside
        // a word that doesn't fit.
        pango_layout_set_wrap(m_Layout.get(), wrap == EWrap::Word ? PANGO_WRAP_WORD : PANGO_WRAP_WORD_CHAR);
    }
    int LineCount() override { return pango_layout_get_line_count(m_Layout.get()); }
    float LineWidth(int line) override;
    bool HasMissingGlyphs() override { return pango_layout_get_unknown_glyphs_count(m_Layout.get()) > 0; }
    void AddGlyphs(int line, Vec2 start, float scale, std::vector<Glyph>& glyphs) override;
    Rect InkOf(const Glyph& glyph) override;
    Bitmap Paint(const Glyph& glyph, GlyphStyle style, const Rect& box) override;

private:
    float ThickeningOf(PangoFont* font);

    // The reference keeps the address from being reused by another font, which would then find the
    // wrong entry.
    struct KnownFont {
        GObjectPtr<PangoFont> reference;
        float thickening;
    };

    GObjectPtr<PangoFontMap> m_FontMap;
    GObjectPtr<PangoContext> m_Context;
    GObjectPtr<PangoLayout> m_Layout;
    std::string m_Language;
    std::unordered_map<PangoFont*, KnownFont> m_Fonts;
};

PangoTextLayout::PangoTextLayout()
    : m_FontMap(pango_cairo_font_map_new()), m_Context(pango_font_map_create_context(m_FontMap.get())) {
    // Hinting would fit shapes and advances to the pixel grid at kFontSize, but glyphs are painted
    // at other sizes. With it off, and positions left unrounded, the measurements scale evenly.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(m_Context.get(), options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(m_Context.get(), false);
    m_Layout.reset(pango_layout_new(m_Context.get()));
}

void PangoTextLayout::SetLanguage(const std::string& language) {
    if (std::exchange(m_Language, language) == language)
        return;
    pango_context_set_language(m_Context.get(), pango_language_from_string(language.c_str()));
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, FamiliesFor(language).c_str());
    pango_font_description_set_weight(font, PANGO_WEIGHT_BOLD);
    // An absolute size is in pixels, not points, so the screen's resolution doesn't change it and
    // kUnitsPerEm holds.
    pango_font_description_set_absolute_size(font, TextShaper::kFontSize * PANGO_SCALE);
    pango_layout_set_font_description(m_Layout.get(), font);
    pango_font_description_free(font);
    pango_layout_context_changed(m_Layout.get());
}

float PangoTextLayout::LineWidth(int line) {
    PangoRectangle logical{};
    pango_layout_line_get_extents(pango_layout_get_line_readonly(m_Layout.get(), line), nullptr, &logical);
    return Ems(logical.width);
}

void PangoTextLayout::AddGlyphs(int line, Vec2 start, float scale, std::vector<Glyph>& glyphs) {
    // Kept in Pango's whole units, so rounding doesn't build up along the line. Runs come in
    // visual order, so the pen moves from left to right for right-to-left scripts too.
    int pen = 0;
    for (GSList* link = pango_layout_get_line_readonly(m_Layout.get(), line)->runs; link; link = link->next) {
        const auto* run = static_cast<const PangoLayoutRun*>(link->data);
        PangoFont* font = run->item->analysis.font;
        if (!font)
            continue;
        const float thickening = ThickeningOf(font);
        for (const PangoGlyphInfo& info : std::span(run->glyphs->glyphs, run->glyphs->num_glyphs)) {
            // Pango's y points down and the result's points up, hence the minus sign.
            const Vec2 offset{Ems(pen + info.geometry.x_offset), -Ems(info.geometry.y_offset)};
            // An empty glyph has nothing to paint, but its width still moves the pen.
            if (info.glyph != PANGO_GLYPH_EMPTY)
                glyphs.push_back({reinterpret_cast<std::uintptr_t>(font), info.glyph, info.attr.is_color != 0,
                                  thickening, start + offset * scale});
            pen += info.geometry.width;
        }
    }
}

/// Even Quicksand's bold is lighter than the fallback fonts'.
float PangoTextLayout::ThickeningOf(PangoFont* font) {
    const auto [known, isNew] = m_Fonts.try_emplace(font);
    if (isNew) {
        PangoFontDescription* description = pango_font_describe(font);
        // The name belongs to the description, so it is compared before that is freed.
        const char* family = pango_font_description_get_family(description);
        const bool isQuicksand = family && family == fonts::kQuicksand;
        pango_font_description_free(description);
        known->second = {GObjectPtr<PangoFont>(g_object_ref(font)), isQuicksand ? fonts::kQuicksandThickening : 0};
    }
    return known->second.thickening;
}

Rect PangoTextLayout::InkOf(const Glyph& glyph) {
    PangoRectangle ink{};
    pango_font_get_glyph_extents(FontOf(glyph), glyph.id, &ink, nullptr);
    // Ink 900 units tall that starts 700 above the baseline has y = -700, and so runs from -200 to
    // 700 once y points up.
    return {Vec2(ink.x, -ink.y - ink.height) / kUnitsPerEm, Vec2(ink.x + ink.width, -ink.y) / kUnitsPerEm};
}

Bitmap PangoTextLayout::Paint(const Glyph& glyph, GlyphStyle style, const Rect& box) {
    return PaintWithCairo(static_cast<int>(box.Size().x), static_cast<int>(box.Size().y), [&](cairo_t* cairo) {
        PangoGlyphInfo info{.glyph = glyph.id};
        int cluster = 0;
        PangoGlyphString string{.num_glyphs = 1, .glyphs = &info, .log_clusters = &cluster};
        const double scale = style.size / TextShaper::kFontSize;
        // Puts the glyph's origin on the baseline inside the bitmap. For a box with min.x = -2 and
        // max.y = 30, that is column 2 plus the phase, 30 rows below the top.
        cairo_translate(cairo, style.phase - box.min.x, box.max.y);
        cairo_scale(cairo, scale, scale);
        cairo_set_source_rgb(cairo, 1, 1, 1);
        // Colour glyphs keep their own paint and get neither outline nor thickening.
        if (glyph.isColored)
            return pango_cairo_show_glyph_string(cairo, FontOf(glyph), &string);

        pango_cairo_glyph_string_path(cairo, FontOf(glyph), &string);
        cairo_fill_preserve(cairo);
        cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
        // A stroke is centred on the path, so half of it falls inside and the width is doubled.
        // Dividing by the scale undoes cairo_scale: at scale 2 an outline of 3 gives 3 units, or 6
        // pixels, 3 of them outside.
        cairo_set_line_width(cairo, 2 * (style.outline + glyph.thickening * style.size) / scale);
        cairo_stroke(cairo);
    });
}

} // namespace

std::unique_ptr<TextLayout> MakeTextLayout() {
    return std::make_unique<PangoTextLayout>();
}

} // namespace ff::host
