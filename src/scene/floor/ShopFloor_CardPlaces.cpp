#include "platform/render/Collider.h"
#include "scene/floor/FloorParts.h"
#include "scene/models/Paint.h"
#include "shell/camera/GameCameraMovement.h"
#include "shopfloor/waypoints/Waypoint.h"

namespace ff::scene {
namespace {

using namespace paint;

constexpr int kStandCount = 6;
constexpr int kStandsInRow = 3;
constexpr int kPedestalCount = 9;
/// Degrees that cards lean back, to face the camera.
constexpr float kCardLean = 32;
constexpr float kPedestalHeight = 0.075f;
constexpr Color kVelvet = Color::Hex(0xD8527E);
constexpr Color kGhostGlow = Color::Hex(0x7DF0E6);

/// `foot` is where the card's lower edge rests.
CardPlace AddCardPlace(SceneObject& parent, std::string name, Vec3 foot) {
    SceneObject& object = AddAt(parent, std::move(name), foot);
    const Quat lean = Euler(kCardLean, 0, 0);
    SceneObject& card = AddAt(object, "Card", lean * Vec3{0, kFloorCardSize.y / 2 + 0.004f, -0.008f});
    card.SetLocalRotation(lean);
    object.Add<Collider>(Vec3{0, 0.04f, 0.02f}, Vec3{0.12f, 0.12f, 0.07f});
    return {object, card, AddAt(object, "Ring", kUp * 0.003f), nullptr};
}

/// The first row is low and in front, the second high behind it.
Vec3 StandFoot(int index, float spacing) {
    const float x = static_cast<float>(index % kStandsInRow - 1) * spacing;
    return index < kStandsInRow ? Vec3{x, 0.024f, -0.066f} : Vec3{x, 0.108f, 0.03f};
}

float TableWidth(float spacing) {
    return spacing * kStandsInRow + 0.01f;
}

void SculptStands(MeshBuilder& mesh, float spacing) {
    const float width = TableWidth(spacing);
    mesh.BlobShadow({0, kShadowHeight, 0}, {width * 0.7f, 0.15f});
    mesh.BevelBox({}, {width, 0.02f, 0.19f}, 0.006f, kVelvet);
    mesh.BevelBox({0, 0, 0.052f}, {width, 0.104f, 0.086f}, 0.006f, kVelvet);
    for (int index = 0; index < kStandCount; ++index) {
        const Vec3 foot = StandFoot(index, spacing);
        mesh.BevelBox(foot - kUp * 0.006f, {0.106f, 0.01f, 0.04f}, 0.003f, kGold);
        const auto easel = mesh.At(foot, {kCardLean, 0, 0});
        const Vec3 middle = kUp * (kFloorCardSize.y / 2);
        mesh.Prism(middle, RoundedOutline(kFloorCardSize + 0.004f, 0.012f), 0.006f, kGold);
        mesh.Shape(middle - kForward * 0.0035f, RoundedOutline(kFloorCardSize - 0.008f, 0.008f), Darker(kVelvet, 0.3f));
        mesh.Shape(middle - kForward * 0.004f, StarOutline(0.022f), Lighter(kVelvet));
    }
}

void SculptPedestal(MeshBuilder& mesh) {
    mesh.BlobShadow({0, kShadowHeight, 0}, {0.08f, 0.08f});
    mesh.Cone({}, 0.052f, 0.044f, 0.016f, kWhite, 8);
    mesh.Cylinder({0, 0.016f, 0}, 0.03f, 0.04f, Color::Hex(0xD9CFF5), 8);
    mesh.Cone({0, 0.052f, 0}, 0.034f, 0.052f, 0.014f, kWhite, 8);
    mesh.Cylinder({0, 0.066f, 0}, 0.054f, 0.008f, kGold, 8);
    mesh.FloorShape({0, kPedestalHeight - 0.0005f, 0}, OvalOutline({0.044f, 0.044f}, 8), kPlum);
    mesh.FloorShape({0, kPedestalHeight, 0}, StarOutline(0.034f, 4), kGhostGlow);
}

void BuildStands(ShopFloor& floor, const DisplayPlan& plan) {
    SceneObject& group = AddAt(floor.Object(), "Stands", plan.centre);
    ShowWithRoom(group, plan.room);
    AddShadedModel(group, "Model", [spacing = plan.spacing](MeshBuilder& mesh) { SculptStands(mesh, spacing); });
    // Over the table and the cards on its upper row, and a little around them.
    group.Add<Collider>(Vec3{0, 0.12f, 0}, Vec3{TableWidth(plan.spacing) + 0.03f, 0.24f, 0.22f});
    floor.m_StandTable = group;
    SceneObject& focus = floor.m_View.AddFocusTarget("Stands", group.Position() + kUp * 0.1f, ShopView::kAboveSheet,
                                                     GameCameraMovement::kNarrowestView);
    for (int index = 0; index < kStandCount; ++index) {
        floor.m_Stands.push_back(AddCardPlace(group, "Stand" + std::to_string(index), StandFoot(index, plan.spacing)));
        floor.m_Stands.back().focusTarget = focus;
    }
    floor.m_StandArea = AddAreaOfInterest(floor, plan.room, "Stands", plan.centre, false);
}

void BuildPedestals(ShopFloor& floor, const DisplayPlan& plan) {
    SceneObject& group = AddAt(floor.Object(), "Pedestals", plan.centre);
    ShowWithRoom(group, plan.room);
    List<Vec3> bases;
    for (int index = 0; index < kPedestalCount; ++index) {
        bases.push_back(kRight * (static_cast<float>(index - kPedestalCount / 2) * plan.spacing));
        const std::string name = "Pedestal" + std::to_string(index);
        CardPlace place = AddCardPlace(group, name, bases.back() + kUp * kPedestalHeight);
        place.card->SetLocalPosition(place.card->LocalPosition() + Vec3{0, 0.012f, -0.015f});
        place.focusTarget = floor.m_View.AddFocusTarget(name, place.card->Position(), ShopView::kAboveSheet,
                                                        GameCameraMovement::kNarrowestView);
        floor.m_Pedestals.push_back(place);
    }
    AddShadedModel(group, "Model", [bases](MeshBuilder& mesh) {
        for (const Vec3 base : bases) {
            const auto placed = mesh.At(base);
            SculptPedestal(mesh);
        }
    });
}

} // namespace

void BuildCardPlaces(ShopFloor& floor, const FloorPlan& plan) {
    BuildStands(floor, plan.stands);
    BuildPedestals(floor, plan.pedestals);
}

} // namespace ff::scene
