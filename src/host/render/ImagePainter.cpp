/*
 * Paints one image as textured quads. Paint turns its rectangle into pixels and goes on to a
 * picture from the sprite cache or to a box whose rounded corner is kept in the atlas. Boxes and
 * sliced pictures are cut in nine, and all quads pass through Add, which lays on the sheen and
 * cuts them to the fill. Add measures both from m_Pixels, so the rectangle must have its final
 * place before the first quad is added.
 */
#include "host/render/ImagePainter.h"

#include "host/render/PackedColor.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"

namespace ff::host {
namespace {

constexpr float kLargestCorner = 256; ///< Pixels. A larger corner is this one enlarged.
constexpr float kRingSteps = 4;       ///< Outline widths that are told apart, in each pixel.
// How far the sheen's phase moves across the image's width and height: together 1 from one corner
// to the opposite one.
constexpr Vec2 kSheenSlope{0.45f, 0.55f};

/// The upper left corner of a rounded box, `reach` pixels along both edges. It has one clear pixel outside it, so
/// that a turned box has smooth edges, and one more inside, from which the straight parts are stretched.
Bitmap CornerBitmap(int reach, float radius, float ring) {
    Bitmap bitmap{reach + 2, reach + 2, {}};
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            // From the pixel's centre to the centre of the arc, which lies at radius + 1 because
            // of the clear pixel outside.
            const Vec2 past = Vec2(radius + 0.5f) - Vec2(x, y);
            // Depth inside the edge, negative outside. With radius 4, the pixel (0, 6) has past
            // (4.5, -1.5) and depth -0.5, so it is clear; (1, 6) has depth 0.5 and is full. The
            // last term takes over past the arc's centre, where the nearest straight edge counts.
            const float depth = radius - glm::length(glm::max(past, 0.f)) - std::min(std::max(past.x, past.y), 0.f);
            const float hole = ring > 0 ? Clamp01(depth - ring + 0.5f) : 0;
            bitmap.pixels.push_back(Packed(Vec4(Clamp01(depth + 0.5f) - hole)));
        }
    }
    return bitmap;
}

} // namespace

void ImagePainter::Paint() {
    m_Pixels = m_Surface.ToPixels(m_Image.Object().LocalRect());
    if (!m_Surface.Shows(m_Pixels) || (m_Image.m_Fill != EFill::Whole && m_Image.m_FillAmount <= 0))
        return;
    if (m_Image.m_Sprite)
        PaintPicture();
    else
        PaintBox();
}

void ImagePainter::PaintBox() {
    if (m_Surface.isAligned) {
        m_Pixels.min = glm::round(m_Pixels.min);
        // At least one pixel stays, so a thin line from 10.1 to 10.4 doesn't round away to
        // nothing.
        m_Pixels.max = glm::max(glm::round(m_Pixels.max), m_Pixels.min + 1.f);
    }
    // The smaller scale serves both directions, so that corners stay circular when the two differ.
    const float scale = std::min(m_Surface.pixelsPerUnit.x, m_Surface.pixelsPerUnit.y);
    const float radius = m_Image.m_CornerRadius * scale;
    const float ring = m_Image.m_OutlineColor.a > 0 ? m_Image.m_OutlineWidth * scale : 0;
    const Color bottom = m_Image.m_BottomColor.value_or(m_Image.m_Color);

    // Under a solid outline the fill stops short, or its colour would show in the smoothed edge.
    const float inset = ring >= 1 && m_Image.m_OutlineColor.a >= 1 ? 1 : 0;
    if (m_Image.m_Color.a > 0 || bottom.a > 0)
        PaintRounded(m_Pixels.Grown(-inset), radius - inset, 0, bottom, m_Image.m_Color);
    if (ring > 0)
        PaintRounded(m_Pixels, radius, ring, m_Image.m_OutlineColor, m_Image.m_OutlineColor);
}

void ImagePainter::PaintRounded(const Rect& rect, float radius, float ring, Color bottom, Color top) {
    if (rect.IsEmpty())
        return;
    const float half = std::floor(std::min(rect.Size().x, rect.Size().y) / 2);
    radius = Clamp(std::round(radius), 0.f, half);
    // The corner piece must hold both the arc and the ring's full width, but opposite pieces may
    // not overlap.
    const float reach = std::min(std::max({radius, std::ceil(ring), 1.f}), half);

    const float shrink = reach > kLargestCorner ? kLargestCorner / reach : 1;
    const float texels = std::round(reach * shrink);
    const float texelRadius = std::round(radius * shrink);
    // Rounded up to quarters, so 2.1 becomes 2.25. Boxes whose numbers round alike share one
    // corner; its colour comes from the tint and is no part of the key.
    const float texelRing = std::ceil(ring * shrink * kRingSteps) / kRingSteps;
    const AtlasRegion corner = m_Atlas.FindOrAdd(CacheKey('c', texels, texelRadius, texelRing), [&] {
        return CornerBitmap(static_cast<int>(texels), texelRadius, texelRing);
    });

    // With 8 texels the bitmap is 10 wide: the corner ends at 9/10, and the middle slices stay at
    // 9.5/10, the centre of the last texel, which is stretched. The far slices run backwards,
    // which mirrors the corner.
    const float edge = (texels + 1) / (texels + 2);
    const float inner = (texels + 1.5f) / (texels + 2);
    const float margin = 1 / shrink;
    // The rectangle grows by the clear texel, in screen pixels. An outline has no centre to draw.
    PaintNine(rect.Grown(margin), Vec2(reach + margin), corner, {{{0, edge}, {inner, inner}, {edge, 0}}},
              {{{1, 1 - edge}, {1 - inner, 1 - inner}, {1 - edge, 1}}}, ring <= 0, bottom, top);
}

