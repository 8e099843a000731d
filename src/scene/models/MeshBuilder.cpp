/*
 * Turns simple solids into lists of coloured triangles. Most solids become a stack of rings, which
 * Loft skins with quads and closes with fans; these end in Triangle, which applies the open
 * placements, works out the normal and stores the corners. Shadows bypass that path and fill a
 * list of their own. The order of corners decides which way a face looks, so each outline here
 * runs clockwise.
 */
#include "scene/models/MeshBuilder.h"

#include <cmath>
#include <numeric>

namespace ff::scene {
namespace {

constexpr float kTurn = 2 * kPi;
constexpr Color kShadow = Color::Hex(0x2B2140);
constexpr int kShadowSides = 10;
/// The share of a shadow's radius that is evenly dark.
constexpr float kShadowCore = 0.55f;

// Lays an outline flat, its y along z. The same clockwise order that faces the front in Upright
// faces up here.
std::vector<Vec3> Level(Vec3 origin, const std::vector<Vec2>& outline) {
    std::vector<Vec3> ring;
    for (const Vec2 corner : outline)
        ring.push_back(origin + Vec3{corner.x, 0, corner.y});
    return ring;
}

std::vector<Vec3> Upright(Vec3 origin, const std::vector<Vec2>& outline) {
    std::vector<Vec3> ring;
    for (const Vec2 corner : outline)
        ring.push_back(origin + Vec3{corner.x, corner.y, 0});
    return ring;
}

std::vector<Vec2> Rectangle(Vec2 size) {
    const float x = size.x / 2, y = size.y / 2;
    return {{-x, y}, {x, y}, {x, -y}, {-x, -y}};
}

// Always gives eight corners, even for a cut of 0, where they coincide in pairs. BevelBox needs
// that, because Loft joins rings corner by corner.
std::vector<Vec2> CutRectangle(Vec2 size, float cut) {
    const float x = size.x / 2, y = size.y / 2;
    return {{cut - x, y},  {x - cut, y},  {x, y - cut},  {x, cut - y},
            {x - cut, -y}, {cut - x, -y}, {-x, cut - y}, {-x, y - cut}};
}

Vec3 Up(float height) {
    return {0, height, 0};
}

// `build` picks the list that becomes the mesh. Each mesh gets a fresh builder, so one sculptor
// can serve for both solids and shadows; whatever it adds to the other list is dropped.
Mesh Define(std::string_view name, Sculptor sculpt, MeshData (MeshBuilder::*build)() const) {
    return Mesh::Define(name, [sculpt = std::move(sculpt), build] {
        MeshBuilder builder;
        sculpt(builder);
        return (builder.*build)();
    });
}

} // namespace

Mesh DefineMesh(std::string_view name, Sculptor sculpt) {
    return Define(name, std::move(sculpt), &MeshBuilder::Build);
}

Mesh DefineShadowMesh(std::string_view name, Sculptor sculpt) {
    return Define(name, std::move(sculpt), &MeshBuilder::BuildShadows);
}

std::vector<Vec2> OvalOutline(Vec2 radii, int sides) {
    std::vector<Vec2> outline;
    for (int i = 0; i < sides; ++i) {
        // The half step puts a flat edge at the top rather than a corner: 4 sides give corners at
        // 45, 135, 225 and 315 degrees.
        const float angle = kTurn * (static_cast<float>(i) + 0.5f) / static_cast<float>(sides);
        outline.push_back({radii.x * std::sin(angle), radii.y * std::cos(angle)});
    }
    return outline;
}

std::vector<Vec2> StarOutline(float radius, int points) {
    std::vector<Vec2> outline;
    for (int i = 0; i < 2 * points; ++i) {
        const float angle = kTurn * static_cast<float>(i) / static_cast<float>(2 * points);
        // Even corners are tips and odd ones notches at half the radius. Five points make ten
        // corners, 36 degrees apart, the first straight up.
        const float reach = i % 2 == 0 ? radius : radius / 2;
        outline.push_back({reach * std::sin(angle), reach * std::cos(angle)});
    }
    return outline;
}

std::vector<Vec2> RoundedOutline(Vec2 size, float cornerRadius) {
    std::vector<Vec2> outline = OvalOutline({cornerRadius, cornerRadius}, 16);
    for (Vec2& corner : outline) {
        // Pulls the 16-sided circle apart into four quarters. Its corners start at 11.25 degrees,
        // so none lies on an axis and each quadrant gets four. With a width of 0.1 and a radius of
        // 0.02, each corner moves 0.03 sideways. The radius must not exceed half of either side.
        corner.x += std::copysign(size.x / 2 - cornerRadius, corner.x);
        corner.y += std::copysign(size.y / 2 - cornerRadius, corner.y);
    }
    return outline;
}

// The frame lasts as long as the returned Placement, so keep that in a named variable. Its
// destructor pops the newest frame, which is why placements must end in reverse order, as scopes
// do.
MeshBuilder::Placement MeshBuilder::At(Vec3 position, Vec3 degrees, Vec3 scale) {
    m_Frames.push_back({position, Euler(degrees.x, degrees.y, degrees.z), scale});
    return Placement(*this);
}

void MeshBuilder::Box(Vec3 base, Vec3 size, Color color) {
    const auto outline = Rectangle({size.x, size.z});
    Loft({Level(base, outline), Level(base + Up(size.y), outline)}, color);
}

void MeshBuilder::BevelBox(Vec3 base, Vec3 size, float bevel, Color color) {
    const auto waist = CutRectangle({size.x, size.z}, bevel);
    // Both ends shrink by the bevel on each side, so every end corner lines up with the two waist
    // corners next to it. The bevel must stay below half of the smallest side, or the rings would
    // cross.
    const auto end = CutRectangle({size.x - 2 * bevel, size.z - 2 * bevel}, 0);
    Loft({Level(base, end), Level(base + Up(bevel), waist), Level(base + Up(size.y - bevel), waist),
          Level(base + Up(size.y), end)},
         color);
}

void MeshBuilder::Cylinder(Vec3 base, float radius, float height, Color color, int sides) {
    Cone(base, radius, radius, height, color, sides);
}

void MeshBuilder::Cone(Vec3 base, float radius, float topRadius, float height, Color color, int sides) {
    Loft({Level(base, OvalOutline({radius, radius}, sides)),
          Level(base + Up(height), OvalOutline({topRadius, topRadius}, sides))},
         color);
}

void MeshBuilder::Sphere(Vec3 centre, float radius, Color color, int sides) {
    Ellipsoid(centre, {radius, radius, radius}, color, sides);
}

void MeshBuilder::Ellipsoid(Vec3 centre, Vec3 radii, Color color, int sides) {
    // From pole to pole. 8 sides give 5 bands of 36 degrees; a Dome covers only the upper quarter
    // turn, with 3 bands of 30.
    Globe(centre, radii, -kTurn / 4, sides / 2 + 1, color, sides);
}

void MeshBuilder::Dome(Vec3 base, Vec3 radii, Color color, int sides) {
    Globe(base, radii, 0, sides / 4 + 1, color, sides);
}

void MeshBuilder::Globe(Vec3 centre, Vec3 radii, float fromLatitude, int bands, Color color, int sides) {
    std::vector<Ring> rings;
    for (int band = 0; band <= bands; ++band) {
        const float latitude = std::lerp(fromLatitude, kTurn / 4, static_cast<float>(band) / static_cast<float>(bands));
        const float height = std::sin(latitude);
        // Height and width are the sine and cosine of the latitude, so the ring at a pole shrinks
        // to a point. Triangle drops the empty faces that this leaves.
        const float width = std::sqrt(1 - height * height);
        rings.push_back(Level(centre + Up(radii.y * height), OvalOutline({radii.x * width, radii.z * width}, sides)));
    }
    Loft(rings, color);
}

void MeshBuilder::Prism(Vec3 origin, const std::vector<Vec2>& outline, float depth, Color color) {
    const Vec3 half{0, 0, depth / 2};
    // The back ring comes first, because Loft takes the last ring as the one that faces outwards
    // unreversed.
    Loft({Upright(origin + half, outline), Upright(origin - half, outline)}, color);
}

void MeshBuilder::Shape(Vec3 origin, const std::vector<Vec2>& outline, Color color) {
    Fan(Upright(origin, outline), color);
}

void MeshBuilder::Panel(Vec3 centre, Vec2 size, Color color) {
    Shape(centre, Rectangle(size), color);
}

void MeshBuilder::FloorShape(Vec3 origin, const std::vector<Vec2>& outline, Color color) {
    Fan(Level(origin, outline), color);
}

void MeshBuilder::Tile(Vec3 centre, Vec2 size, Color color) {
    FloorShape(centre, Rectangle(size), color);
}

void MeshBuilder::Triangle(Vec3 a, Vec3 b, Vec3 c, Color color) {
    // Rings that shrink to a point leave triangles without an area.
    constexpr float kNoArea = 1e-9f;
    // Placing the corners first makes the normal right under uneven scales too. A mirroring scale
    // would reverse the corners and turn the normal inwards.
    a = Place(a);
    b = Place(b);
    c = Place(c);
    const Vec3 across = glm::cross(b - a, c - a);
    const float area = Length(across);
    if (area < kNoArea)
        return;
    // Every triangle has three vertices of its own with one shared normal, which gives the flat
    // shading.
    for (const Vec3 corner : {a, b, c})
        m_Solids.push_back({corner, across / area, color});
}

void MeshBuilder::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color) {
    Triangle(a, b, c, color);
    Triangle(a, c, d, color);
}

