/*
 * Cuts each rectangle to a convex polygon on the CPU, splits it into triangles and queues these in
 * one vertex list, which goes to the GPU in a single call. `Begin` must come before the first
 * `Add`, as it sets the atlas and matrix that `Flush` draws with. A flush may also come in the
 * middle of a batch, and quads can go on being added after it. Marks hold a place in the list
 * together with the number of flushes, so a mark from before a flush is recognised as spent.
 */
#include "host/render/QuadBatch.h"

#include "host/render/PackedColor.h"

#include <array>

namespace ff::host {
namespace {

constexpr const char* kVertexShader = R"(
uniform mat4 toClip;
layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec4 inColor;
layout(location = 3) in vec2 inSheen;
out vec2 uv;
out vec4 color;
out vec2 sheen;
void main() {
    gl_Position = toClip * vec4(inPosition, 1.0);
    uv = inUv;
    color = inColor;
    sheen = inSheen;
})";

constexpr const char* kPlainShader = R"(
uniform sampler2D atlas;
in vec2 uv;
in vec4 color;
out vec4 result;
void main() {
    result = texture(atlas, uv) * color;
})";

// A faint rainbow, and once in each turn of the hues a brighter glint.
constexpr const char* kSheenShader = R"(
uniform sampler2D atlas;
in vec2 uv;
in vec4 color;
in vec2 sheen;
out vec4 result;
void main() {
    vec4 plain = texture(atlas, uv) * color;
    vec3 hue = clamp(abs(fract(sheen.y * 2.0 + vec3(0.0, 0.667, 0.333)) * 6.0 - 3.0) - 1.0, 0.0, 1.0);
    float glint = smoothstep(0.16, 0.0, abs(fract(sheen.y) - 0.5));
    vec4 bands = vec4(hue * 0.24 + 0.04 + glint * 0.34, 0.22 + glint * 0.16);
    result = mix(plain, bands * plain.a, sheen.x);
})";

/// A convex polygon: a rectangle gains at most one corner from each cut.
struct Polygon {
    std::array<Vec2, 12> corners;
    std::size_t count;

    // Walks the edges and keeps the corners on the plane's side, adding a point where an edge
    // crosses it. With sides 3 and -1 the crossing lies 3 / (3 + 1) = 0.75 along the edge. The
    // divisor can't be 0 there, as just one of the two sides is negative.
    void Cut(HalfPlane plane) {
        const Polygon whole = *this;
        count = 0;
        // One step can write two corners, so it needs two free places.
        for (std::size_t i = 0; i < whole.count && count + 2 <= corners.size(); ++i) {
            const Vec2 from = whole.corners[i];
            const Vec2 to = whole.corners[(i + 1) % whole.count];
            const float fromSide = glm::dot(Vec2(plane), from) + plane.z;
            const float toSide = glm::dot(Vec2(plane), to) + plane.z;
            if (fromSide >= 0)
                corners[count++] = from;
            if ((fromSide >= 0) != (toSide >= 0))
                corners[count++] = glm::mix(from, to, fromSide / (fromSide - toSide));
        }
    }
};

Polygon VisiblePart(const Surface& surface, Rect rect) {
    if (surface.clip && surface.isAligned)
        rect = rect.Intersect(*surface.clip);
    if (rect.IsEmpty())
        return {{}, 0};
    Polygon polygon{{rect.min, Vec2(rect.max.x, rect.min.y), rect.max, Vec2(rect.min.x, rect.max.y)}, 4};
    if (surface.clip && !surface.isAligned) {
        // Each side of the clip becomes a half-plane in the surface's own pixels: a pixel p lies
        // at origin + right * p.x + up * p.y, and its distance inside the side must not be
        // negative.
        for (const int axis : {0, 1}) {
            const Vec2 slope{surface.right[axis], surface.up[axis]};
            polygon.Cut({slope, surface.origin[axis] - surface.clip->min[axis]});
            polygon.Cut({-slope, surface.clip->max[axis] - surface.origin[axis]});
        }
    }
    return polygon;
}

} // namespace

QuadBatch::QuadBatch() : m_PlainProgram(kVertexShader, kPlainShader), m_SheenProgram(kVertexShader, kSheenShader) {}

QuadBatch::~QuadBatch() = default;

