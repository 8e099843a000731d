// Turns a `Label` into quads, one for each glyph and one for its outline.
#pragma once

#include "host/render/QuadBatch.h"
#include "host/text/TextShaper.h"

#include <chrono>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>

namespace ff::host {

/// Glyphs are cached, not texts, so a number that changes in every frame adds nothing to the atlas. While a
/// label grows or shrinks, it makes do with few sizes of them, and while it moves, with whole pixels.
class LabelPainter {
public:
    explicit LabelPainter(TextShaper& shaper) : m_Shaper(shaper) {}

    /// Once the frame has spent `allowance` on labels that have just come into view, further such ones wait, but
    /// only for one frame.
    void BeginFrame(std::chrono::steady_clock::duration allowance);
    /// True if it painted the label as it would paint it again, were it to stay as it is: neither moving, nor growing
    /// or shrinking, nor just come, nor left for later.
    bool Paint(QuadBatch& batch, Atlas& atlas, const Surface& surface, const Label& label);
    /// Takes note of a label that stays as it was, and whose quads are added again without painting it.
    void Keep(const Surface& surface, const Label& label);
    /// How many labels this frame has left to the next one so far.
    int Deferred() const { return static_cast<int>(m_DeferredNow.size()); }
    /// While set, labels are painted whatever the time: for those that must come with a branch already shown.
    void SetUrgent(bool isUrgent) { m_IsUrgent = isUrgent; }
    bool IsUrgent() const { return m_IsUrgent; }
    /// On a display this dense, glyphs go on whole pixels: a third of a pixel there is too little to see, and each
    /// label then paints its glyphs once, not again at its places within a pixel.
    void SetPixelsPerPoint(float pixels) { m_PixelsPerPoint = pixels; }
    /// Charges every new label as if it took this much longer, as on a slower machine.
    void SetExtraCost(std::chrono::steady_clock::duration cost) { m_ExtraCost = cost; }
    /// Glyphs painted for the atlas so far.
    std::int64_t GlyphsPainted() const { return m_GlyphsPainted; }

private:
    bool IsSeen(const Surface& surface, const Label& label) const;
    /// Paints all glyphs in one colour, grown by `outline` units.
    void PaintLayer(QuadBatch& batch, Atlas& atlas, const Surface& surface, const ShapedText& text, Vec2 corner,
                    float outline, Color color, bool isResizing, bool isOnWholePixels);
    /// What the glyph covers, in ems from its origin.
    const Rect& InkOf(const Glyph& glyph);

    TextShaper& m_Shaper;
    std::unordered_map<std::uint64_t, Rect> m_Inks;
    /// Where each label that was painted lay the last time: its pixels a unit, its corner in pixels, and the frame.
    /// The labels are only compared, and may be gone.
    struct Placed {
        Vec2 scale;
        Vec2 corner;
        std::int64_t frame = 0;
    };
    std::unordered_map<const Label*, Placed> m_Placed;
    std::int64_t m_Frame = 0;
    std::unordered_set<const Label*> m_DeferredNow;
    std::unordered_set<const Label*> m_DeferredBefore;
    std::chrono::steady_clock::duration m_TimeLeft{};
    std::chrono::steady_clock::duration m_ExtraCost{};
    bool m_IsUrgent = false;
    float m_PixelsPerPoint = 1;
    std::int64_t m_GlyphsPainted = 0;
};

} // namespace ff::host
