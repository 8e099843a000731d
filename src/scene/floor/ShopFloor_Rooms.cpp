#include "platform/animation/Animation.h"
#include "platform/animation/Easing.h"
#include "platform/render/Collider.h"
#include "platform/render/Renderers.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "scene/floor/FloorParts.h"
#include "scene/floor/RoomShell.h"
#include "scene/kit/Widgets.h"
#include "scene/models/Ornaments.h"
#include "scene/models/Paint.h"
#include "shell/camera/GameCameraMovement.h"
#include "shopfloor/furniture/ShelfSelector.h"
#include "shopfloor/rooms/ShelfRoomObject.h"
#include "shopfloor/rooms/ShelfUnlockRoom.h"

namespace ff::scene {
namespace {

/// Crates are lit a little more than their room, to stand out in it.
constexpr Color kCrateTint = Color::Hex(0xB4ACCC);
/// A closed room's card: the task over how many shelves are open.
const Place kLockTask = Place::TopBand(14, 44, 20);
const Place kLockCount = Place::BottomBand(10, 60, 20);

List<Handle<ShelfSelector>> FurnitureOf(const ShopFloor& floor, const RoomPlan& room) {
    List<Handle<ShelfSelector>> shelves;
    for (const FurniturePlan& piece : room.furniture)
        shelves.push_back(floor.m_Shelves[piece.type]);
    return shelves;
}

void AddNameSign(ShopFloor& floor, Vec3 position) {
    static constexpr Vec2 kBoard{0.7f, 0.125f};
    SceneObject& sign = AddAt(floor.Object(), "NameSign", position + Vec3{0, 0.105f, 0.012f});
    sign.SetLocalRotation(Euler(30, 0, 0));
    AddModel(sign, "Board", [](MeshBuilder& mesh) {
        mesh.Prism({}, RoundedOutline(kBoard, 0.04f), 0.02f, paint::kGold);
        mesh.Shape({0, 0, -0.011f}, RoundedOutline(kBoard - 0.022f, 0.03f), paint::kPlum);
        for (const float side : {-1.f, 1.f})
            mesh.Prism({side * (kBoard.x / 2 - 0.012f), 0.045f, -0.014f}, StarOutline(0.036f), 0.012f, paint::kPink);
    });

    const float unit = floor.m_View.PaintedUnitSize();
    SceneObject& face = sign.AddChild("Face", Place::Size((kBoard.x - 0.1f) / unit, kBoard.y / unit));
    face.SetLocalPosition({0, 0, -0.014f});
    face.SetLocalScale(unit);
    face.Add<Canvas>(ECanvasSpace::World);
    floor.m_NameSign = AddLabel(face, "Name", Place::Fill(), "Foil & Fame", theme::kTitle);
    floor.m_NameSign->m_SmallestScale = 0.4f;
}

/// A padlock over a card that says what opens the room. A tap only rattles it.
void AddLockSign(ShelfUnlockRoom& lock, Vec3 position, const ShopView& view) {
    SceneObject& sign = AddAt(lock.Object(), "Sign", position);
    lock.m_ScreenGrp = sign;

    SceneObject& padlock = AddModel(sign, "Padlock", [](MeshBuilder& mesh) { AddPadlock(mesh, {}, 0.13f); }).Object();
    padlock.SetLocalPosition({0.022f, 0.165f, 0.07f});
    auto& rattle = padlock.Add<Animation>().AddClip(
        {"Rattle", 0.4f, [](SceneObject& object, float time) {
             object.SetLocalRotation(
                 Euler(25, 15, Keyed(time, {{0, 0}, {0.08f, 14}, {0.18f, -11}, {0.3f, 6}, {0.4f, 0}})));
         }});
    rattle.m_PlaysWhenShown = true;
    sign.Add<Collider>(Vec3{0, 0.12f, 0}, Vec3{0.5f, 0.24f, 0.2f});
    sign.Add<Button>().m_OnClick.Add(rattle, &Animation::Restart);

    SceneObject& card = view.AddSign(sign, "Card", {0, 0.08f, 0}, {420, 124}, 0.15f);
    AddPanel(card, "Panel", Place::Fill(), theme::kSheet);
    AddLabel(card, "Task", kLockTask, Tr("Unlock all shelves"), theme::kBody.Sized(32));
    lock.m_UnlockedShelfCountText = AddLabel(card, "Count", kLockCount, {}, theme::kHeading.In(theme::kHeader));
}

void AddLock(ShopFloor& floor, const FloorPlan& plan, int index, SceneObject& room) {
    const RoomPlan& layout = plan.rooms[index];
    auto& lock = AddAt(room, "Lock", kForward * layout.origin).Add<ShelfUnlockRoom>();
    lock.m_RoomIndex = index;
    lock.m_ShelfUnlockRequiredList = FurnitureOf(floor, plan.rooms[index - 1]);
    lock.m_RoomShelfList = FurnitureOf(floor, layout);
    lock.m_UnlockWaypointGrp = RoomWaypoints(floor, index);
    AddLockSign(lock, plan.lockSign, floor.m_View);

    SceneObject& middle = AddAt(lock.Object(), "Middle", kForward * ((layout.front + layout.back) / 2 - layout.origin));
    lock.m_UnlockVFX = AddUnlockEffect(middle, plan.width, nullptr);
    lock.m_FocusTarget = floor.m_View.AddFocusTarget(room.Name(), middle.Position(), ShopView::kScreenMiddle,
                                                     GameCameraMovement::kWidestView);
    floor.m_Locks.push_back(lock);
}

void AddClosedLook(const FloorPlan& plan, int index, MeshRenderer& shell) {
    auto& light = shell.Object().Add<ShelfRoomObject>();
    light.m_RoomIndex = index;
    light.m_Mesh = shell;
    light.m_LockedMat = Material::Make(kClosedRoomTint);

    MeshRenderer& crates = AddShadedModel(*shell.Object().Parent(), "Crates",
                                          [props = plan.closedRoomProps](MeshBuilder& mesh) { AddProps(mesh, props); });
    crates.m_Material = Material::Make(kCrateTint);
    crates.Object().SetLocalPosition(kForward * plan.rooms[index].origin);
    auto& clearing = crates.Object().Add<ShelfRoomObject>();
    clearing.m_RoomIndex = index;
    clearing.m_HideWhenUnlcoked = true;
}

} // namespace

void BuildRooms(ShopFloor& floor, const FloorPlan& plan) {
    for (int index = 0; index < plan.rooms.Count(); ++index) {
        SceneObject& room = floor.Object().AddChild("Room" + std::to_string(index));
        MeshRenderer& shell = AddShadedModel(room, "Shell", [plan, index](MeshBuilder& mesh) {
            AddRoomShell(mesh, plan, index);
            AddProps(mesh, plan.rooms[index].props);
        });
        if (index > 0) {
            AddClosedLook(plan, index, shell);
            AddLock(floor, plan, index, room);
        }
    }
    AddNameSign(floor, plan.nameSign);
}

} // namespace ff::scene
