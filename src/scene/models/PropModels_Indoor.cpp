/*
 * Draws the indoor props from simple solids and flat shapes, and hands them out through a table
 * from name to drawing function. A caller looks up a name in IndoorProps and calls the function
 * with a mesh builder that already stands where the prop belongs. The functions share no state but
 * that builder; y = 0 is the floor and fronts look towards negative z. Where a prop needs a
 * shifted or turned origin, the value returned by At is held in a local, and the shift lasts until
 * that local's scope ends.
 */
#include "scene/models/PropModels.h"

#include "scene/models/Ornaments.h"
#include "scene/models/Paint.h"

namespace ff::scene {
namespace {

using namespace paint;

// The pot is 0.04 tall and its rim starts at 0.036, so the two overlap and show no seam.
void Plant(MeshBuilder& mesh, Color pot) {
    mesh.BlobShadow({0, kShadowHeight, 0}, {0.05f, 0.05f});
    mesh.Cone({}, 0.02f, 0.028f, 0.04f, pot, 8);
    mesh.Cylinder({0, 0.036f, 0}, 0.031f, 0.009f, Lighter(pot), 8);
    for (int i = 0; i < 5; ++i) {
        // The local must be named and must live inside the loop: it ends with the pass, so leaf 2
        // is turned by 144 degrees from the prop's own origin and not on top of the turns before
        // it. Five steps of 72 degrees close the circle.
        const auto leaf = mesh.At({0, 0.04f, 0}, {28, 72 * static_cast<float>(i), 0});
        mesh.Ellipsoid({0, 0.038f, 0}, {0.015f, 0.04f, 0.006f}, i % 2 == 0 ? kLeaf : Lighter(kLeaf, 0.2f), 4);
    }
    mesh.Ellipsoid({0, 0.09f, 0}, {0.013f, 0.045f, 0.013f}, Lighter(kLeaf, 0.25f), 4);
}

void Eyes(MeshBuilder& mesh, Vec3 between, float size) {
    for (const float side : {-1.f, 1.f}) {
        mesh.Shape(between + Vec3{side * size * 1.3f, 0, 0}, OvalOutline({size, size * 1.2f}, 8), kWhite);
        mesh.Shape(between + Vec3{side * size * 1.2f, 0, -0.0005f}, OvalOutline({size * 0.55f, size * 0.75f}, 8), kInk);
    }
}

/// Hangs on a wall: the origin is on the floor below it.
void Poster(MeshBuilder& mesh, Color color) {
    // The board is 0.008 thick, so its front is at z = -0.004, and the layers step forward from
    // there to the pupils at -0.007. Overlapping layers need different depths or they flicker. The
    // gold strip can share the star's -0.005, as its top edge at -0.0385 lies below the star's
    // lowest reach, 0.008 - 0.043 = -0.035.
    const auto poster = mesh.At({0, 0.145f, 0});
    mesh.Prism({}, RoundedOutline({0.1f, 0.125f}, 0.008f), 0.008f, kWhite);
    mesh.Panel({0, 0, -0.0045f}, {0.086f, 0.111f}, Darker(color, 0.45f));
    mesh.Shape({0, 0.008f, -0.005f}, StarOutline(0.043f, 8), Lighter(color, 0.65f));
    for (const float side : {-1.f, 1.f})
        mesh.Shape({side * 0.016f, 0.02f, -0.0055f}, {{-0.011f, 0}, {side * 0.009f, 0.026f}, {0.011f, 0}}, color);
    mesh.Shape({0, 0.003f, -0.006f}, OvalOutline({0.028f, 0.026f}), color);
    Eyes(mesh, {0, 0.005f, -0.0065f}, 0.008f);
    mesh.Panel({0, -0.043f, -0.005f}, {0.06f, 0.009f}, kGold);
}

void Clock(MeshBuilder& mesh, Color rim) {
    const auto clock = mesh.At({0, 0.165f, 0});
    mesh.Prism({}, OvalOutline({0.038f, 0.038f}, 14), 0.014f, rim);
    mesh.Shape({0, 0, -0.008f}, OvalOutline({0.03f, 0.03f}, 14), kWhite);
    // Both hands run 0.002 past the centre so that they cross there. They share one depth, which
    // does not show because they share one colour.
    mesh.Panel({0, 0.01f, -0.009f}, {0.005f, 0.024f}, kInk);
    mesh.Panel({0.007f, 0, -0.009f}, {0.018f, 0.005f}, kInk);
}

// Stacks three shapes, each smaller than the one below, so the border shows as a band (0.04 -
// 0.024) / 2 = 0.008 wide, set 0.012 in from the edge. The top one lies at 0.002, which leaves
// room for a pattern under kShadowHeight.
void Carpet(MeshBuilder& mesh, Vec2 size, Color color, Color border) {
    mesh.FloorShape({0, 0.001f, 0}, RoundedOutline(size, 0.05f), color);
    mesh.FloorShape({0, 0.0015f, 0}, RoundedOutline(size - 0.024f, 0.04f), border);
    mesh.FloorShape({0, 0.002f, 0}, RoundedOutline(size - 0.04f, 0.034f), color);
}

void Rug(MeshBuilder& mesh, Color color) {
    Carpet(mesh, {0.5f, 0.17f}, color, kCream);
    for (const float x : {-0.15f, 0.f, 0.15f})
        mesh.FloorShape({x, 0.0025f, 0}, StarOutline(0.04f), Lighter(color, 0.5f));
}

// The radii 0.096 and 0.088 give the same 0.008 border as Carpet has.
void RoundRug(MeshBuilder& mesh, Color color) {
    mesh.FloorShape({0, 0.001f, 0}, OvalOutline({0.11f, 0.11f}, 20), color);
    mesh.FloorShape({0, 0.0015f, 0}, OvalOutline({0.096f, 0.096f}, 20), kCream);
    mesh.FloorShape({0, 0.002f, 0}, OvalOutline({0.088f, 0.088f}, 20), color);
    mesh.FloorShape({0, 0.0025f, 0}, StarOutline(0.065f), Lighter(color, 0.5f));
}

/// The shop's plush monster.
void Mascot(MeshBuilder& mesh, Color fur) {
    mesh.BlobShadow({0, kShadowHeight, 0}, {0.07f, 0.06f});
    mesh.Ellipsoid({0, 0.048f, 0}, {0.048f, 0.05f, 0.042f}, fur, 10);
    for (const float side : {-1.f, 1.f}) {
        mesh.Ellipsoid({side * 0.028f, 0.01f, -0.03f}, {0.016f, 0.011f, 0.018f}, Darker(fur, 0.15f), 6);
        // The sign of the turn follows the side, so both horns lean outwards.
        const auto horn = mesh.At({side * 0.024f, 0.084f, 0}, {0, 0, -side * 22});
        mesh.Cone({}, 0.013f, 0, 0.038f, kCream, 6);
    }
    // Tilts the face up by 25 degrees about the middle of the body. The features lie 0.044 out,
    // just clear of the body's surface; a deeper body would swallow them.
    const auto face = mesh.At({0, 0.048f, 0}, {25, 0, 0});
    Eyes(mesh, {0, 0.004f, -0.044f}, 0.012f);
    mesh.Shape({0, -0.015f, -0.044f}, {{-0.01f, 0}, {0.01f, 0}, {0, -0.009f}}, kInk);
}

void Gumballs(MeshBuilder& mesh, Color color) {
    mesh.BlobShadow({0, kShadowHeight, 0}, {0.045f, 0.045f});
    mesh.Cone({}, 0.028f, 0.018f, 0.06f, color, 8);
    mesh.Sphere({0, 0.085f, 0}, 0.03f, kGlass);
    mesh.Cone({0, 0.11f, 0}, 0.016f, 0.006f, 0.012f, color, 8);
    // The balls form two staggered rings of four: even ones 0.008 above the globe's centre, odd
    // ones 0.006 below it.
    for (int i = 0; i < 8; ++i) {
        const auto ball = mesh.At({0, 0.085f, 0}, {0, 45 * static_cast<float>(i), 0});
        mesh.Sphere({0, i % 2 == 0 ? 0.008f : -0.006f, 0.024f}, 0.009f, Party(i), 4);
    }
}

void Trophy(MeshBuilder& mesh, Color plinth) {
    mesh.BlobShadow({0, kShadowHeight, 0}, {0.11f, 0.1f});
    mesh.Cylinder({}, 0.075f, 0.02f, kCream, 12);
    mesh.Cylinder({0, 0.02f, 0}, 0.055f, 0.035f, plinth, 12);
    // Each gold piece starts at the height and radius where the last one ends: 0.055 + 0.03 =
    // 0.085, then 0.107, then the rim at 0.152. Changing one means moving those above it.
    mesh.Cone({0, 0.055f, 0}, 0.03f, 0.008f, 0.03f, kGold);
    mesh.Cone({0, 0.085f, 0}, 0.008f, 0.036f, 0.022f, kGold);
    mesh.Cone({0, 0.107f, 0}, 0.036f, 0.044f, 0.045f, kGold);
    // A darker disc 0.001 above the rim makes the solid cup look hollow.
    mesh.FloorShape({0, 0.153f, 0}, OvalOutline({0.036f, 0.036f}, 10), Darker(kGold, 0.3f));
    for (const float side : {-1.f, 1.f})
        mesh.Prism({side * 0.05f, 0.128f, 0}, OvalOutline({0.016f, 0.02f}, 8), 0.008f, kGold);
}

void Cartons(MeshBuilder& mesh, Color) {
    mesh.BlobShadow({0, kShadowHeight, 0}, {0.17f, 0.12f});
    AddCarton(mesh, {-0.05f, 0, 0.01f}, {0.11f, 0.08f, 0.1f}, 8);
    AddCarton(mesh, {0.065f, 0, -0.02f}, {0.085f, 0.06f, 0.085f}, -16);
    // Starts at 0.08, the height of the first carton, and so stands on it.
    AddCarton(mesh, {-0.04f, 0.08f, 0.015f}, {0.075f, 0.055f, 0.07f}, -12);
}

void Crate(MeshBuilder& mesh, Color) {
    mesh.BlobShadow({0, kShadowHeight, 0}, {0.12f, 0.12f});
    mesh.Box({}, {0.12f, 0.11f, 0.12f}, kDarkWood);
    // The slats stand 0.003 out of the dark core on each side and leave gaps of 0.012, through
    // which the core shows.
    for (const float y : {0.f, 0.04f, 0.08f})
        mesh.Box({0, y, 0}, {0.126f, 0.028f, 0.126f}, kWood);
    for (const float offset : {-0.044f, 0.f, 0.044f})
        mesh.Box({offset, 0.11f, 0}, {0.038f, 0.005f, 0.128f}, kWood);
}

/// Bars a doorway.
void Barrier(MeshBuilder& mesh, Color stripe) {
    for (const float y : {0.05f, 0.11f}) {
        mesh.Box({0, y, 0}, {0.19f, 0.032f, 0.008f}, kWhite);
        // The stripes are as tall as the bar, 0.032, and lie 0.001 before its front.
        for (const float x : {-0.062f, 0.f, 0.062f})
            mesh.Shape({x, y, -0.005f}, {{-0.006f, 0.032f}, {0.024f, 0.032f}, {0.006f, 0}, {-0.024f, 0}}, stripe);
    }
}

} // namespace

const PropCatalogue& IndoorProps() {
    // Built at the first call and kept for the rest of the run, so references to it stay valid.
    // The keys view string literals, which live as long. A name listed twice would keep just one
    // entry, without an error. Lambdas here must capture nothing, or they would not convert to
    // PropMaker.
    static const PropCatalogue kProps{
        {"plant", Plant},
        {"poster", Poster},
        {"clock", Clock},
        {"rug", Rug},
        {"round_rug", RoundRug},
        {"mat",
         [](MeshBuilder& mesh, Color color) {
             Carpet(mesh, {0.34f, 0.24f}, color, kWhite);
         }},
        {"carpet",
         [](MeshBuilder& mesh, Color color) {
             Carpet(mesh, {1.35f, 0.24f}, color, kGold);
         }},
        {"mascot", Mascot},
        {"gumballs", Gumballs},
        {"trophy", Trophy},
        {"cartons", Cartons},
        {"crate", Crate},
        {"barrier", Barrier},
        {"balloons", [](MeshBuilder& mesh, Color) { AddBalloons(mesh, {}, 0.17f); }},
        {"bunting",
         [](MeshBuilder& mesh, Color) {
             AddBunting(mesh, {0, 0.228f, -0.008f}, 0.42f);
         }},
        {"window",
         [](MeshBuilder& mesh, Color) {
             AddWindow(mesh, {0, 0.145f, 0}, {0.16f, 0.09f});
         }},
    };
    return kProps;
}

} // namespace ff::scene