void ImagePainter::PaintPicture() {
    if (m_Image.m_Color.a <= 0)
        return;
    const std::string& name = m_Image.m_Sprite.Name();
    const std::optional<Vec2> knownSize = m_Sprites.NaturalSize(name);
    if (!knownSize)
        return;
    const Vec2 natural = *knownSize;
    const bool isSliced = m_Image.m_SliceBorder > 0;
    Vec2 size = m_Pixels.Size();
    if (m_Image.m_KeepsAspect && !isSliced) {
        // The tighter direction decides: a 100 by 50 picture in a 200 by 200 object has room (2,
        // 4) and becomes 200 by 100, centred below.
        const Vec2 room = m_Image.Object().Size() / natural;
        size = natural * std::min(room.x, room.y) * m_Surface.pixelsPerUnit;
    }
    // The size is rounded apart from the place, so that a picture that moves keeps its raster.
    if (m_Surface.isAligned)
        size = glm::max(glm::round(size), 1.f);
    const Vec2 corner = m_Pixels.Center() - size / 2.f;
    m_Pixels.min = m_Surface.isAligned ? glm::round(corner) : corner;
    m_Pixels.max = m_Pixels.min + size;

    // A sliced picture is rastered at its natural size, as only its middle slices stretch; its
    // raster doesn't depend on the object's size.
    const Vec2 rasterSize = isSliced ? natural * m_Surface.pixelsPerUnit : size;
    const std::optional<AtlasRegion> region = m_Sprites.Get(m_Atlas, name, rasterSize, m_Image.m_IsGreyed);
    if (!region)
        return;
    if (!isSliced)
        return Add(Quad::Of(m_Pixels, *region, Tint(m_Image.m_Color)));

    // At most half the size, so that the rims meet in a small object instead of crossing.
    const Vec2 rim = glm::min(m_Image.m_SliceBorder * m_Surface.pixelsPerUnit, size / 2.f);
    const auto slices = [](float share) {
        return std::array<Slice, 3>{{{0, share}, {share, 1 - share}, {1 - share, 1}}};
    };
    const Vec2 share = glm::min(m_Image.m_SliceBorder / natural, 0.5f);
    PaintNine(m_Pixels, rim, *region, slices(share.x), slices(share.y), true, m_Image.m_Color, m_Image.m_Color);
}

void ImagePainter::PaintNine(const Rect& rect, Vec2 rim, const AtlasRegion& region, const std::array<Slice, 3>& columns,
                             const std::array<Slice, 3>& rows, bool hasCenter, Color bottom, Color top) {
    const std::array<Vec2, 4> grid{rect.min, rect.min + rim, rect.max - rim, rect.max};
    // Colours are taken at the cells' edges, so the gradient runs on evenly across the three rows.
    // The bottom colour belongs to the smallest y.
    const auto colorAt = [&, low = Tint(bottom), high = Tint(top)](float y) {
        return Lerp(low, high, (y - rect.min.y) / rect.Size().y);
    };
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Rect cell{{grid[column].x, grid[row].y}, {grid[column + 1].x, grid[row + 1].y}};
            if (hasCenter || row != 1 || column != 1)
                Add({cell, region.At({columns[column].from, rows[row].from}),
                     region.At({columns[column].to, rows[row].to}), colorAt(cell.min.y), colorAt(cell.max.y)});
        }
    }
}

void ImagePainter::Add(Quad quad) {
    if (const Material& material = m_Image.m_Material; material && material.Data().shader == EShader::Sheen) {
        const Vec2 drift = material.GetTextureOffset("_Texture");
        const Vec2 slope = kSheenSlope / m_Pixels.Size();
        const float phase = glm::fract(material.GetFloat("_OffsetX") + drift.x + drift.y);
        quad.sheen = Vec3(slope, phase - glm::dot(slope, m_Pixels.min));
    }

    const float amount = m_Image.m_FillAmount;
    if (m_Image.m_Fill == EFill::Whole || amount >= 1)
        return m_Batch.Add(m_Surface, quad);

    // The half plane whose edge goes through `point` and that keeps the side `inward` points to.
    const auto through = [](Vec2 point, Vec2 inward) { return HalfPlane(inward, -glm::dot(inward, point)); };
    if (m_Image.m_Fill != EFill::Clockwise) {
        const Vec2 inward = m_Image.m_Fill == EFill::FromLeft ? Vec2(-1, 0) : Vec2(0, -1);
        return m_Batch.Add(m_Surface, quad, std::array{through(m_Pixels.min + m_Pixels.Size() * amount, inward)});
    }
    // A sector is convex up to half a turn, so the two halves are cut apart.
    const float angle = amount * 2 * kPi;
    const HalfPlane rightHalf = through(m_Pixels.Center(), {1, 0});
    // The hand starts upwards. At 0.25 `inward` is (0, 1), which leaves the upper right quarter.
    // At 0.75 it is (0, -1), which adds the lower left quarter to the whole right half.
    const HalfPlane behindHand = through(m_Pixels.Center(), {-std::cos(angle), std::sin(angle)});
    m_Batch.Add(m_Surface, quad, std::array{rightHalf, amount < 0.5f ? behindHand : rightHalf});
    if (amount > 0.5f)
        m_Batch.Add(m_Surface, quad, std::array{-rightHalf, behindHand});
}

Vec4 ImagePainter::Tint(Color color) const {
    const Vec4 tint = Premultiplied(color, m_Image.m_IsAdditive);
    // Greyed after the multiplication by alpha, so the brightness is already weighted and alpha
    // stays as it was.
    return m_Image.m_IsGreyed ? Vec4(Vec3(Brightness(tint)), tint.a) : tint;
}

} // namespace ff::host
