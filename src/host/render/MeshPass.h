// Draws the meshes and lines of the 3D view.
#pragma once

#include "host/render/Gl.h"
#include "host/render/View.h"
#include "platform/render/Material.h"

#include <unordered_map>
#include <vector>

namespace ff {
class LineRenderer;
struct MeshData;
} // namespace ff

namespace ff::host {

class SvgLibrary;

/// The shop is thousands of tiny meshes. They are culled, moved and lit here, a triangle at a time, and sent
/// together: a draw call for each would cost more than all of this, and a software rasteriser gets half the triangles.
class MeshPass {
public:
    explicit MeshPass(SvgLibrary& library);

    void Draw(const View& view);
    int TakeDrawCalls() { return m_Stream.TakeDrawCalls(); }

private:
    struct MeshVertex {
        Vec3 position;
        Vec2 uv;
        std::uint32_t color;
    };
    /// What is worked out once for each mesh.
    struct Shape {
        const MeshData* mesh = nullptr;
        std::vector<Vec4> planes; ///< One for each triangle.
        Vec3 center{};
        float radius = 0;
    };
    struct Instance {
        const Shape* shape;
        const Mat4* toWorld;
        const MaterialData* material;
        bool isWhollyInView;
        float order;
    };

    const Shape& ShapeOf(const MeshData& mesh);
    void CollectVisible(const View& view);
    void AddMesh(const Instance& instance, const View& view);
    void AddLine(const LineRenderer& line, const View& view);
    void UseTexture(Sprite texture, const View& view);
    void BindTexture(Sprite texture);
    void Flush(const View& view);

    SvgLibrary& m_Library;
    GlProgram m_PlainProgram;
    GlProgram m_TexturedProgram;
    GlStream m_Stream;
    std::unordered_map<const MeshData*, Shape> m_Shapes;
    std::unordered_map<std::string, GlTexture> m_Textures;
    std::vector<Instance> m_Opaque;
    std::vector<Instance> m_Transparent;
    std::vector<MeshVertex> m_Vertices;
    Sprite m_Texture;
};

} // namespace ff::host
