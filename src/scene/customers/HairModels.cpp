/*
 * Sculpts hair and headgear for the head joint, with the face towards -z. Many styles are put
 * together from the same crown, nape and fringe, and are mostly white and grey so that the
 * wearer's material gives the colour. Hats are part of the same mesh and take the same tint, which
 * is why the hair below them is painted dark. DefineHairModels registers each style under its
 * name.
 */
#include "scene/customers/HairModels.h"

#include "scene/customers/FigureModels.h"
#include "scene/models/Paint.h"

namespace ff::scene {

namespace {

using paint::kWhite;

constexpr Color kShade = Color::Hex(0xCFC9DC);
/// Dark enough to stay hair under any hat's tint.
constexpr Color kUnderHat = Color::Hex(0x40302C);

void Crown(MeshBuilder& mesh, Color color = kWhite) {
    // Wraps the upper part of the head, which is 0.062 wide and 0.055 high, and stands out 0.003
    // at either side so that no skin shows through.
    mesh.BevelBox({0, 0.037f, 0.0005f}, {0.068f, 0.028f, 0.065f}, 0.011f, color);
}

/// The back and the sides, from `bottom` up into the crown.
void Nape(MeshBuilder& mesh, float bottom, float depth, Color color = kShade) {
    // The top stays at 0.054, inside the crown, and the back at 0.0325, so more depth only reaches
    // further towards the face. Long, with 0.004 and 0.05, gets a height of 0.05 and a front edge
    // at -0.0175. The bottom must stay below 0.054.
    mesh.BevelBox({0, bottom, 0.0325f - depth / 2}, {0.067f, 0.054f - bottom, depth}, 0.008f, color);
}

void Fringe(MeshBuilder& mesh, float x, float width) {
    // Stands 0.0005 before the crown's front and above the eyes, covering part of the bevelled
    // edge.
    mesh.Box({x, 0.0385f, -0.029f}, {width, 0.012f, 0.007f}, kWhite);
}

void Short(MeshBuilder& mesh) {
    Crown(mesh);
    Nape(mesh, 0.016f, 0.03f);
    Fringe(mesh, -0.009f, 0.028f);
}

void Spiky(MeshBuilder& mesh) {
    Crown(mesh);
    Nape(mesh, 0.018f, 0.028f);
    for (const Vec2 spot :
         {Vec2{0, -0.016f}, {-0.018f, -0.004f}, {0.018f, -0.004f}, {-0.01f, 0.016f}, {0.01f, 0.016f}}) {
        constexpr float kLeanPerUnit = 1500;
        // The lean grows with the distance from the middle, so the spikes fan outwards. The front
        // one at -0.016 tips -24 degrees about x, and the ones at 0.018 to the side roll 27 about
        // z.
        const auto spike = mesh.At({spot.x, 0.058f, spot.y}, {spot.y * kLeanPerUnit, 0, -spot.x * kLeanPerUnit});
        mesh.Cone({}, 0.013f, 0, 0.023f, kWhite, 4);
    }
}

void Bob(MeshBuilder& mesh) {
    Crown(mesh);
    // Ends at -0.021 in front, short of the face at -0.0294, so it frames the cheeks without
    // covering them.
    mesh.BevelBox({0, 0.002f, 0.007f}, {0.075f, 0.052f, 0.056f}, 0.007f, kShade);
    Fringe(mesh, 0, 0.048f);
}

void Long(MeshBuilder& mesh) {
    Crown(mesh);
    Nape(mesh, 0.004f, 0.05f);
    // Hangs below the neck at a depth of 0.018 to 0.032, which clears a plain torso's back at
    // 0.015.
    mesh.Box({0, -0.024f, 0.025f}, {0.054f, 0.03f, 0.014f}, kShade);
    Fringe(mesh, 0.011f, 0.026f);
}

void Bun(MeshBuilder& mesh) {
    Crown(mesh);
    Nape(mesh, 0.016f, 0.036f);
    mesh.Sphere({0, 0.071f, 0.012f}, 0.016f, kShade, 6);
}

void Pigtails(MeshBuilder& mesh) {
    Crown(mesh);
    Nape(mesh, 0.014f, 0.036f);
    Fringe(mesh, 0, 0.03f);
    for (const float side : {-1.0f, 1.0f})
        mesh.Ellipsoid({side * 0.039f, 0.03f, 0.008f}, {0.011f, 0.021f, 0.012f}, kWhite, 6);
}

void Curls(MeshBuilder& mesh) {
    // Takes the crown's place, reaching from 0.028 to 0.082.
    mesh.Ellipsoid({0, 0.055f, 0.005f}, {0.045f, 0.027f, 0.042f}, kWhite, 8);
    Nape(mesh, 0.014f, 0.034f);
}

void Ponytail(MeshBuilder& mesh) {
    Short(mesh);
    mesh.Ellipsoid({0, 0.034f, 0.041f}, {0.012f, 0.026f, 0.013f}, kWhite, 6);
}

void Cap(MeshBuilder& mesh) {
    Crown(mesh);
    Nape(mesh, 0.016f, 0.03f, kUnderHat);
    // Worn high, or the peak would hide the face from above.
    const auto peak = mesh.At({0, 0.046f, -0.028f}, {22, 0, 0});
    mesh.Box({0, 0, -0.009f}, {0.046f, 0.004f, 0.022f}, kShade);
}

void Beanie(MeshBuilder& mesh) {
    // The band ends at 0.053 and the dome starts at 0.052, so they overlap and leave no slit.
    mesh.BevelBox({0, 0.04f, 0.0005f}, {0.069f, 0.013f, 0.066f}, 0.004f, kShade);
    mesh.Dome({0, 0.052f, 0}, {0.033f, 0.022f, 0.032f}, kWhite);
    mesh.Box({0, 0.072f, 0}, Vec3(0.011f), kShade);
    Nape(mesh, 0.016f, 0.03f, kUnderHat);
}

// Has no crown, so a beard on its own leaves the top of the head bare. The colour is a parameter
// because Traveller reuses it under a hat.
void Whiskers(MeshBuilder& mesh, Color color) {
    mesh.Prism({0, 0.004f, -0.027f}, {{-0.025f, 0.009f}, {0.025f, 0.009f}, {0.014f, -0.012f}, {-0.014f, -0.012f}},
               0.012f, color);
    mesh.Box({0, 0.014f, 0.014f}, {0.067f, 0.026f, 0.037f}, color);
    for (const float side : {-1.0f, 1.0f})
        mesh.Panel({side * 0.012f, 0.039f, -0.03f}, {0.013f, 0.004f}, color);
}

void Headscarf(MeshBuilder& mesh) {
    Crown(mesh);
    mesh.BevelBox({0, -0.008f, 0.006f}, {0.072f, 0.062f, 0.06f}, 0.009f, kWhite);
    // Closes the scarf under the chin. Its top at 0.007 stays below the mouth.
    mesh.Box({0, -0.007f, -0.02f}, {0.046f, 0.014f, 0.018f}, kShade);
}

/// In its own colours, as only the lender wears it.
void Traveller(MeshBuilder& mesh) {
    Whiskers(mesh, kWhite);
    // Brim, band and crown are stacked in the tilted frame: 0 to 0.004, on to 0.012, then to 0.03.
    // A change to one height moves the start of the next.
    const auto hat = mesh.At({0, 0.05f, 0.002f}, {14, 0, 0});
    mesh.Cylinder({}, 0.046f, 0.004f, paint::kDarkWood);
    mesh.Cylinder({0, 0.004f, 0}, 0.03f, 0.008f, paint::kRed);
    mesh.Cone({0, 0.012f, 0}, 0.029f, 0.025f, 0.018f, paint::kDarkWood);
}

} // namespace

void DefineHairModels() {
    DefineFigureMesh("hair/short", Short);
    DefineFigureMesh("hair/spiky", Spiky);
    DefineFigureMesh("hair/bob", Bob);
    DefineFigureMesh("hair/long", Long);
    DefineFigureMesh("hair/bun", Bun);
    DefineFigureMesh("hair/pigtails", Pigtails);
    DefineFigureMesh("hair/curls", Curls);
    DefineFigureMesh("hair/ponytail", Ponytail);
    DefineFigureMesh("hair/cap", Cap);
    DefineFigureMesh("hair/beanie", Beanie);
    // Wrapped because a sculptor is called with the builder alone, and Whiskers also needs a
    // colour.
    DefineFigureMesh("hair/beard", [](MeshBuilder& mesh) { Whiskers(mesh, kWhite); });
    DefineFigureMesh("hair/headscarf", Headscarf);
    DefineFigureMesh("hair/traveller", Traveller);
}

} // namespace ff::scene
