#include "host/render/MeshPass.h"

#include "host/render/PackedColor.h"
#include "host/render/SvgLibrary.h"
#include "platform/render/Renderers.h"
#include "platform/scene/SceneObject.h"

#include <cstdint>
#include <cstring>
#include <fmt/format.h>
#include <string_view>

namespace ff::host {
namespace {

// A face that looks straight up gets about its own colour. Shade is cool, so that the light reads as warm.
constexpr Vec3 kTowardsLight{0.10f, 0.74f, 0.66f};
constexpr Vec3 kLight{0.40f, 0.37f, 0.28f};
constexpr Vec3 kAmbient{0.68f, 0.68f, 0.74f};

constexpr int kTextureSide = 256;
constexpr std::size_t kMaxTextures = 48;

/// Seen from the front, a mesh's triangles turn clockwise on the screen, and the other way round in a mirror.
constexpr GLenum kFrontFace = GL_CW;
constexpr GLenum kMirroredFrontFace = GL_CCW;

enum EAttribute : GLuint { Position, Normal, Color, Uv, RowX, RowY, RowZ, Tint, UvPlace, Lighting };

/// The model's colour is flat on each face: every corner of a triangle has the face's normal, so every corner is lit
/// alike. The normal turns with the inverse transpose of the transform, whose columns are the cross products of the
/// transform's, over its determinant; only the determinant's sign matters before the normal is normalised.
std::string MeshVertexShader() {
    return fmt::format(R"(
uniform mat4 toClip;
layout(location = {}) in vec3 inPosition;
layout(location = {}) in vec3 inNormal;
layout(location = {}) in vec4 inColor;
layout(location = {}) in vec2 inUv;
layout(location = {}) in vec4 inRowX;
layout(location = {}) in vec4 inRowY;
layout(location = {}) in vec4 inRowZ;
layout(location = {}) in vec4 inTint;
layout(location = {}) in vec4 inUvPlace;
layout(location = {}) in float inLighting;
out vec2 uv;
out vec4 color;
const vec3 towardsLight = vec3({}, {}, {});
const vec3 light = vec3({}, {}, {});
const vec3 ambient = vec3({}, {}, {});
void main() {{
    vec4 local = vec4(inPosition, 1.0);
    gl_Position = toClip * vec4(dot(inRowX, local), dot(inRowY, local), dot(inRowZ, local), 1.0);
    vec3 x = vec3(inRowX.x, inRowY.x, inRowZ.x);
    vec3 y = vec3(inRowX.y, inRowY.y, inRowZ.y);
    vec3 z = vec3(inRowX.z, inRowY.z, inRowZ.z);
    vec3 normal = inLighting * (cross(y, z) * inNormal.x + cross(z, x) * inNormal.y + cross(x, y) * inNormal.z);
    float facing = max(0.0, dot(normal, towardsLight) * inversesqrt(max(dot(normal, normal), 1e-30)));
    vec3 shade = mix(vec3(1.0), ambient + light * facing, abs(inLighting));
    color = min(inColor * inTint * vec4(shade, 1.0), 1.0);
    vec2 placed = inUv * inUvPlace.xy + inUvPlace.zw;
    uv = vec2(placed.x, 1.0 - placed.y);
}})",
                       +Position, +Normal, +Color, +Uv, +RowX, +RowY, +RowZ, +Tint, +UvPlace, +Lighting,
                       kTowardsLight.x, kTowardsLight.y, kTowardsLight.z, kLight.x, kLight.y, kLight.z, kAmbient.x,
                       kAmbient.y, kAmbient.z);
}

/// Lines face the eye, so they are made anew for each frame.
constexpr const char* kLineVertexShader = R"(
uniform mat4 toClip;
layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec4 inColor;
out vec2 uv;
out vec4 color;
void main() {
    gl_Position = toClip * vec4(inPosition, 1.0);
    uv = vec2(inUv.x, 1.0 - inUv.y);
    color = inColor;
})";

constexpr const char* kPlainShader = R"(
in vec4 color;
out vec4 result;
void main() {
    result = color;
})";

constexpr const char* kTexturedShader = R"(
uniform sampler2D picture;
in vec2 uv;
in vec4 color;
out vec4 result;
void main() {
    result = texture(picture, uv) * color;
})";