// Each side adds three triangles: one of the even core, and two of the band around it, whose alpha
// falls from `opacity` to 0 at the rim. The normal is up whatever the placements turn.
void MeshBuilder::BlobShadow(Vec3 centre, Vec2 radii, float opacity) {
    const Ring rim = Level(centre, OvalOutline(radii, kShadowSides));
    const Ring core = Level(centre, OvalOutline(radii * kShadowCore, kShadowSides));
    const auto add = [this](Vec3 point, float alpha) {
        m_Shadows.push_back({Place(point), kUp, kShadow.WithAlpha(alpha)});
    };
    for (std::size_t i = 0; i < rim.size(); ++i) {
        const std::size_t next = (i + 1) % rim.size();
        // Three corners of the core, then the first two of the band; the loop below finishes that
        // triangle and starts the last one.
        for (const Vec3 point : {centre, core[i], core[next], core[next], core[i]})
            add(point, opacity);
        for (const Vec3 point : {rim[i], rim[i], rim[next]})
            add(point, 0);
        add(core[next], opacity);
    }
}

// Touches only solids that are already there, so the order of calls matters: parts added later
// keep their own colour, and so do shadows.
void MeshBuilder::Wash(Color color, float amount) {
    for (Vertex& vertex : m_Solids)
        vertex.color = vertex.color.Mixed(color, amount);
}

