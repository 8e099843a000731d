#include "host/render/MeshPass.h"

#include "host/render/PackedColor.h"
#include "host/render/SvgLibrary.h"
#include "platform/render/Renderers.h"
#include "platform/scene/SceneObject.h"

namespace ff::host {
namespace {

// A face that looks straight up gets about its own colour. Shade is cool, so that the light reads as warm.
constexpr Vec3 kTowardsLight{0.10f, 0.74f, 0.66f};
constexpr Vec3 kLight{0.40f, 0.37f, 0.28f};
constexpr Vec3 kAmbient{0.68f, 0.68f, 0.74f};

/// Sent off in portions, so that a software rasteriser's threads work on one while the next is made.
constexpr std::size_t kVerticesPerCall = 3 * 5000;
constexpr int kTextureSide = 256;
constexpr std::size_t kMaxTextures = 48;

constexpr const char* kVertexShader = R"(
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

Vec2 TextureOffset(const MaterialData& material) {
    Vec2 sum{};
    for (const auto& [name, offset] : material.textureOffsets)
        sum += offset;
    return sum;
}

float LargestScale(const Mat4& matrix) {
    const auto squared = [&](int axis) { return glm::dot(matrix[axis], matrix[axis]); };
    return std::sqrt(std::max({squared(0), squared(1), squared(2)}));
}

} // namespace

MeshPass::MeshPass(SvgLibrary& library)
    : m_Library(library), m_PlainProgram(kVertexShader, kPlainShader),
      m_TexturedProgram(kVertexShader, kTexturedShader),
      m_Stream(sizeof(MeshVertex), {{3, GL_FLOAT, offsetof(MeshVertex, position)},
                                    {2, GL_FLOAT, offsetof(MeshVertex, uv)},
                                    {4, GL_UNSIGNED_BYTE, offsetof(MeshVertex, color)}}) {}

void MeshPass::Draw(const View& view) {
    CollectVisible(view);

    glDisable(GL_BLEND);
    for (const Instance& instance : m_Opaque)
        AddMesh(instance, view);
    Flush(view);

    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    for (const Instance& instance : m_Transparent)
        AddMesh(instance, view);
    for (const LineRenderer* line : LineRenderer::AllAwake())
        AddLine(*line, view);
    Flush(view);
}

const MeshPass::Shape& MeshPass::ShapeOf(const MeshData& mesh) {
    Shape& shape = m_Shapes[&mesh];
    if (shape.mesh)
        return shape;
    shape.mesh = &mesh;
    const std::vector<Vertex>& vertices = mesh.vertices;
    Vec3 low = vertices.front().position;
    Vec3 high = low;
    for (const Vertex& vertex : vertices) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    shape.center = (low + high) / 2.f;
    shape.radius = Distance(low, high) / 2;
    for (std::size_t i = 0; i + 2 < vertices.size(); i += 3) {
        const Vec3 corner = vertices[i].position;
        const Vec3 normal = glm::cross(vertices[i + 1].position - corner, vertices[i + 2].position - corner);
        shape.planes.emplace_back(normal, -glm::dot(normal, corner));
    }
    return shape;
}

void MeshPass::CollectVisible(const View& view) {
    m_Opaque.clear();
    m_Transparent.clear();
    for (const MeshRenderer* renderer : MeshRenderer::AllAwake()) {
        const MeshData& mesh = renderer->m_Mesh.Data();
        if (mesh.vertices.empty())
            continue;
        const Shape& shape = ShapeOf(mesh);
        const Mat4& toWorld = renderer->Object().ToWorld();
        const Vec3 center = TransformPoint(toWorld, shape.center);
        const float radius = shape.radius * LargestScale(toWorld);
        if (!view.Sees(center, radius))
            continue;
        const bool isWhollyInView = view.Encloses(center, radius);
        // Small things go first, as they hide the floors and walls, whose pixels then need no colouring.
        const MaterialData& material = renderer->m_Material.Data();
        if (material.shader == EShader::Transparent)
            m_Transparent.push_back({&shape, &toWorld, &material, isWhollyInView, -view.DepthOf(center)});
        else
            m_Opaque.push_back({&shape, &toWorld, &material, isWhollyInView, radius});
    }
    std::ranges::sort(m_Opaque, {}, [](const Instance& instance) {
        const Sprite texture = instance.material->texture;
        return std::pair(texture ? std::string_view(texture.Name()) : std::string_view(), instance.order);
    });
    std::ranges::stable_sort(m_Transparent, {}, &Instance::order);
}

void MeshPass::AddMesh(const Instance& instance, const View& view) {
    const glm::mat3 linear(*instance.toWorld);
    if (!(std::abs(glm::determinant(linear)) > 0))
        return;
    const Vec3 origin((*instance.toWorld)[3]);
    const glm::mat3 toLocal = glm::inverse(linear);
    const Vec4 eye(toLocal * (view.m_Eye - origin), 1);
    const MaterialData& material = *instance.material;
    const Vec4 tint = Premultiplied(material.color);
    const Vec2 uvOffset = TextureOffset(material);
    UseTexture(material.texture, view);

    const Vertex* triangle = instance.shape->mesh->vertices.data();
    for (const Vec4& plane : instance.shape->planes) {
        const std::span corners(std::exchange(triangle, triangle + 3), 3);
        if (glm::dot(plane, eye) <= 0)
            continue;
        const auto place = [&](std::size_t corner) { return origin + linear * corners[corner].position; };
        const std::array positions{place(0), place(1), place(2)};
        if (!instance.isWhollyInView && !view.MaySee(positions))
            continue;
        Vec4 shade = tint;
        if (material.shader == EShader::Lit) {
            const Vec3 normal = glm::normalize(Vec3(plane) * toLocal);
            shade *= Vec4(kAmbient + kLight * std::max(0.f, glm::dot(normal, kTowardsLight)), 1);
        }
        const std::uint32_t firstColor = Packed(Premultiplied(corners[0].color) * shade);
        for (std::size_t i = 0; const Vertex& corner : corners)
            m_Vertices.push_back(
                {positions[i++], corner.uv * material.tiling + uvOffset,
                 corner.color == corners[0].color ? firstColor : Packed(Premultiplied(corner.color) * shade)});
    }
    if (m_Vertices.size() >= kVerticesPerCall) {
        Flush(view);
        glFlush();
    }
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
            m_Vertices.push_back(
                {Lerp(from, to, at.x) + side * (at.y - 0.5f), at * material.tiling + TextureOffset(material), color});
    }
}

void MeshPass::UseTexture(Sprite texture, const View& view) {
    if (texture == m_Texture)
        return;
    Flush(view);
    m_Texture = texture;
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

void MeshPass::Flush(const View& view) {
    if (m_Vertices.empty())
        return;
    if (m_Texture)
        BindTexture(m_Texture);
    (m_Texture ? m_TexturedProgram : m_PlainProgram).Use(view.m_ToClip);
    m_Stream.Draw<MeshVertex>(m_Vertices);
    m_Vertices.clear();
}

} // namespace ff::host
