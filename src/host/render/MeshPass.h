// Draws the meshes and lines of the 3D view.
#pragma once

#include "host/render/Gl.h"
#include "host/render/View.h"
#include "platform/render/Material.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

namespace ff {
class LineRenderer;
struct MeshData;
} // namespace ff

namespace ff::host {

class SvgLibrary;

/// The shop is thousands of small meshes of a hundred or so kinds: the parts of customers, goods, furniture that
/// repeats. Each kind's triangles go to the GPU once and stay there; a frame sends, for each object that may be in
/// view, only where it stands and how it is coloured, and draws all the objects of a kind in one instanced call whose
/// vertex shader moves and lights them. GL culls the back faces.
class MeshPass {
public:
    explicit MeshPass(SvgLibrary& library);
    ~MeshPass();

    void Draw(const View& view);
    int TakeDrawCalls();
    /// Bytes of the objects' instances sent to the GPU since the last time it was asked.
    std::size_t TakeBytesSent() { return std::exchange(m_BytesSent, 0); }

private:
    struct Shape;
    struct Instance {
        Shape* shape;
        const Mat4* toWorld;
        const MaterialData* material;
        float determinant; ///< Of the linear part: below 0, the object is mirrored and its triangles turn round.
        float order;
        /// Of opaque ones: where its texture's name comes among those of this frame, none first.
        int textureRank = 0;
        /// Of opaque ones: its place among those collected in this frame.
        int collected = 0;
    };
    /// What decides where an opaque object is drawn among the others, and in which batch. While every object's is as it
    /// was in the last frame, in the same order, each goes where it went then, and those of a size class in the order
    /// that their sizes had when they were last put in order.
    struct Arrangement {
        const Shape* shape;
        const std::string* texture;
        float sizeClass;
        std::int32_t isMirrored;
        bool operator==(const Arrangement&) const = default;
    };
    /// Where an opaque object's instance goes: its batch, and its place in the batch.
    struct Slot {
        std::uint32_t batch;
        std::uint32_t place;
    };
    /// The shape of the mesh that the renderer at the same place among those awake drew in the last frame.
    struct KnownShape {
        const MeshData* mesh;
        Shape* shape;
    };
    /// What the vertex shader gets for each object, in the order of its instanced attributes.
    struct InstanceData {
        Vec4 rows[3];   ///< The object's transform, without its last row.
        Vec4 tint;      ///< Premultiplied.
        Vec4 uvPlace;   ///< Tiling, then offset.
        float lighting; ///< 0 for unlit, else the sign of the determinant.
    };
    /// Objects drawn by one call.
    struct Batch {
        Shape* shape;
        Sprite texture;
        bool isMirrored;
        std::vector<InstanceData> instances;
    };

    /// Which batch an object joins, within a run of objects that may be drawn in any order.
    using BatchKey = std::tuple<Shape*, const std::string*, bool>;

    Shape& ShapeOf(const MeshData& mesh);
    void CollectVisible(const View& view);
    void ArrangeOpaque();
    void BatchOpaque();
    void BatchTransparent();
    static BatchKey KeyOf(const Batch& batch);
    Batch& BatchFor(const Instance& instance);
    static InstanceData DataOf(const Instance& instance);
    void DrawBatches(const View& view);
    void AddLine(const LineRenderer& line, const View& view);
    void UseTexture(Sprite texture, const View& view);
    void BindTexture(Sprite texture);
    void FlushLines(const View& view);

    SvgLibrary& m_Library;
    GlProgram m_PlainProgram;
    GlProgram m_TexturedProgram;
    GlProgram m_PlainLineProgram;
    GlProgram m_TexturedLineProgram;
    GlStream m_Lines;
    /// Meshes with the same triangles share one shape, so that furniture that repeats is drawn as one kind.
    std::unordered_map<const MeshData*, Shape*> m_ShapeOfMesh;
    std::unordered_multimap<std::size_t, std::unique_ptr<Shape>> m_Shapes;
    std::unordered_map<std::string, GlTexture> m_Textures;
    std::vector<Instance> m_Opaque;
    /// The textures of this frame's opaque objects, by their names.
    std::unordered_map<const std::string*, int> m_TextureRanks;
    std::vector<const std::string*> m_TextureNames;
    std::vector<Instance> m_Transparent;
    std::vector<KnownShape> m_KnownShapes;
    std::vector<Arrangement> m_Arrangement;
    std::vector<Arrangement> m_LastArrangement;
    /// Of the opaque objects in the order they were collected.
    std::vector<Slot> m_Slots;
    /// This frame's batches come first; those after them keep their room for later frames.
    std::vector<Batch> m_Batches;
    std::size_t m_BatchCount = 0;
    std::map<BatchKey, std::size_t> m_BatchOf;
    std::size_t m_OpaqueBatches = 0;
    struct LineVertex {
        Vec3 position;
        Vec2 uv;
        std::uint32_t color;
    };
    std::vector<LineVertex> m_LineVertices;
    Sprite m_LineTexture;
    int m_DrawCalls = 0;
    std::size_t m_BytesSent = 0;
};

} // namespace ff::host