Vec3 MeshBuilder::Place(Vec3 point) const {
    // The innermost frame comes first, and each scales, then turns, then moves. With an outer
    // frame at (0, 1, 0) scaled by 2 and an inner one at (1, 0, 0), the origin lands on (2, 1, 0).
    for (auto frame = m_Frames.rbegin(); frame != m_Frames.rend(); ++frame)
        point = frame->position + frame->rotation * (point * frame->scale);
    return point;
}

void MeshBuilder::Fan(const Ring& ring, Color color) {
    // Four corners need two triangles instead of four around a middle.
    if (ring.size() == 4) {
        Quad(ring[0], ring[1], ring[2], ring[3], color);
        return;
    }
    const Vec3 middle = std::accumulate(ring.begin(), ring.end(), Vec3{}) / static_cast<float>(ring.size());
    for (std::size_t i = 0; i < ring.size(); ++i)
        Triangle(middle, ring[i], ring[(i + 1) % ring.size()], color);
}

void MeshBuilder::Loft(const std::vector<Ring>& rings, Color color) {
    // Reversed, so that the first ring's face looks away from the rest of the solid.
    Fan(Ring(rings.front().rbegin(), rings.front().rend()), color);
    for (std::size_t level = 1; level < rings.size(); ++level) {
        const Ring& lower = rings[level - 1];
        const Ring& upper = rings[level];
        for (std::size_t i = 0; i < lower.size(); ++i) {
            const std::size_t next = (i + 1) % lower.size();
            Quad(lower[i], lower[next], upper[next], upper[i], color);
        }
    }
    Fan(rings.back(), color);
}

} // namespace ff::scene
