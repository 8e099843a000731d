/*
 * Puts a pulsing ring on the floor around the shelf that the camera is focused on. Before each
 * drawing it compares the camera's focus target with those of the floor's shelves, then hides the
 * ring or fits it to the match. Nothing is told to it when the selection changes.
 */
#include "scene/floor/SelectionRing.h"

#include <cmath>

#include "platform/Time.h"
#include "platform/render/Collider.h"
#include "platform/render/Renderers.h"
#include "scene/floor/FloorParts.h"
#include "scene/kit/Theme.h"
#include "shell/camera/GameCameraMovement.h"
#include "shopfloor/furniture/ShelfSelector.h"

namespace ff::scene {
namespace {

// Added to the whole size, so half of it shows on each side.
constexpr float kMargin = 0.07f;
constexpr float kPulseDepth = 0.04f;
/// Radians a second.
constexpr double kPulseRate = 5;

void SculptRing(MeshBuilder& mesh) {
    // Sculpted one unit wide and deep, so the scale set later is the ring's real size. The gem
    // shape lies 0.0002 above the white one and leaves only its rim visible.
    mesh.FloorShape({0, kShadowHeight - 0.0003f, 0}, RoundedOutline({1, 1}, 0.25f), theme::kWhite);
    mesh.FloorShape({0, kShadowHeight - 0.0001f, 0}, RoundedOutline({0.93f, 0.9f}, 0.22f), theme::kGem);
}

} // namespace

void SelectionRing::Build(ShopFloor& floor) {
    auto& ring = floor.Object().Add<SelectionRing>();
    ring.m_Floor = floor;
    ring.m_Ring = AddModel(floor.Object(), "SelectionRing", SculptRing);
    ring.m_Ring->m_Material = Material::Make({}, EShader::Unlit);
    ring.m_Ring->Object().SetActive(false);
}

void SelectionRing::OnBeforeDraw() {
    const SceneObject* focus = m_Floor->m_View.m_Movement->m_FocusTarget;
    const auto selected = std::ranges::find_if(
        m_Floor->m_Shelves, [focus](const ShelfSelector* shelf) { return shelf->m_FocusTarget == focus; });
    SceneObject& ring = m_Ring->Object();
    ring.SetActive(selected != m_Floor->m_Shelves.end());
    if (!ring.IsActive())
        return;
    const SceneObject& piece = (*selected)->Object();
    const float pulse = 1 + kPulseDepth * static_cast<float>(std::sin(Time::Now() * kPulseRate));
    // A piece 0.4 wide gives 0.47, which swings between about 0.451 and 0.489. Each shelf's object
    // must have a Collider, as it is used here without a test.
    const Vec3 size = (piece.Get<Collider>()->m_Size + kMargin) * pulse;
    ring.SetPosition(piece.Position());
    ring.SetLocalScale({size.x, 1, size.z});
}

} // namespace ff::scene
