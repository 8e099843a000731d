#include "host/text/TextShaper.h"

#include "host/render/CacheKey.h"
#include "platform/scene/SceneObject.h"
#include "platform/text/Localisation.h"
#include "platform/ui/Label.h"

#include <algorithm>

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

float LinePitch(const std::string& language) {
    return language == "ar" || language == "th" || language == "hi" ? kTallLinePitch : kLinePitch;
}

/// In ems.
Vec2 SizeOfBlock(TextLayout& layout, float pitch) {
    const int lines = layout.LineCount();
    float width = 0;
    for (int line = 0; line < lines; ++line)
        width = std::max(width, layout.LineWidth(line));
    return {width, 1 + static_cast<float>(lines - 1) * pitch};
}

/// Narrows a wrapped layout as far as it keeps its number of lines, so that no word is left alone on the last.
void BalanceLines(TextLayout& layout) {
    constexpr int kHalvings = 5;
    const int lines = layout.LineCount();
    if (lines < 2)
        return;
    float enough = layout.Width();
    float tooLittle = enough / 2;
    for (int i = 0; i < kHalvings; ++i) {
        const float width = (enough + tooLittle) / 2;
        layout.SetWidth(width);
        (layout.LineCount() > lines ? tooLittle : enough) = width;
    }
    layout.SetWidth(enough);
}

/// Leaves the layout broken into lines and returns the font size. `room` is what the text may cover.
float Fit(TextLayout& layout, const Label& label, Vec2 room, float pitch) {
    const float smallest = label.m_Size * label.m_SmallestScale;
    layout.SetWidth(-1);
    const Vec2 largest = room / glm::max(SizeOfBlock(layout, pitch), 0.01f);
    const float unwrapped = std::min({label.m_Size, largest.x, largest.y});
    if (unwrapped >= (label.m_IsParagraph ? label.m_Size : smallest))
        return unwrapped;

    layout.SetWrap(EWrap::Word);
    for (float size = label.m_Size;; size = std::max(smallest, size - label.m_Size * kShrinkStep)) {
        layout.SetWidth(room.x / size);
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
        layout.SetWrap(EWrap::WordOrCharacter);
    else
        layout.SetWidth(-1);
    return smallest;
}

} // namespace

TextShaper::TextShaper() : m_Layout(MakeTextLayout()) {}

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
    TextLayout& layout = *m_Layout;
    layout.SetLanguage(language);
    layout.SetText(label.Shown());

    const float pitch = LinePitch(language);
    const float rim = label.m_OutlineWidth;
    const Vec2 room{box.x > 0 ? std::max(1.f, box.x - 2 * rim) : kUnbounded, box.y > 0 ? box.y : kUnbounded};
    ShapedText text{.fontSize = Fit(layout, label, room, pitch)};
    const Vec2 block = SizeOfBlock(layout, pitch) * text.fontSize;
    text.overflows = block.x > room.x + kSlack || block.y > room.y + kSlack;
    text.hasMissingGlyphs = layout.HasMissingGlyphs();

    // Both alignments list the start, the middle and the end.
    const float across = static_cast<float>(label.m_Align) / 2;
    const float down = static_cast<float>(label.m_VerticalAlign) / 2;
    // The block keeps its place, but Arabic lines start together at its right.
    const bool startsAtRight = label.m_Align == EAlign::Left && language == "ar";
    float baseline = box.y - (box.y - block.y) * down - text.fontSize * (1 + kCapHeight) / 2;
    for (int line = 0; line < layout.LineCount(); ++line) {
        const float width = startsAtRight ? block.x : layout.LineWidth(line) * text.fontSize;
        const float indent = width - layout.LineWidth(line) * text.fontSize;
        const float spare = box.x - 2 * rim - width;
        layout.AddGlyphs(line, {rim + spare * across + indent, baseline}, text.fontSize, text.glyphs);
        baseline -= pitch * text.fontSize;
    }
    return text;
}

} // namespace ff::host
