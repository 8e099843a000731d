/*
 * Packs bitmaps into one square texture, each with a border of one pixel, and returns the
 * coordinates of the part inside the border. Find looks for a bitmap that is already there and Add
 * uploads a new one, drawing what is queued first if there is no place left. Both can record what
 * they gave out, so that Touch can later check it and mark it as used.
 */
#include "host/render/Atlas.h"

#include <algorithm>

namespace ff::host {
namespace {

/// Repeats the outermost pixels once all round, so that filtering never reads a neighbour.
Bitmap WithBorder(const Bitmap& bitmap) {
    Bitmap bordered{bitmap.width + 2, bitmap.height + 2, {}};
    bordered.pixels.reserve(static_cast<std::size_t>(bordered.width) * bordered.height);
    for (int y = -1; y <= bitmap.height; ++y) {
        // Clamping makes the rows above and below copies of the first and last. A row "a b"
        // becomes "a a b b", and a bitmap needs at least one pixel for this.
        const auto row = bitmap.pixels.begin() + std::ptrdiff_t{std::clamp(y, 0, bitmap.height - 1)} * bitmap.width;
        bordered.pixels.push_back(row[0]);
        bordered.pixels.insert(bordered.pixels.end(), row, row + bitmap.width);
        bordered.pixels.push_back(row[bitmap.width - 1]);
    }
    return bordered;
}

} // namespace

Atlas::Atlas(int side, std::function<void()> drawQueued)
    : m_Side(side), m_DrawQueued(std::move(drawQueued)), m_Packer(side) {
    Bind();
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, side, side);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

std::optional<AtlasRegion> Atlas::Find(ShelfPacker::Key key) {
    const auto place = m_Packer.Find(key);
    if (place && m_Recorded)
        m_Recorded->push_back({key, *place});
    return place ? std::optional(RegionOf(*place)) : std::nullopt;
}

AtlasRegion Atlas::Add(ShelfPacker::Key key, const Bitmap& bitmap) {
    auto place = m_Packer.Add(key, bitmap.width + 2, bitmap.height + 2);
    if (!place) {
        // The queue must be drawn first: its triangles still refer to pixels that the second try
        // may give to another bitmap. If that finds no place either, value() throws below.
        m_DrawQueued();
        m_Packer.BeginRound();
        place = m_Packer.Add(key, bitmap.width + 2, bitmap.height + 2);
    }
    if (m_Recorded)
        m_Recorded->push_back({key, place.value()});
    const auto [x, y, width, height] = place.value();
    Bind();
    if (bitmap.copyBordered) {
        // The corner passed here is that of the border, not of the picture inside it.
        bitmap.copyBordered(x, y);
    } else {
        const Bitmap bordered = WithBorder(bitmap);
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bordered.pixels.data());
    }
    return RegionOf(*place);
}

bool Atlas::Touch(const Use& use) {
    // The key alone isn't enough, as the bitmap may have been dropped and added again elsewhere.
    const auto place = m_Packer.Find(use.key);
    return place && place->x == use.place.x && place->y == use.place.y && place->width == use.place.width &&
           place->height == use.place.height;
}

AtlasRegion Atlas::RegionOf(const ShelfPacker::Place& place) const {
    // Leaves out the border: with a side of 100, a place of 12 by 12 at (0, 0) gives 10 by 10
    // pixels from 0.01 to 0.11.
    const glm::vec2 corner(place.x + 1, place.y + 1);
    const glm::vec2 size(place.width - 2, place.height - 2);
    const auto side = static_cast<float>(m_Side);
    return {corner / side, (corner + size) / side, size};
}

} // namespace ff::host
