#include "core/enums/EnumNames.h"
#include "platform/animation/Animation.h"
#include "platform/animation/Easing.h"
#include "platform/render/Collider.h"
#include "platform/render/Renderers.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "scene/floor/FloorParts.h"
#include "scene/kit/Widgets.h"
#include "scene/models/Ornaments.h"
#include "shell/camera/GameCameraMovement.h"
#include "shopfloor/furniture/ShelfSelector.h"
#include "shopfloor/furniture/StorePointPopupUI.h"
#include "shopfloor/waypoints/Waypoint.h"

namespace ff::scene {
namespace {

constexpr float kWideFurniture = 0.35f;
/// The camera stays where a focus leaves it, so it leans towards the middle of the room and keeps all of it in view.
constexpr float kFocusPullToMiddle = 0.6f;
/// Reaches the lane in front of the table.
constexpr float kChairDiameter = 0.22f;
/// Reaches the table's chairs and no lane: only players stop there.
constexpr float kTableAreaDiameter = 0.02f;
constexpr Color kDustSheet = Color::Hex(0xDCD6EC);
/// The signs over the furniture, in interface units: a locked piece's badge, the tag with how full a shelf is, and the
/// store points a game pays.
constexpr float kLockBadgeInset = 10;
constexpr Vec2 kFillTag{86, 34};
constexpr Vec2 kFillText{84, 44};
constexpr Vec2 kPayPopup{200, 64};

void AddBody(ShelfSelector& shelf, const FurniturePlan& plan, Vec3 size) {
    shelf.m_UnlockedMeshGrp = shelf.Object().AddChild("Unlocked");
    AddModel(*shelf.m_UnlockedMeshGrp, "Model", [plan](MeshBuilder& mesh) { mesh = plan.make(plan.color).mesh; });
    AddShadedModel(shelf.Object(), "Ground", [size](MeshBuilder& mesh) {
        mesh.BlobShadow({0, kShadowHeight, 0}, {size.x * 0.72f, size.z * 0.85f});
    });
}

/// Until it is bought, a piece is a pale shape of itself, with its delivery still boxed.
void AddLockedLook(ShelfSelector& shelf, const FurniturePlan& plan, Vec3 size, const ShopView& view) {
    shelf.m_LockedMeshGrp = shelf.Object().AddChild("Locked");
    AddModel(*shelf.m_LockedMeshGrp, "Model", [plan, size](MeshBuilder& mesh) {
        mesh = plan.make(plan.color).mesh;
        mesh.Wash(kDustSheet, 0.6f);
        AddCarton(mesh, {0.035f - size.x / 2, 0, -0.058f}, {0.062f, 0.052f, 0.05f}, 8);
    });
    shelf.m_LockedBoxDarkMat = Material::Make(kClosedRoomTint);

    SceneObject& badge = view.AddSign(shelf.Object(), "Lock", {0, size.y * 0.5f, 0}, {62, 62}, 0.2f);
    Image& disc = AddPanel(badge, "Disc", Place::Fill(), theme::kHeader, theme::kRound);
    disc.m_OutlineColor = theme::kWhite;
    AddIcon(badge, "Icon", Place::Fill(kLockBadgeInset), "icons/lock").m_Color = theme::kCoin;
    shelf.m_LockedIcon = badge;

    shelf.m_UnlockedMeshGrp->SetActive(false);
}

void AddGoods(ShelfSelector& shelf, const FurnitureModel& model, const ShopView& view) {
    shelf.m_ItemPlacementGrp = shelf.m_UnlockedMeshGrp->AddChild("Goods");
    for (const DisplaySlot& slot : model.slots) {
        const int index = shelf.m_ItemPlacementGrp->Children().Count();
        SceneObject& item = AddAt(*shelf.m_ItemPlacementGrp, "Slot" + std::to_string(index), slot.position);
        item.SetLocalRotation(Euler(slot.lean, 0, 0));
        item.SetLocalScale(slot.scale);
        item.Add<MeshRenderer>();
    }

    // A tag at the foot of the piece, legible through any crowd.
    // Visitors wait in front of the first counter, so its tag moves aside.
    const float aside = shelf.m_ShelfType == EShelfType::CounterFront ? -model.size.x / 2 - 0.04f : 0;
    SceneObject& tag = view.AddSign(shelf.Object(), "Fill", {aside, 0, -model.size.z / 2 - 0.02f}, kFillTag, 0.45f);
    AddBox(tag, "Pill", Place::Fill(), theme::kInk.WithAlpha(0.88f), theme::kRound);
    tag.SetActive(false);
    shelf.m_CapacityPercentText = tag;
    shelf.m_CapacityText = AddLabel(tag, "Percent", Place::Size(kFillText.x, kFillText.y), {}, theme::kBody.Sized(30));
    shelf.m_ColorLevel = {Color::Hex(0x7DF09A), Color::Hex(0xFFE96B), Color::Hex(0xFFB054), Color::Hex(0xFF8585)};
}

Waypoint& AddChair(const ShopFloor& floor, const ShelfSelector& table, const char* name, float side) {
    const Vec3 position = table.Object().LocalPosition() + kRight * (side * kStoolOffset);
    Waypoint& chair =
        AddWaypoint(RoomWaypoints(floor, table.m_RoomIndex), table.Object().Name() + name, position, kChairDiameter);
    chair.m_IsChairWaypoint = true;
    chair.Object().SetLocalRotation(LookRotation(kRight * -side));
    return chair;
}

void AddGameClock(ShelfSelector& table, const ShopView& view) {
    SceneObject& clock = view.AddSign(table.Object(), "GameClock", {0, 0.19f, 0}, {52, 52}, 0.2f);
    AddPanel(clock, "Face", Place::Fill(), theme::kSheet, theme::kRound);
    Image& progress = AddBox(clock, "Progress", Place::Fill(theme::kOutline), theme::kStorePoint, theme::kRound);
    progress.m_Fill = EFill::Clockwise;
    table.m_PlayingCircleUIGrp = clock;
    table.m_PlayingCircleUI = progress;
}

void AddPayPopup(ShelfSelector& table, const ShopView& view) {
    constexpr float kLength = 2;
    SceneObject& sign = view.AddSign(table.Object(), "Pay", {0, 0.18f, 0}, kPayPopup, 0.4f);
    const Amount amount =
        AddAmount(sign, "Popup", Place::Size(kPayPopup.x, kPayPopup.y), "icons/store_point", theme::kLight);
    SceneObject& popup = amount.object;
    popup.Add<CanvasGroup>();

    auto& ui = table.Object().Add<StorePointPopupUI>();
    ui.m_StorePointAmount = amount.label;
    ui.m_Anim = popup.Add<Animation>().AddClip(
        {"Rise", kLength, [](SceneObject& object, float time) {
             object.SetAnchoredPosition({0, Keyed(time, {{0, 0}, {kLength, 90, EEase::OutCubic}})});
             object.SetLocalScale(Keyed(time, {{0, 0.4f}, {0.3f, 1, EEase::OutBack}}));
             object.Get<CanvasGroup>()->m_Alpha = Keyed(time, {{1.5f, 1}, {kLength, 0}});
         }});
    table.m_StorePointPopupUI = ui;
}

void MakePlayTable(const ShopFloor& floor, ShelfSelector& table, Waypoint& area) {
    table.m_IsPlayTable = true;
    table.m_PlayTableIndex = static_cast<int>(table.m_ShelfType) - static_cast<int>(EShelfType::Room4TableA);
    table.m_FrontChairWaypoint = AddChair(floor, table, "Front", -1);
    table.m_BackChairWaypoint = AddChair(floor, table, "Back", 1);
    area.Object().SetLocalPosition(table.Object().LocalPosition());
    area.m_AreaAdjustSize = kTableAreaDiameter;
    AddGameClock(table, floor.m_View);
    AddPayPopup(table, floor.m_View);
}

ShelfSelector& AddFurniture(const ShopFloor& floor, const FurniturePlan& plan, int room) {
    const std::string name(EnumName(plan.type));
    const FurnitureModel model = plan.make(plan.color);
    SceneObject& object = AddAt(*floor.m_FurnitureGroup, name, plan.position);
    auto& shelf = object.Add<ShelfSelector>();
    shelf.m_ShelfType = plan.type;
    shelf.m_RoomIndex = room;

    const Vec3 middle = kUp * (model.size.y / 2);
    object.Add<Collider>(middle, model.size + 0.03f);
    object.Add<Button>().m_OnClick.Add(shelf, &ShelfSelector::OnPressShelf);
    const Vec3 subject = TransformPoint(object.ToWorld(), middle - kRight * (plan.position.x * kFocusPullToMiddle));
    shelf.m_FocusTarget =
        floor.m_View.AddFocusTarget(name, subject, ShopView::kAboveSheet, GameCameraMovement::kUsualView);

    AddBody(shelf, plan, model.size);
    AddLockedLook(shelf, plan, model.size, floor.m_View);
    shelf.m_UnlockVFX = AddUnlockEffect(object, model.size.x, shelf.m_UnlockedMeshGrp);
    shelf.m_UpgradeVFX = AddUpgradeEffect(object, *shelf.m_UnlockedMeshGrp);

    Waypoint& area = AddAreaOfInterest(floor, room, name, plan.position, model.size.x > kWideFurniture);
    shelf.m_AreaOfInterestLinkList = {area.Object()};
    if (plan.IsPlayTable())
        MakePlayTable(floor, shelf, area);
    else
        AddGoods(shelf, model, floor.m_View);
    return shelf;
}

} // namespace

// The shelf sheet steps through this group's children and, to get round closed rooms, relies on their being in room
// order.
void BuildFurniture(ShopFloor& floor, const FloorPlan& plan) {
    floor.m_FurnitureGroup = floor.Object().AddChild("Furniture");
    floor.m_Shelves.resize(kShelfTypeCount);
    for (int room = 0; room < plan.rooms.Count(); ++room)
        for (const FurniturePlan& piece : plan.rooms[room].furniture)
            floor.m_Shelves[piece.type] = AddFurniture(floor, piece, room);
}

} // namespace ff::scene
