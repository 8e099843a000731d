// The one texture that holds every glyph, sprite and shape in use, so that they can all be drawn together.
#pragma once

#include "host/render/Bitmap.h"
#include "host/render/CacheKey.h"
#include "host/render/Gl.h"
#include "host/render/ShelfPacker.h"

#include <functional>
#include <glm/vec2.hpp>

namespace ff::host {

/// Where a bitmap lies in the atlas.
struct AtlasRegion {
    glm::vec2 topLeft{0};     ///< Texture coordinates.
    glm::vec2 bottomRight{0}; ///< Texture coordinates.
    glm::vec2 size{0};        ///< Pixels.

    /// The texture coordinates of a point given from (0, 0), the lower left, to (1, 1).
    glm::vec2 At(glm::vec2 share) const { return topLeft + (bottomRight - topLeft) * glm::vec2(share.x, 1 - share.y); }
};

/// A region stays valid until the next bitmap is added, so its triangles are queued before another is asked for.
class Atlas {
public:
    /// `drawQueued` is called when a single frame needs more than fits, before its regions are given away.
    Atlas(int side, std::function<void()> drawQueued);

    int Side() const { return m_Side; }
    /// No bitmap may be wider or higher than this.
    int LargestBitmap() const { return m_Side / 2; }
    void BeginFrame() { m_Packer.BeginRound(); }
    void Bind() const { glBindTexture(GL_TEXTURE_2D, m_Texture); }

    std::optional<AtlasRegion> Find(ShelfPacker::Key key);
    /// A bitmap that was found or added, and where.
    struct Use {
        ShelfPacker::Key key;
        ShelfPacker::Place place;
    };
    /// Marks the bitmap as used in this frame, as `Find` does. False if it is gone or has moved since.
    bool Touch(const Use& use);
    /// Changes whenever a bitmap goes or moves. While it stays the same, every `Use` still holds.
    std::uint64_t Moves() const { return m_Packer.Moves(); }
    /// Marks the bitmaps on the shelf whose top edge is at `y` as used in this frame, as `Touch` does each.
    void TouchShelf(int y) { m_Packer.TouchShelf(y); }
    /// While set, every bitmap found or added goes to the end of `uses`.
    void Record(std::vector<Use>* uses) { m_Recorded = uses; }
    /// Whether a bitmap of that size can be added without pushing out what this frame or the last one used.
    bool HasRoomToSpare(int width, int height) const { return m_Packer.HasRoom(width + 2, height + 2); }
    AtlasRegion Add(ShelfPacker::Key key, const Bitmap& bitmap);

    template <class MakeBitmap>
    AtlasRegion FindOrAdd(ShelfPacker::Key key, MakeBitmap&& make) {
        const std::optional<AtlasRegion> found = Find(key);
        return found ? *found : Add(key, make());
    }

private:
    AtlasRegion RegionOf(const ShelfPacker::Place& place) const;

    int m_Side;
    std::function<void()> m_DrawQueued;
    ShelfPacker m_Packer;
    GlTexture m_Texture;
    std::vector<Use>* m_Recorded = nullptr;
};

} // namespace ff::host
