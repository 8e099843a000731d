/*
 * Draws the outdoor props and hands them out by name through OutdoorProps, in the same form as the
 * indoor table. The functions build upwards from the ground at the builder's origin, and House and
 * Store both start from Shell, which makes the walls and roof, before they add a front of their
 * own. That front lies on the plane z = 0 and looks towards negative z, so doors and windows are
 * layered in small negative steps. Many sizes depend on one another, so parts that touch have to
 * be changed together.
 */
#include "scene/models/PropModels.h"

#include "scene/models/Ornaments.h"
#include "scene/models/Paint.h"

namespace ff::scene {
namespace {

using namespace paint;

// The crown reaches down to 0.22 - 0.09 = 0.13 and so hides the top of the trunk, which ends at
// 0.15.
void Tree(MeshBuilder& mesh, Color leaves) {
    mesh.BlobShadow({0, kShadowHeight, 0}, {0.14f, 0.13f});
    mesh.Cone({}, 0.02f, 0.013f, 0.15f, kDarkWood, 6);
    mesh.Ellipsoid({0, 0.22f, 0}, {0.1f, 0.09f, 0.1f}, leaves, 7);
    mesh.Sphere({-0.06f, 0.19f, -0.035f}, 0.055f, Lighter(leaves, 0.15f), 6);
    mesh.Sphere({0.045f, 0.28f, -0.015f}, 0.055f, Lighter(leaves, 0.22f), 6);
}

void Pine(MeshBuilder& mesh, Color needles) {
    mesh.BlobShadow({0, kShadowHeight, 0}, {0.14f, 0.13f});
    mesh.Cylinder({}, 0.016f, 0.07f, kDarkWood, 5);
    // The cones are 0.14 tall but only 0.075 apart, so each covers the tip of the one below. The
    // last starts at 0.06 + 0.15 = 0.21 with a radius of 0.055 and ends at 0.35.
    for (const float tier : {0.f, 1.f, 2.f})
        mesh.Cone({0, 0.06f + 0.075f * tier, 0}, 0.105f - 0.025f * tier, 0, 0.14f, Lighter(needles, 0.09f * tier), 7);
}

void Bush(MeshBuilder& mesh, Color blossom) {
    mesh.BlobShadow({0, kShadowHeight, 0}, {0.1f, 0.08f});
    mesh.Dome({-0.02f, 0, 0}, {0.055f, 0.065f, 0.05f}, kLeaf, 7);
    mesh.Dome({0.04f, 0, -0.01f}, {0.04f, 0.046f, 0.04f}, Lighter(kLeaf, 0.18f), 7);
    // Only the first spot names its type; the bare braces after it take theirs from that one, and
    // without it the loop would not compile.
    for (const Vec3 spot : {Vec3{-0.04f, 0.046f, -0.025f}, {-0.005f, 0.06f, 0}, {0.042f, 0.038f, -0.028f}})
        mesh.Sphere(spot, 0.01f, blossom, 4);
}

// The blooms lie flat at three heights, with the gold centre 0.001 above the petals so that it is
// not lost in them.
void Flowers(MeshBuilder& mesh, Color petals) {
    for (const Vec3 spot : {Vec3{-0.04f, 0.012f, 0}, {0.03f, 0.014f, 0.035f}, {0.02f, 0.01f, -0.04f}}) {
        mesh.FloorShape(spot, StarOutline(0.019f), petals);
        mesh.FloorShape(spot + Vec3{0, 0.001f, 0}, OvalOutline({0.006f, 0.006f}, 4), kGold);
    }
}

void Planter(MeshBuilder& mesh, Color blossom) {
    mesh.Box({}, {0.2f, 0.026f, 0.04f}, kWood);
    for (const float x : {-0.07f, -0.023f, 0.023f, 0.07f}) {
        mesh.Dome({x, 0.026f, 0}, {0.028f, 0.02f, 0.02f}, kLeaf, 6);
        // The two blossoms left of the middle keep the given colour and the two on the right are
        // lightened by half.
        mesh.Sphere({x + 0.004f, 0.046f, -0.006f}, 0.01f, x < 0 ? blossom : Lighter(blossom, 0.5f), 4);
    }
}

void Lamp(MeshBuilder& mesh, Color iron) {
    mesh.BlobShadow({0, kShadowHeight, 0}, {0.04f, 0.04f});
    mesh.Cone({}, 0.018f, 0.008f, 0.035f, iron, 6);
    mesh.Cylinder({}, 0.006f, 0.23f, iron, 6);
    // The glass starts 0.005 below the top of the post and ends at 0.225 + 0.045 = 0.27, where the
    // cap begins.
    mesh.Cone({0, 0.225f, 0}, 0.013f, 0.024f, 0.045f, kLamplight, 6);
    mesh.Cone({0, 0.27f, 0}, 0.028f, 0, 0.022f, iron, 6);
}

void Bench(MeshBuilder& mesh, Color iron) {
    mesh.BlobShadow({0, kShadowHeight, 0}, {0.12f, 0.05f});
    for (const float side : {-1.f, 1.f})
        mesh.Box({side * 0.07f, 0, 0}, {0.01f, 0.032f, 0.05f}, iron);
    mesh.Box({0, 0.03f, 0}, {0.18f, 0.008f, 0.055f}, kWood);
    // The back stands at positive z, so the bench faces the same way as the house fronts.
    mesh.Box({0, 0.042f, 0.028f}, {0.18f, 0.036f, 0.008f}, kWood);
}

void Hydrant(MeshBuilder& mesh, Color color) {
    mesh.BlobShadow({0, kShadowHeight, 0}, {0.03f, 0.03f});
    mesh.Cylinder({}, 0.014f, 0.045f, color, 6);
    mesh.Dome({0, 0.045f, 0}, {0.017f, 0.016f, 0.017f}, Lighter(color, 0.2f), 6);
    // One bar pushed through the barrel makes both outlets: it is 0.044 wide against 0.028, so
    // 0.008 shows on each side.
    mesh.Box({0, 0.026f, 0}, {0.044f, 0.01f, 0.01f}, color);
}

void Fence(MeshBuilder& mesh, Color color) {
    mesh.Box({0, 0.028f, 0.004f}, {0.48f, 0.01f, 0.004f}, color);
    // The posts run from -0.21 to 0.21 in steps of 0.06. The rail is 8 * 0.06 = 0.48 long, so
    // fences placed 0.48 apart continue with even spacing.
    for (int i = 0; i < 8; ++i)
        mesh.Box({0.06f * static_cast<float>(i) - 0.21f, 0, 0}, {0.02f, 0.06f, 0.007f}, color);
}

void Pond(MeshBuilder& mesh, Color water) {
    // Bank, water, highlight and leaf are flat layers that rise from 0.001 to 0.003; their order
    // decides which covers which.
    mesh.FloorShape({0, 0.001f, 0}, OvalOutline({0.3f, 0.24f}, 16), kCream);
    mesh.FloorShape({0, 0.002f, 0}, OvalOutline({0.27f, 0.21f}, 16), water);
    mesh.FloorShape({0.02f, 0.0025f, -0.01f}, OvalOutline({0.2f, 0.14f}, 12), Lighter(water, 0.2f));
    mesh.FloorShape({0.13f, 0.003f, 0.07f}, OvalOutline({0.03f, 0.03f}, 7), kLeaf);
    // The body reaches 0.008 below the ground, so it seems to float in the water.
    mesh.Ellipsoid({-0.05f, 0.01f, 0}, {0.028f, 0.018f, 0.02f}, kGold, 6);
    mesh.Sphere({-0.068f, 0.036f, 0}, 0.014f, kGold, 6);
    mesh.Box({-0.085f, 0.031f, 0}, {0.014f, 0.005f, 0.01f}, kRed);
}

void ParasolTable(MeshBuilder& mesh, Color cloth) {
    mesh.BlobShadow({0, kShadowHeight, 0}, {0.13f, 0.12f});
    mesh.Cylinder({}, 0.004f, 0.2f, kWhite, 5);
    mesh.Cylinder({0, 0.055f, 0}, 0.05f, 0.008f, kWhite);
    for (const float side : {-1.f, 1.f})
        mesh.Cylinder({side * 0.08f, 0, 0}, 0.02f, 0.034f, cloth, 6);
    // Eight triangles of 45 degrees make the canopy. Their half width is 0.1 * tan(22.5 degrees) =
    // 0.0414, so neighbours meet along their edges. Another count needs a new angle and width, and
    // has to be even for the two colours to alternate all the way round.
    for (int i = 0; i < 8; ++i) {
        const auto gore = mesh.At({0, 0.18f, 0}, {0, 45 * static_cast<float>(i), 0});
        mesh.Triangle({0, 0.04f, 0}, {0.0414f, 0, -0.1f}, {-0.0414f, 0, -0.1f}, i % 2 == 0 ? cloth : kWhite);
    }
}

/// Points along x.
void Car(MeshBuilder& mesh, Color color) {
    mesh.BlobShadow({0, kShadowHeight, 0}, {0.23f, 0.13f}, 0.4f);
    mesh.BevelBox({0, 0.02f, 0}, {0.32f, 0.06f, 0.15f}, 0.016f, color);
    // The cabin is a side outline drawn across the car: the top edge is shorter than the foot,
    // which slopes both windscreens. It starts 0.002 inside the body, which ends at 0.08.
    mesh.Prism({-0.02f, 0.078f, 0}, {{-0.07f, 0.05f}, {0.055f, 0.05f}, {0.095f, 0}, {-0.095f, 0}}, 0.122f, kGlass);
    mesh.BevelBox({-0.027f, 0.124f, 0}, {0.145f, 0.014f, 0.134f}, 0.006f, color);
    // A post slightly wider than the glass divides the side windows.
    mesh.Box({-0.025f, 0.078f, 0}, {0.014f, 0.05f, 0.126f}, color);
    for (const float side : {-1.f, 1.f}) {
        // One prism makes the left and right wheel of an axle: it is 0.16 long through a body 0.15
        // wide, so 0.005 shows on each side. `side` picks the front or rear axle here, but the
        // left or right headlamp below.
        mesh.Prism({side * 0.095f, 0.03f, 0}, OvalOutline({0.031f, 0.031f}, 10), 0.16f, kInk);
        mesh.Prism({side * 0.095f, 0.03f, 0}, OvalOutline({0.015f, 0.015f}, 6), 0.164f, kSteel);
        mesh.Sphere({0.155f, 0.054f, side * 0.045f}, 0.013f, kLamplight, 5);
    }
}

/// Walls and a gabled roof. The origin is the middle of the front wall.
void Shell(MeshBuilder& mesh, Vec3 size, Color roof) {
    // A rise of 0.6 of the half width is a slope of about 31 degrees, the angle used for the roof
    // below. The two must change together.
    const float half = size.x / 2, rise = half * 0.6f;
    const Color wall = Lighter(roof, 0.78f);
    mesh.BlobShadow({0, kShadowHeight, size.z / 2}, {size.x * 0.85f, size.z * 0.85f});
    mesh.Prism({0, 0, size.z / 2}, {{-half, size.y}, {0, size.y + rise}, {half, size.y}, {half, 0}, {-half, 0}}, size.z,
               wall);
    constexpr int kCourses = 4;
    // The slope is sqrt(1 + 0.6 * 0.6) = 1.17 times the half width, and 0.04 more makes the eaves.
    // For a half width of 0.23 that is 0.309, or about 0.077 for each course.
    const float course = (half * 1.17f + 0.04f) / kCourses;
    for (const float side : {-1.f, 1.f}) {
        // Moves the origin to the ridge and tilts it, so the courses are laid along x from the
        // ridge down. They thin from 0.026 to 0.014, which gives the roof its steps.
        const auto slope = mesh.At({0, size.y + rise, size.z / 2}, {0, 0, -side * 31});
        for (int i = 0; i < kCourses; ++i)
            mesh.Box({side * course * (static_cast<float>(i) + 0.5f), 0, 0},
                     {course, 0.026f - 0.004f * static_cast<float>(i), size.z + 0.05f},
                     i % 2 == 0 ? roof : Lighter(roof, 0.12f));
    }
    // Covers the line where the two slopes meet.
    mesh.Box({0, size.y + rise + 0.008f, size.z / 2}, {0.034f, 0.02f, size.z + 0.06f}, Darker(roof, 0.12f));
    // Starts at the top of the wall, hidden under the roof, and ends 0.04 above the gable's peak
    // whatever the size of the house.
    mesh.Box({half * 0.5f, size.y, size.z * 0.7f}, {0.055f, rise + 0.04f, 0.055f}, kCream);
    mesh.Shape({0, size.y + rise * 0.35f, -0.001f}, OvalOutline({0.03f, 0.03f}), kWhite);
    mesh.Shape({0, size.y + rise * 0.35f, -0.002f}, OvalOutline({0.022f, 0.022f}), kGlass);
    // Turns the origin by 90 degrees so that windows made for a front face out of the wall at -x.
    // The wall at +x stays plain.
    const auto leftWall = mesh.At({-half, 0, size.z / 2}, {0, 90, 0});
    for (const float side : {-1.f, 1.f})
        AddWindow(mesh, {side * size.z / 4, 0.12f, 0}, {0.08f, 0.08f});
}

void House(MeshBuilder& mesh, Color roof) {
    Shell(mesh, {0.46f, 0.24f, 0.46f}, roof);
    mesh.Panel({0, 0.08f, -0.001f}, {0.1f, 0.16f}, kWhite);
    mesh.Panel({0, 0.075f, -0.002f}, {0.08f, 0.15f}, Darker(roof, 0.15f));
    // Is 0.05 deep and centred at -0.025, so it reaches exactly back to the wall.
    mesh.Box({0, 0, -0.025f}, {0.13f, 0.012f, 0.05f}, kCream);
    for (const float side : {-1.f, 1.f})
        AddWindow(mesh, {side * 0.14f, 0.125f, 0}, {0.08f, 0.08f});
}

/// A neighbour's shop, whose open door people come out of.
void Store(MeshBuilder& mesh, Color roof) {
    Shell(mesh, {0.56f, 0.29f, 0.6f}, roof);
    mesh.Panel({0, 0.095f, -0.001f}, {0.17f, 0.19f}, kWhite);
    // The doorway is a dark panel on the wall, not an opening in it.
    mesh.Panel({0, 0.09f, -0.002f}, {0.145f, 0.18f}, Darker(roof, 0.7f));
    for (const float side : {-1.f, 1.f})
        AddWindow(mesh, {side * 0.18f, 0.105f, 0}, {0.11f, 0.1f});
    // The width repeats the one given to Shell above.
    AddAwning(mesh, {0, 0.27f, 0}, {0.56f, 0.035f, 0.06f}, roof);
}

} // namespace

const PropCatalogue& OutdoorProps() {
    // Made once, at the first call, with the same rules for names as the indoor table.
    static const PropCatalogue kProps{
        {"tree", Tree}, {"pine", Pine},   {"bush", Bush},       {"flowers", Flowers},      {"planter", Planter},
        {"lamp", Lamp}, {"bench", Bench}, {"hydrant", Hydrant}, {"fence", Fence},          {"pond", Pond},
        {"car", Car},   {"house", House}, {"store", Store},     {"parasol", ParasolTable},
    };
    return kProps;
}

} // namespace ff::scene
