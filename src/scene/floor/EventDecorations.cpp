/*
 * Sculpts two pieces for each of three events and sets them out in turn along the floor's
 * decoration anchors, each with a looping glitter above it. The sculpting functions build from the
 * ground up around their own origin, with the front towards negative z. They reach the scene as
 * function pointers in a table indexed by the event. The finished group is left hidden, and the
 * caller decides when to show it.
 */
#include "scene/floor/EventDecorations.h"

#include "platform/animation/ParticleSystem.h"
#include "scene/floor/FloorParts.h"
#include "scene/models/Ornaments.h"
#include "scene/models/Paint.h"

namespace ff::scene {

namespace {

using namespace paint;

constexpr Color kSnow = Color::Hex(0xF4FAFF);
constexpr Vec2 kShadow{0.085f, 0.075f};

// ---- Gem Gala

void Crystal(MeshBuilder& mesh, Vec3 base, Vec3 lean, float height, Color color) {
    const auto frame = mesh.At(base, lean);
    // The shaft takes 0.7 of the height and widens upwards, and the paler point takes the
    // remaining 0.3. At height 0.19 the radius is 0.036 and the two cones meet at 0.133, so both
    // must keep the same radius there.
    const float radius = 0.19f * height;
    mesh.Cone({}, 0.7f * radius, radius, 0.7f * height, color, 6);
    mesh.Cone({0, 0.7f * height, 0}, radius, 0, 0.3f * height, Lighter(color, 0.5f), 6);
}

void CrystalCluster(MeshBuilder& mesh) {
    mesh.BlobShadow({}, kShadow);
    mesh.Dome({}, {0.07f, 0.03f, 0.06f}, kPlum, 7);
    Crystal(mesh, {0, 0.01f, 0.01f}, {0, 0, 4}, 0.19f, theme::kGem);
    // This crystal and the two after it lean the way they are offset from the middle, so the
    // cluster fans out instead of crossing itself.
    Crystal(mesh, {-0.025f, 0.01f, 0}, {-8, 0, 28}, 0.13f, theme::kDestiny);
    Crystal(mesh, {0.025f, 0.01f, -0.005f}, {-10, 0, -32}, 0.115f, kPink);
    Crystal(mesh, {0, 0.01f, -0.03f}, {-32, 0, 0}, 0.075f, theme::kGem);
}

void GemOnPlinth(MeshBuilder& mesh) {
    mesh.BlobShadow({}, kShadow);
    mesh.Cylinder({}, 0.06f, 0.018f, kGold, 8);
    // Each part starts where the one below ends: 0.018, 0.078, 0.09, 0.165. A change to one height
    // has to be carried through all the parts above it.
    mesh.Cylinder({0, 0.018f, 0}, 0.036f, 0.06f, kPlum, 8);
    mesh.Cylinder({0, 0.078f, 0}, 0.05f, 0.012f, kGold, 8);
    mesh.Cone({0, 0.09f, 0}, 0.004f, 0.066f, 0.075f, theme::kGem, 6);
    mesh.Cone({0, 0.165f, 0}, 0.066f, 0.038f, 0.03f, Lighter(theme::kGem, 0.5f), 6);
}

// ---- Pumpkin Parade

void LanternHeap(MeshBuilder& mesh) {
    mesh.BlobShadow({}, kShadow);
    AddPumpkinLantern(mesh, {0, 0.05f, 0}, 0.066f);
    AddPumpkin(mesh, {0.075f, 0.024f, -0.04f}, 0.031f);
    AddPumpkin(mesh, {-0.072f, 0.02f, -0.045f}, 0.025f);
}

void Scarecrow(MeshBuilder& mesh) {
    mesh.BlobShadow({}, kShadow);
    mesh.BevelBox({}, {0.12f, 0.04f, 0.08f}, 0.008f, kGold);
    mesh.Box({0, 0.04f, 0}, {0.012f, 0.04f, 0.012f}, kDarkWood);
    mesh.Cone({0, 0.07f, 0}, 0.04f, 0.022f, 0.075f, kPlum, 6);
    mesh.Box({0, 0.118f, 0}, {0.12f, 0.022f, 0.022f}, kPlum);
    // Thinner than the plum box and inside it, but 0.04 longer, so 0.02 of gold sticks out at each
    // end.
    mesh.Box({0, 0.123f, 0}, {0.16f, 0.012f, 0.012f}, kGold);
    AddPumpkinLantern(mesh, {0, 0.175f, 0}, 0.042f);
}

// ---- Snow Festival

void Snowdrift(MeshBuilder& mesh) {
    mesh.Dome({}, {0.1f, 0.016f, 0.085f}, kSnow, 9);
}

void Snowman(MeshBuilder& mesh) {
    Snowdrift(mesh);
    // The radius is 0.002 more than the height of the centre, so the ball sinks slightly into the
    // drift and shows no gap.
    mesh.Sphere({0, 0.052f, 0}, 0.054f, kSnow);
    mesh.Cylinder({0, 0.094f, 0}, 0.036f, 0.014f, kRed, 8);
    mesh.Box({0, 0.082f, 0}, {0.17f, 0.007f, 0.007f}, kDarkWood);
    // The head looks up at the camera.
    const auto head = mesh.At({0, 0.138f, 0}, {22, 0, 0});
    mesh.Sphere({}, 0.04f, kSnow);
    mesh.Cylinder({0, 0.028f, 0}, 0.038f, 0.005f, kPlum, 8);
    mesh.Cylinder({0, 0.033f, 0}, 0.025f, 0.034f, kPlum, 8);
    for (const float side : {-1.0f, 1.0f})
        mesh.Sphere({side * 0.015f, 0.009f, -0.035f}, 0.006f, kInk, 5);
    // Set within the head's frame, so it tilts with the head. The turn of -90 lays the cone, which
    // otherwise points up, towards the front.
    const auto nose = mesh.At({0, -0.005f, -0.036f}, {-90, 0, 0});
    mesh.Cone({}, 0.008f, 0, 0.032f, theme::kStorePoint, 5);
}

void FirTree(MeshBuilder& mesh) {
    constexpr int kTiers = 3;
    Snowdrift(mesh);
    mesh.Cylinder({}, 0.013f, 0.04f, kDarkWood, 6);
    for (int tier = 0; tier < kTiers; ++tier) {
        // The tiers start at 0.035, 0.087 and 0.139 and are 0.09 high, so each one overlaps the
        // next. The top one ends at 0.229, just below the star.
        const float y = 0.035f + 0.052f * static_cast<float>(tier);
        const float radius = 0.074f - 0.017f * static_cast<float>(tier);
        mesh.Cone({0, y, 0}, radius, 0, 0.09f, Darker(kLeaf, 0.15f), 8);
        for (int bauble = 0; bauble < 3; ++bauble) {
            // Spreads three baubles over the front only: -55, 0 and 55 degrees on the lowest tier,
            // then 15 more on each tier above so that they don't line up.
            const auto turn = mesh.At({0, y + 0.012f, 0}, {0, static_cast<float>(55 * (bauble - 1) + 15 * tier), 0});
            // At 0.012 above its base a tier has narrowed to about 0.87 of its radius, so 0.88
            // puts the bauble's centre on the slope.
            mesh.Sphere({0, 0, -0.88f * radius}, 0.009f, Party(tier + bauble), 5);
        }
    }
    mesh.Prism({0, 0.238f, 0}, StarOutline(0.022f), 0.008f, kGold);
    mesh.Box({0.06f, 0.004f, -0.055f}, {0.036f, 0.03f, 0.036f}, kRed);
    // Taller than the red box by 0.002 and deeper by 0.002, so its faces lie outside the red ones
    // instead of coinciding with them.
    mesh.Box({0.06f, 0.004f, -0.055f}, {0.009f, 0.032f, 0.038f}, kGold);
}

struct Decorations {
    /// They take turns along the anchors.
    std::array<void (*)(MeshBuilder&), 2> pieces;
    Color glitter;
};

} // namespace

SceneObject& AddEventDecorations(ShopFloor& floor, std::string name, int eventId) {
    const List<Decorations> byEvent{{{CrystalCluster, GemOnPlinth}, Lighter(theme::kGem)},
                                    {{LanternHeap, Scarecrow}, kGold},
                                    {{Snowman, FirTree}, kWhite}};
    // Event ids count from 1, in the order of the table above. An id must be 1 to 3, and a new
    // event needs its own row here.
    const Decorations& decorations = byEvent[eventId - 1];

    SceneObject& group = floor.Object().AddChild(std::move(name));
    for (int index = 0; index < floor.m_DecorationAnchors.Count(); ++index) {
        SceneObject& spot =
            AddAt(group, "Spot" + std::to_string(index), floor.m_DecorationAnchors[index]->LocalPosition());
        AddShadedModel(spot, "Model", decorations.pieces.at(index % 2));
        AddAt(spot, "Glitter", {0, 0.16f, 0})
            .Add<ParticleSystem>(ParticleSettings{.sprite = Sprite("fx/sparkle"),
                                                  .colors = {decorations.glitter, kWhite},
                                                  .rate = 2.5f,
                                                  .loops = true,
                                                  .lifetime = {0.9f, 1.5f},
                                                  .size = {0.025f, 0.045f},
                                                  .speed = {0.01f, 0.03f},
                                                  .spread = {0.09f, 0.08f, 0.06f},
                                                  .spin = 90});
    }
    group.SetActive(false);
    return group;
}

} // namespace ff::scene
