// Puts flat-shaded, vertex-coloured models together from simple solids.
//
// A solid stands on its `base`, the middle of its underside. A model's front is its -z side.
//
//     const Mesh tree = DefineMesh("tree", [](MeshBuilder& mesh) {
//         mesh.Cylinder({0, 0, 0}, 0.01f, 0.1f, bark);
//         const auto crown = mesh.At({0, 0.1f, 0}, {0, 45, 0});
//         mesh.Sphere({}, 0.06f, leaves);
//     });
#pragma once

#include "platform/Math.h"
#include "platform/render/Mesh.h"

#include <functional>
#include <string_view>
#include <vector>

namespace ff::scene {

class MeshBuilder {
public:
    /// While it lives, whatever is added is moved, turned and scaled. Placements nest.
    class [[nodiscard]] Placement {
    public:
        explicit Placement(MeshBuilder& builder) : m_Builder(builder) {}
        Placement(const Placement&) = delete;
        Placement& operator=(const Placement&) = delete;
        ~Placement() { m_Builder.m_Frames.pop_back(); }

    private:
        MeshBuilder& m_Builder;
    };

    /// `degrees` are pitch, yaw and roll. A scale must be positive.
    Placement At(Vec3 position, Vec3 degrees = {}, Vec3 scale = {1, 1, 1});

    void Box(Vec3 base, Vec3 size, Color color);
    /// A box with every edge cut back by `bevel`.
    void BevelBox(Vec3 base, Vec3 size, float bevel, Color color);
    void Cylinder(Vec3 base, float radius, float height, Color color, int sides = 10);
    /// Pointed when `topRadius` is 0.
    void Cone(Vec3 base, float radius, float topRadius, float height, Color color, int sides = 10);
    void Sphere(Vec3 centre, float radius, Color color, int sides = 8);
    void Ellipsoid(Vec3 centre, Vec3 radii, Color color, int sides = 8);
    /// The upper half of an ellipsoid.
    void Dome(Vec3 base, Vec3 radii, Color color, int sides = 8);
    /// An outline in x and y around `origin`, `depth` thick along z. It runs clockwise as seen from the front, and
    /// every corner can be seen from the mean of the corners.
    void Prism(Vec3 origin, const std::vector<Vec2>& outline, float depth, Color color);

    /// Flat shapes that face the front.
    void Shape(Vec3 origin, const std::vector<Vec2>& outline, Color color);
    void Panel(Vec3 centre, Vec2 size, Color color);
    /// Flat shapes that face up. The outline's y runs along z.
    void FloorShape(Vec3 origin, const std::vector<Vec2>& outline, Color color);
    void Tile(Vec3 centre, Vec2 size, Color color);

    /// Corners run clockwise as seen from outside.
    void Triangle(Vec3 a, Vec3 b, Vec3 c, Color color);
    void Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color);

    /// A soft dark patch on the ground. Shadows are see-through, so they make a mesh of their own.
    void BlobShadow(Vec3 centre, Vec2 radii, float opacity = 0.3f);

    /// Blends everything added so far towards a colour.
    void Wash(Color color, float amount);

    MeshData Build() const { return {m_Solids}; }
    MeshData BuildShadows() const { return {m_Shadows}; }

private:
    struct Frame {
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };
    using Ring = std::vector<Vec3>;

    Vec3 Place(Vec3 point) const;
    void Fan(const Ring& ring, Color color);
    /// Skins rings of equal length, each clockwise as seen from the next, and closes both ends.
    void Loft(const std::vector<Ring>& rings, Color color);
    void Globe(Vec3 centre, Vec3 radii, float fromLatitude, int bands, Color color, int sides);

    std::vector<Frame> m_Frames;
    std::vector<Vertex> m_Solids;
    std::vector<Vertex> m_Shadows;
};

using Sculptor = std::function<void(MeshBuilder&)>;

/// Names the solids that `sculpt` makes. It runs when the mesh is first drawn, so it captures by value.
Mesh DefineMesh(std::string_view name, Sculptor sculpt);
/// The same for its shadows, which need a transparent material.
Mesh DefineShadowMesh(std::string_view name, Sculptor sculpt);

/// Outlines for prisms and flat shapes, centred on the origin.
std::vector<Vec2> OvalOutline(Vec2 radii, int sides = 12);
std::vector<Vec2> StarOutline(float radius, int points = 5);
std::vector<Vec2> RoundedOutline(Vec2 size, float cornerRadius);

} // namespace ff::scene
