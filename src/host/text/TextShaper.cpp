#include "host/text/TextShaper.h"

#include "host/render/CacheKey.h"
#include "platform/scene/SceneObject.h"
#include "platform/text/Localisation.h"
#include "platform/ui/Label.h"

#include <pango/pangocairo.h>

namespace ff::host {
namespace {

constexpr std::size_t kMaxRecentTexts = 768;
constexpr float kShrinkStep = 0.05f;
constexpr float kSlack = 0.5f; ///< Units by which text may stick out, as sizes come from sums of floats.
constexpr float kUnbounded = 1e5f;

// In ems. The fallback fonts' own line heights differ widely, so lines are spaced here.
constexpr float kCapHeight = 0.7f;
constexpr float kLinePitch = 1.2f;
constexpr float kTallLinePitch = 1.36f;
constexpr float kQuicksandThickening = 0.014f;

std::string FamiliesFor(const std::string& language) {
    const char* han = language == "zh-CN" ? "SC" : language == "zh-TW" ? "TC" : language == "ko" ? "KR" : "JP";
    return fmt::format("Quicksand,Noto Sans,Noto Sans Arabic,Noto Sans Thai,Noto Sans Devanagari,Noto Sans CJK {}",
                       han);
}

float LinePitch(const std::string& language) {
    return language == "ar" || language == "th" || language == "hi" ? kTallLinePitch : kLinePitch;
}

float Ems(int pangoUnits) {
    return static_cast<float>(pangoUnits) / (PANGO_SCALE * TextShaper::kFontSize);
}

float WidthOfLine(PangoLayout* layout, int line) {
    PangoRectangle logical{};
    pango_layout_line_get_extents(pango_layout_get_line_readonly(layout, line), nullptr, &logical);
    return Ems(logical.width);
}

/// In ems.
Vec2 SizeOfBlock(PangoLayout* layout, float pitch) {
    const int lines = pango_layout_get_line_count(layout);
    float width = 0;
    for (int line = 0; line < lines; ++line)
        width = std::max(width, WidthOfLine(layout, line));
    return {width, 1 + static_cast<float>(lines - 1) * pitch};
}

/// Narrows a wrapped layout as far as it keeps its number of lines, so that no word is left alone on the last.
void BalanceLines(PangoLayout* layout) {
    constexpr int kHalvings = 5;
    const int lines = pango_layout_get_line_count(layout);
    if (lines < 2)
        return;
    int enough = pango_layout_get_width(layout);
    int tooLittle = enough / 2;
    for (int i = 0; i < kHalvings; ++i) {
        const int width = (enough + tooLittle) / 2;
        pango_layout_set_width(layout, width);
        (pango_layout_get_line_count(layout) > lines ? tooLittle : enough) = width;
    }
    pango_layout_set_width(layout, enough);
}

/// Leaves the layout broken into lines and returns the font size. `room` is what the text may cover.
float Fit(PangoLayout* layout, const Label& label, Vec2 room, float pitch) {
    const float smallest = label.m_Size * label.m_SmallestScale;
    pango_layout_set_width(layout, -1);
    const Vec2 largest = room / glm::max(SizeOfBlock(layout, pitch), 0.01f);
    const float unwrapped = std::min({label.m_Size, largest.x, largest.y});
    if (unwrapped >= (label.m_IsParagraph ? label.m_Size : smallest))
        return unwrapped;

    pango_layout_set_wrap(layout, PANGO_WRAP_WORD);
    for (float size = label.m_Size;; size = std::max(smallest, size - label.m_Size * kShrinkStep)) {
        pango_layout_set_width(layout, static_cast<int>(room.x / size * TextShaper::kFontSize * PANGO_SCALE));
        const Vec2 block = SizeOfBlock(layout, pitch) * size;
        if (block.x <= room.x + kSlack && block.y <= room.y + kSlack) {
            BalanceLines(layout);
            return size;
        }
        if (size <= smallest)
            break;
    }
    // As a last resort a word is cut, if there is a line to put the rest on.
    if (smallest * (1 + pitch) <= room.y)
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    else
        pango_layout_set_width(layout, -1);
    return smallest;
}

} // namespace

TextShaper::TextShaper()
    : m_FontMap(pango_cairo_font_map_new()), m_Context(pango_font_map_create_context(m_FontMap.get())) {
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(m_Context.get(), options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(m_Context.get(), false);
    m_Layout.reset(pango_layout_new(m_Context.get()));
}

const ShapedText& TextShaper::Shape(const Label& label) {
    const std::string& language = label.m_Language.empty() ? Localisation::Language() : label.m_Language;
    const Vec2 box = label.Object().Size();
    const auto key = CacheKey(label.Shown(), language, box.x, box.y, label.m_Size, label.m_SmallestScale,
                              label.m_IsParagraph, label.m_OutlineWidth, label.m_Align, label.m_VerticalAlign);
    if (const auto found = m_Recent.find(key); found != m_Recent.end())
        return found->second;

    if (m_Recent.size() >= kMaxRecentTexts)
        m_Older = std::exchange(m_Recent, {});
    if (auto older = m_Older.extract(key))
        return m_Recent.insert(std::move(older)).position->second;
    return m_Recent[key] = ShapeAnew(label, language, box);
}

ShapedText TextShaper::ShapeAnew(const Label& label, const std::string& language, Vec2 box) {
    if (label.m_Size <= 0)
        return {};
    PangoLayout* layout = m_Layout.get();
    SetLanguage(language);
    pango_layout_set_text(layout, label.Shown().c_str(), -1);

    const float pitch = LinePitch(language);
    const float rim = label.m_OutlineWidth;
    const Vec2 room{box.x > 0 ? std::max(1.f, box.x - 2 * rim) : kUnbounded, box.y > 0 ? box.y : kUnbounded};
    ShapedText text{.fontSize = Fit(layout, label, room, pitch)};
    const Vec2 block = SizeOfBlock(layout, pitch) * text.fontSize;
    text.overflows = block.x > room.x + kSlack || block.y > room.y + kSlack;
    text.hasMissingGlyphs = pango_layout_get_unknown_glyphs_count(layout) > 0;

    // Both alignments list the start, the middle and the end.
    const float across = static_cast<float>(label.m_Align) / 2;
    const float down = static_cast<float>(label.m_VerticalAlign) / 2;
    // The block keeps its place, but Arabic lines start together at its right.
    const bool startsAtRight = label.m_Align == EAlign::Left && language == "ar";
    float baseline = box.y - (box.y - block.y) * down - text.fontSize * (1 + kCapHeight) / 2;
    for (int line = 0; line < pango_layout_get_line_count(layout); ++line) {
        const float width = startsAtRight ? block.x : WidthOfLine(layout, line) * text.fontSize;
        const float indent = width - WidthOfLine(layout, line) * text.fontSize;
        const float spare = box.x - 2 * rim - width;
        AddLine(text, line, {rim + spare * across + indent, baseline});
        baseline -= pitch * text.fontSize;
    }
    return text;
}

void TextShaper::SetLanguage(const std::string& language) {
    if (std::exchange(m_Language, language) == language)
        return;
    pango_context_set_language(m_Context.get(), pango_language_from_string(language.c_str()));
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, FamiliesFor(language).c_str());
    pango_font_description_set_weight(font, PANGO_WEIGHT_BOLD);
    pango_font_description_set_absolute_size(font, kFontSize * PANGO_SCALE);
    pango_layout_set_font_description(m_Layout.get(), font);
    pango_font_description_free(font);
    pango_layout_context_changed(m_Layout.get());
}

void TextShaper::AddLine(ShapedText& text, int line, Vec2 start) {
    int pen = 0;
    for (GSList* link = pango_layout_get_line_readonly(m_Layout.get(), line)->runs; link; link = link->next) {
        const auto* run = static_cast<const PangoLayoutRun*>(link->data);
        PangoFont* font = run->item->analysis.font;
        if (!font)
            continue;
        const float thickening = ThickeningOf(font);
        for (const PangoGlyphInfo& info : std::span(run->glyphs->glyphs, run->glyphs->num_glyphs)) {
            const Vec2 offset{Ems(pen + info.geometry.x_offset), -Ems(info.geometry.y_offset)};
            if (info.glyph != PANGO_GLYPH_EMPTY)
                text.glyphs.push_back(
                    {font, info.glyph, info.attr.is_color != 0, thickening, start + offset * text.fontSize});
            pen += info.geometry.width;
        }
    }
}

/// Even Quicksand's bold is lighter than the fallback fonts'.
float TextShaper::ThickeningOf(PangoFont* font) {
    const auto [known, isNew] = m_Fonts.try_emplace(font);
    if (isNew) {
        PangoFontDescription* description = pango_font_describe(font);
        const bool isQuicksand = g_strcmp0(pango_font_description_get_family(description), "Quicksand") == 0;
        pango_font_description_free(description);
        known->second = {GObjectPtr<PangoFont>(g_object_ref(font)), isQuicksand ? kQuicksandThickening : 0};
    }
    return known->second.thickening;
}

} // namespace ff::host