void QuadBatch::Begin(const Atlas& atlas, const Mat4& toClip) {
    Flush();
    m_Atlas = &atlas;
    m_ToClip = toClip;
    // After `WarmUpSheen(2)` the next two calls set the flag and the count goes 2, 1, 0, where it
    // stays.
    m_HasSheen = m_WarmUpBatches > 0;
    m_WarmUpBatches -= m_HasSheen;
}

void QuadBatch::Add(const Surface& surface, const Quad& quad, std::span<const HalfPlane> cuts) {
    Polygon polygon = VisiblePart(surface, quad.pixels);
    for (const HalfPlane& cut : cuts)
        polygon.Cut(cut);

    std::array<Vertex, 12> vertices;
    for (std::size_t i = 0; i < polygon.count; ++i) {
        const Vec2 corner = polygon.corners[i];
        // Measured in the uncut rectangle, so a cut crops the picture instead of squeezing it: in
        // a quad 40 wide, a corner 10 from the left takes its uv a quarter of the way.
        const Vec2 share = (corner - quad.pixels.min) / quad.pixels.Size();
        vertices[i] = {surface.ToWorld(corner), glm::mix(quad.uvAtMin, quad.uvAtMax, share),
                       Packed(glm::mix(quad.bottomColor, quad.topColor, share.y) * surface.alpha),
                       quad.sheen ? Vec2(1, glm::dot(*quad.sheen, Vec3(corner, 1))) : Vec2(0)};
        // A fan around corner 0: four corners give the triangles 0 1 2 and 0 2 3.
        if (i >= 2)
            m_Vertices.insert(m_Vertices.end(), {vertices[0], vertices[i - 1], vertices[i]});
    }
    const bool hasSheen = quad.sheen && polygon.count > 0;
    m_HasSheen |= hasSheen;
    m_SheenQuads += hasSheen;
}

std::optional<std::span<const QuadBatch::Vertex>> QuadBatch::Since(Mark mark) const {
    if (mark.flushes != m_Flushes)
        return std::nullopt;
    // The span points into the queue, so it holds only until the queue next changes.
    return std::span(m_Vertices).subspan(mark.vertices);
}

// `vertices` must not point into the queue itself, which may move as it grows.
void QuadBatch::AddAgain(std::span<const Vertex> vertices, bool hasSheen) {
    m_Vertices.insert(m_Vertices.end(), vertices.begin(), vertices.end());
    m_HasSheen |= hasSheen;
    m_SheenQuads += hasSheen;
}

void QuadBatch::Flush() {
    // An empty queue uses up no stream and leaves marks valid.
    if (m_Vertices.empty())
        return;
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // The mask stays off afterwards; `RenderTarget::BeginWorld` turns it on again before it clears
    // the depth.
    glDepthMask(GL_FALSE);
    m_Atlas->Bind();
    (m_HasSheen ? m_SheenProgram : m_PlainProgram).Use(m_ToClip);
    if (m_NextStream == m_Streams.size())
        m_Streams.push_back(std::make_unique<GlKeptStream>(static_cast<int>(sizeof(Vertex)),
                                                           std::initializer_list<GlStream::Attribute>{
                                                               {3, GL_FLOAT, offsetof(Vertex, position)},
                                                               {2, GL_FLOAT, offsetof(Vertex, uv)},
                                                               {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)},
                                                               {2, GL_FLOAT, offsetof(Vertex, sheen)},
                                                           }));
    m_Streams[m_NextStream++]->Draw<Vertex>(m_Vertices);
    m_Vertices.clear();
    m_HasSheen = false;
    ++m_Flushes;
}

int QuadBatch::TakeDrawCalls() {
    int calls = 0;
    for (const auto& stream : m_Streams)
        calls += stream->TakeDrawCalls();
    return calls;
}

std::size_t QuadBatch::TakeBytesSent() {
    std::size_t bytes = 0;
    for (const auto& stream : m_Streams)
        bytes += stream->TakeBytesSent();
    return bytes;
}

bool QuadBatch::Rewind(Mark mark) {
    if (mark.flushes != m_Flushes)
        return false;
    // `m_HasSheen` may stay set for quads dropped here. That costs only the slower program, which
    // gives plain colours where a vertex has no sheen.
    m_Vertices.resize(mark.vertices);
    return true;
}

} // namespace ff::host
