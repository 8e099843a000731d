// Turns an `Image` into quads.
#pragma once

#include "host/render/QuadBatch.h"
#include "host/render/SpriteCache.h"

#include <array>

namespace ff {
class Image;
}

namespace ff::host {

/// One is made for each image that is painted.
class ImagePainter {
public:
    ImagePainter(QuadBatch& batch, Atlas& atlas, SpriteCache& sprites, const Surface& surface, const Image& image)
        : m_Batch(batch), m_Atlas(atlas), m_Sprites(sprites), m_Surface(surface), m_Image(image) {}

    void Paint();

private:
    /// One of the three columns or rows of a picture that is cut in nine. `from` and `to` are shares of the picture.
    struct Slice {
        float from, to;
    };

    void PaintBox();
    /// With a `ring` above 0, only a band that wide along the edge.
    void PaintRounded(const Rect& rect, float radius, float ring, Color bottom, Color top);
    void PaintPicture();
    void PaintNine(const Rect& rect, Vec2 rim, const AtlasRegion& region, const std::array<Slice, 3>& columns,
                   const std::array<Slice, 3>& rows, bool hasCenter, Color bottom, Color top);
    /// Applies the image's fill and sheen.
    void Add(Quad quad);
    Vec4 Tint(Color color) const;

    QuadBatch& m_Batch;
    Atlas& m_Atlas;
    SpriteCache& m_Sprites;
    const Surface& m_Surface;
    const Image& m_Image;
    Rect m_Pixels;
};

} // namespace ff::host