/// A corner as the GPU keeps it.
struct MeshVertex {
    Vec3 position;
    Vec3 normal;
    std::uint32_t color; ///< Premultiplied.
    Vec2 uv;
};

Vec2 TextureOffset(const MaterialData& material) {
    Vec2 sum{};
    for (const auto& [name, offset] : material.textureOffsets)
        sum += offset;
    return sum;
}

/// Small things go first, and it takes no more than an eighth of an octave to tell which are smaller: a size that
/// wobbles in its last bits, as those of things that turn in every frame do, keeps its class. As the class never falls
/// as the size grows, the objects in order by their sizes are in order by their classes.
float SizeClassOf(float radius) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &radius, sizeof bits);
    bits &= 0xFFF00000u;
    std::memcpy(&radius, &bits, sizeof bits);
    return radius;
}

float LargestScale(const Mat4& matrix) {
    const auto squared = [&](int axis) { return glm::dot(matrix[axis], matrix[axis]); };
    return std::sqrt(std::max({squared(0), squared(1), squared(2)}));
}

std::size_t HashOf(const std::vector<Vertex>& vertices) {
    return std::hash<std::string_view>()(
        {reinterpret_cast<const char*>(vertices.data()), vertices.size() * sizeof(Vertex)});
}

/// Byte for byte.
template <class Value>
bool IsSame(const std::vector<Value>& some, const std::vector<Value>& others) {
    return some.size() == others.size() && std::memcmp(some.data(), others.data(), some.size() * sizeof(Value)) == 0;
}

void Point(EAttribute attribute, int count, GLenum type, std::size_t stride, std::size_t offset, GLuint divisor) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
    glVertexAttribDivisor(attribute, divisor);
}

} // namespace

/// A kind of mesh, on the GPU for good.
struct MeshPass::Shape {
    explicit Shape(const MeshData& mesh);

    /// To tell another mesh with the same triangles. A mesh's data never changes or moves.
    const std::vector<Vertex>* source;
    GlBuffer vertices;
    GlBuffer instances;
    GlVertexArray layout;
    GLsizei count = 0;
    Vec3 center{};
    float radius = 0;
    /// The colour of every corner, when they share one, as shadows do. Such shapes blend alike in any order.
    std::optional<Vec3> soleColor;
    /// What the instances' buffer holds.
    std::vector<InstanceData> sent;
};

MeshPass::Shape::Shape(const MeshData& mesh) : source(&mesh.vertices) {
    const std::vector<Vertex>& triangles = mesh.vertices;
    Vec3 low = triangles.front().position;
    Vec3 high = low;
    soleColor = Vec3(triangles.front().color.r, triangles.front().color.g, triangles.front().color.b);
    std::vector<MeshVertex> corners;
    corners.reserve(triangles.size());
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const Vec3 corner = triangles[i].position;
        const Vec3 normal =
            Normalized(glm::cross(triangles[i + 1].position - corner, triangles[i + 2].position - corner));
        for (const Vertex& vertex : std::span(triangles).subspan(i, 3)) {
            low = glm::min(low, vertex.position);
            high = glm::max(high, vertex.position);
            if (soleColor != Vec3(vertex.color.r, vertex.color.g, vertex.color.b))
                soleColor.reset();
            corners.push_back({vertex.position, normal, Packed(Premultiplied(vertex.color)), vertex.uv});
        }
    }
    count = static_cast<GLsizei>(corners.size());
    center = (low + high) / 2.f;
    radius = Distance(low, high) / 2;

    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(corners.size() * sizeof(MeshVertex)), corners.data(),
                 GL_STATIC_DRAW);
    Point(Position, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, position), 0);
    Point(Normal, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, normal), 0);
    Point(Color, 4, GL_UNSIGNED_BYTE, sizeof(MeshVertex), offsetof(MeshVertex, color), 0);
    Point(Uv, 2, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, uv), 0);
    glBindBuffer(GL_ARRAY_BUFFER, instances);
    for (const EAttribute row : {RowX, RowY, RowZ})
        Point(row, 4, GL_FLOAT, sizeof(InstanceData), offsetof(InstanceData, rows) + (row - RowX) * sizeof(Vec4), 1);
    Point(Tint, 4, GL_FLOAT, sizeof(InstanceData), offsetof(InstanceData, tint), 1);
    Point(UvPlace, 4, GL_FLOAT, sizeof(InstanceData), offsetof(InstanceData, uvPlace), 1);
    Point(Lighting, 1, GL_FLOAT, sizeof(InstanceData), offsetof(InstanceData, lighting), 1);
    glBindVertexArray(0);
}

