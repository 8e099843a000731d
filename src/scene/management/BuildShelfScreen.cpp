/*
 * Builds the half-height furniture sheet, where the player steps through the pieces of the shop
 * floor, and the prompts that belong to it. The panels for shelves and play tables are built
 * elsewhere on the same sheet; AddUnlockedGroup and AddUnlockOffer give them their unlocked and
 * locked halves and register these with the screen. Arrows, marker and locked picture each have an
 * Animator that reads the current state as it runs, so nobody has to tell them when the piece
 * changes. The shop floor and the HUD must be on the stage before the build.
 */
#include "management/restock/RestockScreen.h"
#include "management/shelves/ShelfScreen.h"
#include "platform/animation/Animator.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "scene/Builders.h"
#include "scene/floor/FloorPlan.h"
#include "scene/floor/RoomPrompt.h"
#include "scene/floor/ShopFloor.h"
#include "scene/hud/Hud.h"
#include "scene/management/ShelfPanels.h"
#include "scene/management/StockWidgets.h"
#include "scene/models/FurnitureModels.h"
#include "shopfloor/furniture/ShelfSelector.h"
#include "shopfloor/rooms/ShelfUnlockRoom.h"

namespace ff::scene {

using namespace theme;

namespace {

/// The arrows stand on the sheet's shoulders, on either side of the piece in view.
constexpr float kArrowsAbove = -150;
const Place kPreviousArrow = Place::TopLeft(10, kArrowsAbove, 130, 130);
const Place kNextArrow = Place::TopRight(10, kArrowsAbove, 130, 130);
/// The marker over the managed piece bobs a little above its point.
const Place kMarker = Place::Center(0, 56, 84, 84);
constexpr float kMarkerBob = 8;

/// A locked piece: its picture with a lock at its corner, the pitch under it, and the unlock at the foot.
constexpr float kLockedHeight = 620;
const Place kLockedPicture = Place::Top(0, 10, 290, 290);
const Place kLockedLock = Place::Top(100, 190, 100, 100);
const Place kLockedPitch = Place::Fill(90, 320, 90, 176);
const Place kUnlock = Place::Bottom(0, 10, 420, 150);

/// On a short display the sheet rises to the balances, and the arrows stand beside its header instead.
void KeepBesideOnShortDisplay(SceneObject& arrow, float side) {
    constexpr float kBeside = -140;
    Place beside = arrow.GetPlace();
    // Side is -1 for the left arrow and 1 for the right. With a width of 130, -140 + 65 = -75
    // gives x = -75 for the left and 75 for the right, a mirrored pair. Only the position changes;
    // the rest is copied from the upright place.
    beside.position = {-side * (kBeside + beside.size.x / 2), -kMargin - beside.size.y / 2};
    // Both places are captured by value at build time, so the arrow can go back to its first place
    // after it has been moved.
    arrow.Add<Animator>([upright = arrow.GetPlace(), beside](const Animator& animator, float, float) {
        SceneObject& object = animator.Object();
        // The arrow's parent is the sheet's frame, and the frame's parent is what gets measured.
        // Putting another object between them would measure the wrong one; with no such parent the
        // arrow stays upright.
        const SceneObject* sheet = object.Parent() ? object.Parent()->Parent() : nullptr;
        // The 1 is slack, so that rounding in the layout doesn't count as a short display.
        const bool isShort = sheet && sheet->Size().y < Canvas::kReferenceSize.y - 1;
        const Place& place = isShort ? beside : upright;
        // Sets the place only when it differs, not on every run.
        if (object.GetPlace().position != place.position)
            object.SetPlace(place);
    });
}

void AddStepArrows(ShelfScreen& screen, SceneObject& frame) {
    const IconButton previous = AddIconButton(frame, "Previous", kPreviousArrow, "icons/arrow_left");
    previous.button.m_OnClick.Add(screen, &ShelfScreen::OnPressGoNextShelf, false);
    KeepBesideOnShortDisplay(previous.object, -1);
    const IconButton next = AddIconButton(frame, "Next", kNextArrow, "icons/arrow_right");
    next.button.m_OnClick.Add(screen, &ShelfScreen::OnPressGoNextShelf, true);
    KeepBesideOnShortDisplay(next.object, 1);
}

/// Hovers over the managed piece, which has look-alikes all around it.
void AddSelectionMarker(const ShelfScreen& screen, const ShopFloor& floor, SceneObject& group) {
    constexpr float kHeightAboveFloor = 0.17f;
    SceneObject& anchor = group.AddChild("Selection", Place::Size(0, 0));
    // Moves the marker ahead of the children the group already has from AddSheet.
    anchor.SetSiblingIndex(0);
    AddBob(AddIcon(anchor, "Marker", kMarker, "icons/pointer").Object(), kMarkerBob);
    // Holds references to the screen and the floor, so both must live as long as the marker. The
    // point is worked out anew on each run, which keeps the marker on the piece when the selection
    // or the camera moves.
    anchor.Add<Animator>([&screen, &floor](const Animator& animator, float, float) {
        const Vec3 top = floor.m_Shelves[screen.m_CurrentShelfType]->Object().Position() + kUp * kHeightAboveFloor;
        animator.Object().SetPosition({Vec2(Camera::Main()->WorldToScreen(top)), 0});
    });
}

/// The picture of the piece's model, as the floor plan has it.
Sprite PictureOf(EShelfType piece) {
    // The first plan of the type wins, so pieces that share a type share a picture.
    for (const RoomPlan& room : FloorPlan::Get().rooms)
        for (const FurniturePlan& plan : room.furniture)
            if (plan.type == piece)
                return Sprite(plan.picture);
    return Sprite(FurniturePicture(""));
}

void AddOutOfStockPrompt(ShelfScreen& screen, SceneObject& layer) {
    const Panel prompt = AddPrompt(layer, Tr("Out of stock"), kPitchSize, "OutOfStock");
    prompt.close.m_OnClick.Add(screen, &ShelfScreen::OnPressCloseNotEnoughStockScreen, true);
    screen.m_NotEnoughItemImage =
        AddPitch(prompt.body, "icons/crate", kGo, Tr("The warehouse has none left. Order some more!"));
    AddAnswer(prompt.body, "Order", EAnswer::Only, Tr("Restock"), kGo)
        .m_OnClick.Add(screen, &ShelfScreen::OnPressGoRestockScreen);
    screen.m_NotEnoughStockScreen = prompt.group;
    // Hidden last, once all its parts are in place; the screen opens it through
    // m_NotEnoughStockScreen.
    prompt.group.SetActive(false);
}

} // namespace

// Adds a group to m_UnlockShowList and returns it for the caller to fill. What is put under it is
// shown and hidden along with it.
SceneObject& AddUnlockedGroup(ShelfScreen& screen, SceneObject& panel) {
    return *screen.m_UnlockShowList.emplace_back(panel.AddChild("Unlocked", Place::Fill()));
}

PriceButton AddUnlockOffer(ShelfScreen& screen, SceneObject& panel, Text pitch) {
    SceneObject& group =
        *screen.m_LockShowList.emplace_back(panel.AddChild("Locked", Place::Size(kRowWidth, kLockedHeight)));
    Image& picture = AddShowpiece(group, kLockedPicture, "shelves/shelf", kCoin);
    // Captures by reference and runs long after this call returns. That works because picture and
    // screen are themselves references to lasting objects; a local or the pitch parameter used in
    // here would dangle.
    group.Add<Animator>(
        [&](const Animator&, float, float) { picture.m_Sprite = PictureOf(screen.m_CurrentShelfType); });
    AddIcon(group, "Lock", kLockedLock, "icons/lock").m_Color = kCoin;
    AddLabel(group, "Pitch", kLockedPitch, std::move(pitch), kParagraph.Sized(38));
    const PriceButton unlock = AddPriceButton(group, "Unlock", kUnlock, Tr("Unlock"));
    // Each call adds one entry here and one to m_LockShowList, so the two lists stay the same
    // length. The caller still has to bind the returned button.
    screen.m_CannotUnlockList.push_back(unlock.muted);
    return unlock;
}

void BuildShelfScreen(Stage& stage) {
    auto& screen = stage.AddScreen<ShelfScreen>(ELayer::Sheets, "Furniture");
    const Panel sheet = AddSheet(screen, "", ESheetHeight::Half);
    // The sheet is built without a title because the screen writes the name of the current piece
    // into this label.
    screen.m_NameText = sheet.title;
    AddStepArrows(screen, sheet.frame);
    BuildShelfPanel(screen, sheet);
    BuildPlayTablePanel(screen, sheet);
    AddOutOfStockPrompt(screen, stage.Layer(ELayer::Prompts));

    const RoomPrompt newRoom = AddRoomPrompt(stage.Layer(ELayer::Prompts));
    newRoom.confirm.m_OnClick.Add(screen, &ShelfScreen::OnPressConfirmUnlockNewRoom);
    screen.m_UnlockedRoomScreen = newRoom.group;

    const auto& floor = Stage::Get<ShopFloor>();
    AddSelectionMarker(screen, floor, sheet.group);
    screen.m_ShelfSelectorGrp = floor.m_FurnitureGroup;
    // The locks stand on the floor and were made without this screen, so each is handed a way back
    // to it here.
    for (ShelfUnlockRoom* lock : floor.m_Locks)
        lock->m_ShelfScreen = screen;
    screen.m_TopCanvasFadeAnim = Stage::Get<Hud>().m_EdgeFade;
    stage.Link(screen.m_RestockScreen);
}

} // namespace ff::scene
