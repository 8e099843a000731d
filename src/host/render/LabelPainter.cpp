#include "host/render/LabelPainter.h"

#include "host/render/PackedColor.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Label.h"

namespace ff::host {
namespace {

constexpr float kSizesPerOctave = 24; ///< A glyph is then within 1.5 % of its size, and needs no resampling.
constexpr float kSmallestSize = 2;    ///< Pixels an em.
constexpr float kLargestSize = 192;   ///< Larger text is this size enlarged.
constexpr float kPhases = 3;          ///< Places within a pixel at which small text may start.
constexpr float kLargestPhased = 40;
/// Pixels a point. On a denser display every glyph starts on a whole pixel.
constexpr float kDensestPhased = 2;
constexpr float kOutlineSteps = 4;
constexpr float kResizingSizesPerOctave = 2;
constexpr float kSteadyScale = 1e-4f;  ///< Pixels a unit. A smaller change is only rounding.
constexpr float kSteadyCorner = 1e-3f; ///< Pixels.
/// Where a label was painted is remembered for this many frames after it was last seen.
constexpr std::int64_t kFramesRemembered = 600;

} // namespace

void LabelPainter::BeginFrame(std::chrono::steady_clock::duration allowance) {
    m_TimeLeft = allowance;
    if (++m_Frame % kFramesRemembered == 0)
        std::erase_if(m_Placed, [&](const auto& entry) { return entry.second.frame < m_Frame - kFramesRemembered; });
    m_DeferredBefore.swap(m_DeferredNow);
    m_DeferredNow.clear();
}

bool LabelPainter::IsSeen(const Surface& surface, const Label& label) const {
    const Rect rect = label.Object().LocalRect();
    const Rect reach{rect.min - label.m_Size, rect.max + label.m_Size};
    return label.m_Color.a > 0 && surface.Shows(surface.ToPixels(reach)) && !label.Shown().empty();
}

void LabelPainter::Keep(const Surface& surface, const Label& label) {
    if (IsSeen(surface, label))
        m_Placed[&label] = {surface.pixelsPerUnit, surface.ToPixels(label.Object().LocalRect().min), m_Frame};
}

bool LabelPainter::Paint(QuadBatch& batch, Atlas& atlas, const Surface& surface, const Label& label) {
    if (!IsSeen(surface, label))
        return true;
    const Rect rect = label.Object().LocalRect();
    const auto last = m_Placed.find(&label);
    const bool wasPainted = last != m_Placed.end();
    const bool isNew = !wasPainted || last->second.frame < m_Frame - 1;
    if (isNew && !m_IsUrgent && m_TimeLeft.count() <= 0 && !m_DeferredBefore.contains(&label)) {
        m_DeferredNow.insert(&label);
        return false;
    }
    // Only what comes new is charged to the frame's allowance, so only that is timed: on the page the clock is a call
    // out of the game's code.
    const auto start = isNew ? std::chrono::steady_clock::now() : std::chrono::steady_clock::time_point();
    const ShapedText& text = m_Shaper.Shape(label);
    const Placed placed{surface.pixelsPerUnit, surface.ToPixels(rect.min), m_Frame};
    // A label that shows again, as a pooled popup does, is compared with where it was last: one that pops in again
    // grows through the few sizes of the last time, not through sizes of its own.
    const bool isResizing = wasPainted && glm::distance(last->second.scale, placed.scale) > kSteadyScale;
    // A label on its way somewhere starts on whole pixels, and so reuses its glyphs wherever it passes.
    const bool isMoving = wasPainted && glm::distance(last->second.corner, placed.corner) > kSteadyCorner;
    m_Placed[&label] = placed;
    // So does one painted for the first time: most such, as a sale's figures, rise at once. One that stays moves to
    // its third of a pixel in the next frame, but on a dense display every label stays on whole pixels.
    const bool isDense = m_PixelsPerPoint >= kDensestPhased;
    const bool isOnWholePixels = isMoving || !wasPainted || isDense;
    if (label.m_OutlineWidth > 0 && label.m_OutlineColor.a > 0) {
        const float width = label.m_OutlineWidth * text.fontSize / label.m_Size;
        const Color color = label.m_OutlineColor.WithAlpha(label.m_OutlineColor.a * label.m_Color.a);
        PaintLayer(batch, atlas, surface, text, rect.min, width, color, isResizing, isOnWholePixels);
    }
    PaintLayer(batch, atlas, surface, text, rect.min, 0, label.m_Color, isResizing, isOnWholePixels);
    if (isNew)
        m_TimeLeft -= std::chrono::steady_clock::now() - start + m_ExtraCost;
    return !isResizing && (isDense || !isOnWholePixels);
}

void LabelPainter::PaintLayer(QuadBatch& batch, Atlas& atlas, const Surface& surface, const ShapedText& text,
                              Vec2 corner, float outline, Color color, bool isResizing, bool isOnWholePixels) {
    const Vec2 wanted = surface.pixelsPerUnit * text.fontSize;
    const float larger = std::max(wanted.x, wanted.y);
    if (!(larger >= kSmallestSize))
        return;
    const float octaves = std::log2(std::min(larger, kLargestSize));
    const float size = std::exp2(isResizing ? std::ceil(octaves * kResizingSizesPerOctave) / kResizingSizesPerOctave
                                            : std::round(octaves * kSizesPerOctave) / kSizesPerOctave);
    const bool isSharp =
        surface.isAligned && !isResizing && larger <= kLargestSize && std::abs(wanted.x - wanted.y) < 0.01f * larger;
    const Vec2 stretch = isSharp ? Vec2(1) : wanted / size;
    const float phases = size <= kLargestPhased && !isOnWholePixels ? kPhases : 1;
    GlyphStyle style{size, std::ceil(std::min(outline / text.fontSize, 1.f) * size * kOutlineSteps) / kOutlineSteps, 0};

    for (const Glyph& glyph : text.glyphs) {
        const Rect& ink = InkOf(glyph);
        if (ink.IsEmpty() || (glyph.isColored && outline > 0))
            continue;
        Vec2 origin = surface.ToPixels(corner + glyph.position);
        if (isSharp) {
            const float steps = std::round(origin.x * phases);
            origin = {std::floor(steps / phases), std::round(origin.y)};
            style.phase = (steps - origin.x * phases) / phases;
        }
        const float margin = style.outline + glyph.thickening * size + 1;
        const Rect box{glm::floor(ink.min * size - margin), glm::ceil(ink.max * size + margin + Vec2(1, 0))};
        const AtlasRegion region =
            atlas.FindOrAdd(CacheKey(glyph.font, glyph.id, size, style.outline, style.phase), [&] {
                ++m_GlyphsPainted;
                return m_Shaper.Layout().Paint(glyph, style, box);
            });
        const Vec4 tint = Premultiplied(glyph.isColored ? Color{}.WithAlpha(color.a) : color);
        batch.Add(surface, Quad::Of({origin + box.min * stretch, origin + box.max * stretch}, region, tint));
    }
}

const Rect& LabelPainter::InkOf(const Glyph& glyph) {
    const auto [entry, isNew] = m_Inks.try_emplace(CacheKey(glyph.font, glyph.id));
    if (isNew)
        entry->second = m_Shaper.Layout().InkOf(glyph);
    return entry->second;
}

} // namespace ff::host