MeshPass::MeshPass(SvgLibrary& library)
    : m_Library(library), m_PlainProgram(MeshVertexShader(), kPlainShader),
      m_TexturedProgram(MeshVertexShader(), kTexturedShader), m_PlainLineProgram(kLineVertexShader, kPlainShader),
      m_TexturedLineProgram(kLineVertexShader, kTexturedShader),
      m_Lines(sizeof(LineVertex), {{3, GL_FLOAT, offsetof(LineVertex, position)},
                                   {2, GL_FLOAT, offsetof(LineVertex, uv)},
                                   {4, GL_UNSIGNED_BYTE, offsetof(LineVertex, color)}}) {}

MeshPass::~MeshPass() = default;

int MeshPass::TakeDrawCalls() {
    return std::exchange(m_DrawCalls, 0) + m_Lines.TakeDrawCalls();
}

void MeshPass::Draw(const View& view) {
    CollectVisible(view);
    if (m_Arrangement != m_LastArrangement) {
        ArrangeOpaque();
        std::swap(m_Arrangement, m_LastArrangement);
    }
    BatchOpaque();
    BatchTransparent();
    DrawBatches(view);

    for (const LineRenderer* line : LineRenderer::AllAwake())
        AddLine(*line, view);
    FlushLines(view);
}

MeshPass::Shape& MeshPass::ShapeOf(const MeshData& mesh) {
    Shape*& known = m_ShapeOfMesh[&mesh];
    if (known)
        return *known;
    const std::size_t hash = HashOf(mesh.vertices);
    const auto [first, last] = m_Shapes.equal_range(hash);
    const auto same =
        std::find_if(first, last, [&](const auto& entry) { return IsSame(*entry.second->source, mesh.vertices); });
    known = same != last ? same->second.get() : m_Shapes.emplace(hash, std::make_unique<Shape>(mesh))->second.get();
    return *known;
}

void MeshPass::CollectVisible(const View& view) {
    m_Opaque.clear();
    m_Transparent.clear();
    m_Arrangement.clear();
    const std::vector<MeshRenderer*>& renderers = MeshRenderer::AllAwake();
    m_KnownShapes.resize(renderers.size());
    for (std::size_t i = 0; i < renderers.size(); ++i) {
        const MeshRenderer& renderer = *renderers[i];
        const MeshData& mesh = renderer.m_Mesh.Data();
        if (mesh.vertices.size() < 3)
            continue;
        // Most renderers keep their place and their mesh from frame to frame.
        KnownShape& known = m_KnownShapes[i];
        if (known.mesh != &mesh)
            known = {&mesh, &ShapeOf(mesh)};
        Shape& shape = *known.shape;
        const Mat4& toWorld = renderer.Object().ToWorld();
        const float determinant = glm::determinant(glm::mat3(toWorld));
        if (!(std::abs(determinant) > 0))
            continue;
        const Vec3 center = TransformPoint(toWorld, shape.center);
        const float radius = shape.radius * LargestScale(toWorld);
        if (!view.Sees(center, radius))
            continue;
        // Small things go first, as they hide the floors and walls, whose pixels then need no colouring.
        const MaterialData& material = renderer.m_Material.Data();
        if (material.shader == EShader::Transparent) {
            m_Transparent.push_back({&shape, &toWorld, &material, determinant, -view.DepthOf(center)});
        } else {
            m_Arrangement.push_back({&shape, material.texture ? &material.texture.Name() : nullptr, SizeClassOf(radius),
                                     determinant < 0 ? 1 : 0});
            m_Opaque.push_back(
                {&shape, &toWorld, &material, determinant, radius, 0, static_cast<int>(m_Opaque.size())});
        }
    }
    std::ranges::stable_sort(m_Transparent, {}, &Instance::order);
}

