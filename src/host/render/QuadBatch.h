// Collects rectangles of the atlas and draws them in one call. They are cut to shape here, so that neither clipping
// nor a partial fill nor additive blending ends a batch.
#pragma once

#include "host/render/Atlas.h"
#include "host/render/Surface.h"

#include <memory>
#include <span>
#include <vector>

namespace ff::host {

/// The points p of a surface with dot(xy, p) + z >= 0.
using HalfPlane = Vec3;

struct Quad {
    Rect pixels;
    /// Texture coordinates at the two corners of `pixels`.
    Vec2 uvAtMin{};
    Vec2 uvAtMax{};
    /// Premultiplied.
    Vec4 bottomColor{1};
    Vec4 topColor{1};
    /// If set, rainbow bands take the place of the colours. The band at a pixel p is dot(xy, p) + z.
    std::optional<Vec3> sheen;

    static Quad Of(const Rect& pixels, const AtlasRegion& region, Vec4 color) {
        return {pixels, region.At({0, 0}), region.At({1, 1}), color, color};
    }
};

class QuadBatch {
public:
    struct Vertex {
        Vec3 position;
        Vec2 uv;
        std::uint32_t color;
        Vec2 sheen; ///< 1 or 0 for whether there is any, and the band.
    };

    QuadBatch();
    ~QuadBatch();

    /// The batches of a frame go to buffers that stay on the GPU, each of them where the same batch of the last frame
    /// went, so that only what differs from that one is sent.
    void BeginFrame() { m_NextStream = 0; }
    /// Draws what is queued, and sets how the quads that follow get to the screen.
    void Begin(const Atlas& atlas, const Mat4& toClip);
    /// Only what lies inside all of `cuts` is drawn.
    void Add(const Surface& surface, const Quad& quad, std::span<const HalfPlane> cuts = {});
    void Flush();
    /// A point in what is queued, to which `Rewind` can take it back.
    struct Mark {
        std::size_t vertices = 0;
        int flushes = 0;
        int sheenQuads = 0;
    };
    /// What was added since `mark`, none if some of it is drawn already.
    std::optional<std::span<const Vertex>> Since(Mark mark) const;
    bool HasSheenSince(Mark mark) const { return m_SheenQuads != mark.sheenQuads; }
    /// Adds again what `Since` gave.
    void AddAgain(std::span<const Vertex> vertices, bool hasSheen);
    Mark Here() const { return {m_Vertices.size(), m_Flushes, m_SheenQuads}; }
    /// Drops the quads added since `mark`. False, and nothing dropped, if some of them are drawn already.
    bool Rewind(Mark mark);
    /// A driver finishes a program at its first use. This makes the next batches take that wait for the sheen, so that
    /// it doesn't come in the middle of a card's flip.
    void WarmUpSheen(int batches) { m_WarmUpBatches = batches; }
    int TakeDrawCalls();
    /// Bytes of vertices sent to the GPU since the last time it was asked.
    std::size_t TakeBytesSent();

private:
    GlProgram m_PlainProgram;
    GlProgram m_SheenProgram; ///< Slower in software, so only for batches that need it.
    std::vector<std::unique_ptr<GlKeptStream>> m_Streams;
    std::size_t m_NextStream = 0;
    std::vector<Vertex> m_Vertices;
    const Atlas* m_Atlas = nullptr;
    Mat4 m_ToClip{1};
    bool m_HasSheen = false;
    int m_Flushes = 0;
    int m_SheenQuads = 0;
    int m_WarmUpBatches = 0;
};

} // namespace ff::host
