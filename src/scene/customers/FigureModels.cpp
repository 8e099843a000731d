/*
 * Sculpts the shared body parts and the outfits, and defines them together with the hair on the
 * first call of GetFigureModels. The sculpting functions work with the front at -z, and
 * DefineFigureMesh gives them a half turn. Body parts are handed out through FigureModels, while
 * hair and outfits are defined for use by name.
 */
#include "scene/customers/FigureModels.h"

#include "scene/customers/HairModels.h"
#include "scene/models/MeshBuilder.h"
#include "scene/models/Paint.h"

namespace ff::scene {

namespace {

using paint::kWhite;

constexpr Color kShade = Color::Hex(0xB4AEC8);
constexpr Color kDeepShade = Color::Hex(0x7C7498);
constexpr Vec3 kAboveRugs{0, 0.003f, 0};
// The head is 0.058 deep, so its front lies at -0.029. The face floats 0.0004 before it to avoid
// flicker between surfaces. The chest does the same before a torso whose front is at -0.015.
constexpr float kFaceZ = -0.0294f;
constexpr float kChestZ = -0.0154f;

void Head(MeshBuilder& mesh) {
    mesh.BevelBox({}, {0.062f, 0.055f, 0.058f}, 0.01f, kWhite);
}

void Face(MeshBuilder& mesh) {
    constexpr float kLayer = 0.0005f;
    for (const float side : {-1.0f, 1.0f}) {
        mesh.Shape({side * 0.0118f, 0.028f, kFaceZ}, OvalOutline({0.0046f, 0.0064f}, 8), paint::kInk);
        // The shift of -0.0012 is not multiplied by side, so both eyes catch the light from the
        // same direction.
        mesh.Panel({side * 0.0118f - 0.0012f, 0.0305f, kFaceZ - kLayer}, {0.003f, 0.0034f}, kWhite);
        mesh.Panel({side * 0.0172f, 0.018f, kFaceZ}, {0.007f, 0.004f}, Color::Hex(0xF58A8A));
    }
    mesh.Shape({0, 0.0165f, kFaceZ}, {{-0.005f, 0.002f}, {0.005f, 0.002f}, {0.0028f, -0.0028f}, {-0.0028f, -0.0028f}},
               Color::Hex(0x8E2F45));
}

void Arm(MeshBuilder& mesh) {
    // A box stands on its given point, so starting one arm's length down puts the top at the
    // shoulder joint.
    mesh.Box({0, -figure::kArmLength, 0}, {0.0105f, figure::kArmLength, 0.0115f}, kWhite);
}

void Leg(MeshBuilder& mesh) {
    constexpr float kShoeHeight = 0.008f;
    // The shoe fills -0.03 to -0.022 and the leg the rest up to the hip at 0. Changing kHipHeight
    // therefore keeps the soles on the ground.
    mesh.Box({0, kShoeHeight - figure::kHipHeight, 0}, {0.014f, figure::kHipHeight - kShoeHeight, 0.015f}, kWhite);
    mesh.Box({0, -figure::kHipHeight, -0.003f}, {0.016f, kShoeHeight, 0.022f}, kDeepShade);
}

void Torso(MeshBuilder& mesh, Color sleeves) {
    // Reaches from 0.027 to 0.074, overlapping the hip at 0.03 and the neck at 0.071, so no gap
    // opens when the joints turn.
    mesh.BevelBox({0, 0.027f, 0}, {0.04f, 0.047f, 0.03f}, 0.005f, kWhite);
    mesh.Box({0, 0.057f, 0}, {0.06f, 0.014f, 0.018f}, sleeves);
}

void Tee(MeshBuilder& mesh) {
    Torso(mesh, kShade);
    mesh.Shape({0, 0.049f, kChestZ}, StarOutline(0.01f), kDeepShade);
}

void Stripes(MeshBuilder& mesh) {
    Torso(mesh, kWhite);
    for (const float height : {0.035f, 0.048f})
        mesh.Box({0, height, 0}, {0.041f, 0.006f, 0.031f}, kDeepShade);
}

void Hoodie(MeshBuilder& mesh) {
    Torso(mesh, kWhite);
    mesh.Panel({0, 0.04f, kChestZ}, {0.022f, 0.011f}, kShade);
    mesh.Box({0, 0.052f, 0.018f}, {0.032f, 0.02f, 0.012f}, kShade);
}

void Jacket(MeshBuilder& mesh) {
    Torso(mesh, kWhite);
    mesh.Panel({0, 0.05f, kChestZ}, {0.011f, 0.036f}, kDeepShade);
    // A satchel for the day's cards.
    mesh.Box({0, 0.036f, 0.02f}, {0.028f, 0.027f, 0.014f}, kDeepShade);
}

void Dress(MeshBuilder& mesh) {
    // The hem's upper radius equals the skirt's lower one, and its top at 0.028 is where the skirt
    // begins, so the two cones join without a step.
    mesh.Cone({0, 0.019f, 0}, 0.03f, 0.0265f, 0.009f, kShade, 8);
    mesh.Cone({0, 0.028f, 0}, 0.0265f, 0.015f, 0.046f, kWhite, 8);
    mesh.Box({0, 0.058f, 0}, {0.058f, 0.013f, 0.018f}, kWhite);
}

FigureModels DefineFigureModels() {
    DefineHairModels();
    DefineFigureMesh("outfit/tee", Tee);
    DefineFigureMesh("outfit/stripes", Stripes);
    DefineFigureMesh("outfit/hoodie", Hoodie);
    DefineFigureMesh("outfit/jacket", Jacket);
    DefineFigureMesh("outfit/dress", Dress);
    return {
        .head = DefineFigureMesh("figure/head", Head),
        .face = DefineFigureMesh("figure/face", Face),
        .arm = DefineFigureMesh("figure/arm", Arm),
        .leg = DefineFigureMesh("figure/leg", Leg),
        .shadow = DefineShadowMesh("figure/shadow",
                                   [](MeshBuilder& mesh) {
                                       mesh.BlobShadow(kAboveRugs, {0.042f, 0.042f});
                                   }),
    };
}

} // namespace

Mesh DefineFigureMesh(std::string_view name, Sculptor sculpt) {
    return DefineMesh(name, [sculpt = std::move(sculpt)](MeshBuilder& mesh) {
        // Must stay in scope while sculpt runs, as the turn applies only as long as it lives. It
        // takes x to -x as well, so a detail sculpted at positive x ends up at negative x.
        const auto facingForward = mesh.At({}, {0, 180, 0});
        sculpt(mesh);
    });
}

const FigureModels& GetFigureModels() {
    // Built once and kept for the whole run, so the returned reference stays valid.
    static const FigureModels models = DefineFigureModels();
    return models;
}

} // namespace ff::scene