/// By texture, in the order of their names, then by size; then into batches, in which each kind takes its place at
/// its smallest object, as opaque objects may come in any order.
void MeshPass::ArrangeOpaque() {
    // Each texture's place among the names is found once, so that the sort compares numbers.
    m_TextureRanks.clear();
    m_TextureNames.clear();
    for (const Instance& instance : m_Opaque)
        if (const Sprite texture = instance.material->texture;
            texture && m_TextureRanks.emplace(&texture.Name(), 0).second)
            m_TextureNames.push_back(&texture.Name());
    std::ranges::sort(m_TextureNames, {}, [](const std::string* name) { return std::string_view(*name); });
    for (std::size_t i = 0; i < m_TextureNames.size(); ++i) {
        // Names that are alike share a place, and an empty one goes with no texture.
        const bool isLikeLast = i > 0 ? *m_TextureNames[i] == *m_TextureNames[i - 1] : m_TextureNames[i]->empty();
        m_TextureRanks[m_TextureNames[i]] =
            isLikeLast ? m_TextureRanks[m_TextureNames[i > 0 ? i - 1 : 0]] : static_cast<int>(i) + 1;
    }
    for (Instance& instance : m_Opaque)
        if (const Sprite texture = instance.material->texture)
            instance.textureRank = m_TextureRanks[&texture.Name()];
    std::ranges::sort(m_Opaque, {},
                      [](const Instance& instance) { return std::pair(instance.textureRank, instance.order); });

    m_BatchCount = 0;
    m_BatchOf.clear();
    m_Slots.resize(m_Opaque.size());
    for (const Instance& instance : m_Opaque) {
        Batch& batch = BatchFor(instance);
        batch.instances.emplace_back();
        m_Slots[instance.collected] = {static_cast<std::uint32_t>(&batch - m_Batches.data()),
                                       static_cast<std::uint32_t>(batch.instances.size() - 1)};
    }
    m_OpaqueBatches = m_BatchCount;
}

void MeshPass::BatchOpaque() {
    for (const Instance& instance : m_Opaque) {
        const Slot slot = m_Slots[instance.collected];
        m_Batches[slot.batch].instances[slot.place] = DataOf(instance);
    }
    m_BatchCount = m_OpaqueBatches;
}

/// See-through objects are drawn from the farthest, except among a run of them that blend alike in any order:
/// untextured ones of one colour, as all shadows are. Such a run is drawn a kind at a time.
void MeshPass::BatchTransparent() {
    const auto colorOf = [](const Instance& instance) -> std::optional<Vec3> {
        const MaterialData& material = *instance.material;
        if (material.texture || !instance.shape->soleColor)
            return std::nullopt;
        return *instance.shape->soleColor * Vec3(material.color.r, material.color.g, material.color.b);
    };
    std::optional<Vec3> runColor;
    for (const Instance& instance : m_Transparent) {
        const std::optional<Vec3> color = colorOf(instance);
        if (!color || color != runColor) {
            m_BatchOf.clear();
            // The same kind just before still joins: nothing lies between them.
            if (m_BatchCount > m_OpaqueBatches)
                m_BatchOf.emplace(KeyOf(m_Batches[m_BatchCount - 1]), m_BatchCount - 1);
        }
        runColor = color;
        BatchFor(instance).instances.push_back(DataOf(instance));
    }
}

MeshPass::BatchKey MeshPass::KeyOf(const Batch& batch) {
    return {batch.shape, batch.texture ? &batch.texture.Name() : nullptr, batch.isMirrored};
}

MeshPass::Batch& MeshPass::BatchFor(const Instance& instance) {
    const Sprite texture = instance.material->texture;
    const bool isMirrored = instance.determinant < 0;
    const auto [entry, isNew] =
        m_BatchOf.try_emplace({instance.shape, texture ? &texture.Name() : nullptr, isMirrored}, m_BatchCount);
    if (isNew) {
        // A batch left from an earlier frame lends its room.
        if (m_BatchCount == m_Batches.size())
            m_Batches.emplace_back();
        Batch& batch = m_Batches[m_BatchCount++];
        batch.shape = instance.shape;
        batch.texture = texture;
        batch.isMirrored = isMirrored;
        batch.instances.clear();
    }
    return m_Batches[entry->second];
}

