/*
 * Builds the templates for event costumes: a whole body that bobs under its own animator, and two
 * sets of hats. The sculpting functions draw into a MeshBuilder and go through DefineFigureMesh,
 * which turns them to face forward. OneOf puts a set of hats under one object as hidden variants
 * and hands that object to an ObjectRandomizer.
 */
#include "scene/customers/EventModels.h"

#include <cmath>

#include "platform/animation/Animator.h"
#include "platform/render/Renderers.h"
#include "scene/customers/FigureModels.h"
#include "scene/models/Ornaments.h"
#include "scene/models/Paint.h"
#include "shopfloor/props/ObjectRandomizer.h"

namespace ff::scene {

namespace {

using namespace paint;

/// A lantern's head on a sheet. It is taller than any customer, to be picked out of a crowd.
void Spook(MeshBuilder& mesh) {
    mesh.Cone({0, 0.012f, 0}, 0.042f, 0.018f, 0.085f, kWhite, 8);
    mesh.Cone({0, 0.075f, 0}, 0.036f, 0.02f, 0.02f, kPlum, 8);
    for (const float side : {-1.0f, 1.0f}) {
        const auto arm = mesh.At({side * 0.018f, 0.066f, -0.008f}, {-50, 0, -side * 50});
        mesh.Cone({}, 0.013f, 0.004f, 0.042f, kWhite, 5);
    }
    AddPumpkinLantern(mesh, {0, 0.125f, 0}, 0.048f);
}

void WitchHat(MeshBuilder& mesh) {
    // Sunk a little below the head's top, so that the tilted brim does not stand clear of the
    // hair.
    const auto tilt = mesh.At({0, -0.006f, 0.003f}, {14, 0, 0});
    mesh.Cylinder({}, 0.045f, 0.004f, kPlum, 8);
    mesh.Cone({0, 0.004f, 0}, 0.028f, 0.024f, 0.009f, kPumpkin, 8);
    mesh.Cone({0, 0.013f, 0}, 0.024f, 0, 0.048f, kPlum, 8);
}

void PumpkinHat(MeshBuilder& mesh) {
    AddPumpkin(mesh, {0, 0.012f, 0}, 0.029f);
}

void BobbleHat(MeshBuilder& mesh) {
    const auto tilt = mesh.At({0, -0.008f, 0.002f}, {12, 0, 8});
    mesh.Cylinder({}, 0.037f, 0.012f, kWhite, 8);
    mesh.Cone({0, 0.012f, 0}, 0.032f, 0.004f, 0.04f, kRed, 8);
    mesh.Sphere({0, 0.055f, 0}, 0.009f, kWhite, 5);
}

void Antlers(MeshBuilder& mesh) {
    mesh.Box({0, -0.003f, 0}, {0.056f, 0.007f, 0.012f}, kRed);
    for (const float side : {-1.0f, 1.0f}) {
        const auto beam = mesh.At({side * 0.018f, 0, 0}, {0, 0, -side * 28});
        mesh.Box({}, {0.008f, 0.042f, 0.008f}, kWood);
        // Placed while the beam's transform still holds, so it is measured along the beam. For
        // side 1 the beam leans -28 degrees and the tine 55 from there, which leaves it at 27 on
        // the other side of upright.
        const auto tine = mesh.At({0, 0.016f, 0}, {0, 0, side * 55});
        mesh.Box({}, {0.007f, 0.02f, 0.007f}, kWood);
    }
}

void BuildSpook(SceneObject& object) {
    object.Add<MeshRenderer>(DefineFigureMesh("costume/spook", Spook));
    object.Add<Animator>([](const Animator& animator, float seconds, float) {
        // The height stays between 0.002 and 0.018, so the spook floats and never sinks below its
        // origin. The roll has a slower rate, which keeps the two motions from repeating in step.
        animator.Object().SetLocalPosition(kUp * (0.01f + 0.008f * std::sin(4 * seconds)));
        animator.Object().SetLocalRotation(Euler(0, 0, 7 * std::sin(2.5f * seconds)));
    });
}

ObjectTemplate OneOf(std::string name, List<Mesh> hats) {
    // The hats are captured by value because the builder runs after this function has returned.
    return {std::move(name), [hats](SceneObject& object) {
                for (int i = 0; i < hats.Count(); ++i) {
                    SceneObject& variant = object.AddChild("Variant" + std::to_string(i));
                    variant.Add<MeshRenderer>(hats[i]);
                    // No variant is left showing here, or two hats could sit on one head.
                    variant.SetActive(false);
                }
                object.Add<ObjectRandomizer>().m_ParentGrp = object;
            }};
}

} // namespace

List<ObjectTemplate> EventCustomerTemplates() {
    // Order matters, as the index is the kind. The empty first entry holds place 0 and keeps the
    // others at 1 to 3.
    return {
        {},
        {"Spook", BuildSpook},
        OneOf("ParadeHat",
              {DefineFigureMesh("costume/witch_hat", WitchHat), DefineFigureMesh("costume/pumpkin_hat", PumpkinHat)}),
        OneOf("WinterHat",
              {DefineFigureMesh("costume/bobble_hat", BobbleHat), DefineFigureMesh("costume/antlers", Antlers)}),
    };
}

} // namespace ff::scene