MeshPass::InstanceData MeshPass::DataOf(const Instance& instance) {
    const Mat4& toWorld = *instance.toWorld;
    const MaterialData& material = *instance.material;
    const auto row = [&](int axis) {
        return Vec4(toWorld[0][axis], toWorld[1][axis], toWorld[2][axis], toWorld[3][axis]);
    };
    return {{row(0), row(1), row(2)},
            Premultiplied(material.color),
            {material.tiling, TextureOffset(material)},
            material.shader == EShader::Lit ? (instance.determinant < 0 ? -1.f : 1.f) : 0.f};
}

void MeshPass::DrawBatches(const View& view) {
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);
    const GlProgram* program = nullptr;
    GLenum frontFace = kFrontFace;
    glFrontFace(frontFace);
    for (std::size_t i = 0; i < m_BatchCount; ++i) {
        const Batch& batch = m_Batches[i];
        if (i == m_OpaqueBatches) {
            glEnable(GL_BLEND);
            glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            glDepthMask(GL_FALSE);
        }
        const GlProgram& wanted = batch.texture ? m_TexturedProgram : m_PlainProgram;
        if (std::exchange(program, &wanted) != &wanted)
            wanted.Use(view.m_ToClip);
        if (batch.texture)
            BindTexture(batch.texture);
        if (const GLenum front = batch.isMirrored ? kMirroredFrontFace : kFrontFace;
            std::exchange(frontFace, front) != front)
            glFrontFace(front);
        Shape& shape = *batch.shape;
        glBindVertexArray(shape.layout);
        // Most objects stand still, so most kinds have nothing new to send.
        if (!IsSame(batch.instances, shape.sent)) {
            glBindBuffer(GL_ARRAY_BUFFER, shape.instances);
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.instances.size() * sizeof(InstanceData)),
                         batch.instances.data(), GL_STREAM_DRAW);
            shape.sent = batch.instances;
            m_BytesSent += batch.instances.size() * sizeof(InstanceData);
        }
        glDrawArraysInstanced(GL_TRIANGLES, 0, shape.count, static_cast<GLsizei>(batch.instances.size()));
        ++m_DrawCalls;
    }
    glBindVertexArray(0);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
}

void MeshPass::AddLine(const LineRenderer& line, const View& view) {
    const MaterialData& material = line.m_Material.Data();
    const std::uint32_t color = Packed(Premultiplied(material.color));
    UseTexture(material.texture, view);
    for (int i = 0; i + 1 < line.m_Points.Count(); ++i) {
        const Vec3 from = line.m_Points[i];
        const Vec3 to = line.m_Points[i + 1];
        const Vec3 side = Normalized(glm::cross(to - from, view.m_Eye - from)) * line.m_Width;
        for (const Vec2 at : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 0), Vec2(1, 1), Vec2(0, 1)})
            m_LineVertices.push_back(
                {Lerp(from, to, at.x) + side * (at.y - 0.5f), at * material.tiling + TextureOffset(material), color});
    }
}

void MeshPass::UseTexture(Sprite texture, const View& view) {
    if (texture == m_LineTexture)
        return;
    FlushLines(view);
    m_LineTexture = texture;
}

/// A mesh's picture repeats and is seen at a slant, so it has a texture of its own with mipmaps.
void MeshPass::BindTexture(Sprite texture) {
    if (m_Textures.size() >= kMaxTextures && !m_Textures.contains(texture.Name()))
        m_Textures.clear();
    const auto [entry, isNew] = m_Textures.try_emplace(texture.Name());
    glBindTexture(GL_TEXTURE_2D, entry->second);
    if (!isNew)
        return;
    const Bitmap bitmap = m_Library.Rasterise(texture.Name(), kTextureSide, kTextureSide);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kTextureSide, kTextureSide, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.pixels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glGenerateMipmap(GL_TEXTURE_2D);
}

void MeshPass::FlushLines(const View& view) {
    if (m_LineVertices.empty())
        return;
    if (m_LineTexture)
        BindTexture(m_LineTexture);
    (m_LineTexture ? m_TexturedLineProgram : m_PlainLineProgram).Use(view.m_ToClip);
    m_Lines.Draw<LineVertex>(m_LineVertices);
    m_LineVertices.clear();
}

} // namespace ff::host
