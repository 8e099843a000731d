/*
 * Builds the restock sheet: the manager's strip on top, a pool of order rows in the middle and the
 * warehouse's stock at the bottom. An order row keeps its possible states as separate groups
 * stacked in one place, and RestockItemUI holds a field for each so that it can switch between
 * them. The warehouse cells are made once for each item type and listed on the screen. The HUD and
 * the stock table are read during the build, so both have to be ready before it.
 */
#include "core/enums/EnumNames.h"
#include "core/tables/StockItemData_Datatome.h"
#include "core/tables/Tables.h"
#include "management/inventory/StockItemUI.h"
#include "management/restock/RestockItemUI.h"
#include "management/restock/RestockScreen.h"
#include "management/shelves/ShelfScreen.h"
#include "scene/Builders.h"
#include "scene/hud/Hud.h"
#include "scene/kit/ListScreen.h"
#include "scene/management/StockWidgets.h"
#include "shell/screens/HoldToRepeat.h"

namespace ff::scene {

using namespace theme;

namespace {

/// An order row: the item in a well, its name and count over the time it takes with a clock at its left, and the
/// buttons or, while the manager is edited, the switch at the right.
constexpr float kOrderHeight = 184;
const Place kOrderItem = Place::Left(18, 0, 148, 148);
constexpr float kOrderTextLeft = 188;
// The name ends at 188 + 330 = 518, just before the count at 520. The count ends at 520 + 156 =
// 676, and so does the time bar at 208 + 468, so the two share a right edge.
const Place kOrderName = Place::TopLeft(kOrderTextLeft, 24, 330, 58);
const Place kOrderCount = Place::TopLeft(520, 24, 156, 58);
const Place kOrderTime = Place::BottomLeft(kOrderTextLeft + 20, 30, 468, 52);
// Starts at 184 and ends at 252, so it overlaps the first 44 of the bar, which starts at 208.
const Place kOrderClock = Place::BottomLeft(kOrderTextLeft - 4, 22, 68, 68);
const Place kOrderControls = Place::Right(20, 0, 280, 144);
constexpr float kAutoCaptionHeight = 42;
const Place kAutoToggle = Place::Bottom(0, -4, 170, kTouch);
/// While an order is on its way, a crate bobs over the words.
const Place kOnTheWayCrate = Place::Center(0, 22, 70, 70);
constexpr float kCrateBob = 4;
const Place kOnTheWayText = Place::BottomBand(10, 42, 12);
constexpr float kCollectPointer = -24;

/// The manager's strip: the portrait at its left, a title over the hint, and the controls at its right.
constexpr float kManagerHeight = 130;
const Place kManagerPortrait = Place::BottomLeft(10, 3, 124, 124);
constexpr float kManagerTextLeft = 144;
// The 150 is the text's left edge of 144 and a gap of 6 before the controls. It is written out, so
// it has to be changed by hand along with kManagerTextLeft.
constexpr float kManagerTextWidth = kRowWidth - kManagerControlsWidth - 150;
const Place kManagerTitle = Place::Left(kManagerTextLeft, 24, kManagerTextWidth, 48);
const Place kManagerHint = Place::Left(kManagerTextLeft, -24, kManagerTextWidth, 44);

/// The warehouse under the list: a rule over its heading and the button that fills the shelves, and a row of cells, one
/// for each item, with the item's prices peeking over the cell that is held.
constexpr float kWarehouseHeight = 274;
const Place kWarehouseRule = Place::TopBand(-12, 5, -12);
const Place kWarehouseCrate = Place::TopLeft(4, 14, 88, 88);
constexpr float kWarehouseTextLeft = 108;
const Place kWarehouseTitle = Place::TopLeft(kWarehouseTextLeft, 8, 520, 54);
const Place kWarehouseHint = Place::TopLeft(kWarehouseTextLeft, 60, 520, 42);
const Place kFillShelves = Place::TopRight(0, 4, 350, kTouch);
// The cells take the lowest 146 of the strip's 274, so they start 128 from its top, clear of the
// hint and the crate, which both end at 102.
constexpr Vec2 kStockCell{118, 146};
constexpr Vec2 kPeek{400, 140};
// Leaves 10 between a cell's top at 146 and the prices. With their height of 140 the prices reach
// 296, which is 22 above the strip's own top.
constexpr float kPeekBottom = 156;
const Place kStockIcon = Place::Top(0, 8, 92, 92);
const Place kStockAmount = Place::BottomBand(4, 42, 4);
constexpr float kStockLock = 60;

// Order, on the way and collect all fill the same place, so just one of the three groups should be
// active at a time. None is switched off here; the row gets them all as they are built.
void AddOrderButtons(RestockItemUI& row, SceneObject& buttons) {
    const PriceButton order = AddPriceButton(buttons, "Order", Place::Fill(), Tr("Order"));
    row.m_CostGrp = order.object;
    row.m_CostText = order.price.label;
    row.m_CannotPayGrp = order.muted;
    row.m_Hold = AddHold(order);
    row.m_Hold->m_SpeedsUp = false;
    // The order goes through the hold's m_OnFire and not through the button's m_OnClick, as
    // collect does. Binding both could place two orders for one press.
    row.m_Hold->m_OnFire.Add(row, &RestockItemUI::OnPressButton);

    SceneObject& onTheWay = AddPanel(buttons, "OnTheWay", Place::Fill(), kGo.Mixed(kWhite, 0.78f)).Object();
    AddBob(AddIcon(onTheWay, "Crate", kOnTheWayCrate, "icons/crate").Object(), kCrateBob);
    AddLabel(onTheWay, "Label", kOnTheWayText, Tr("On the way"), kBody.Sized(32));
    row.m_ProcessingGrp = onTheWay;

    const TextButton collect = AddButton(buttons, "Collect", Place::Fill(), Tr("Collect"), kStorePoint);
    AddBadge(collect.object);
    collect.button.m_OnClick.Add(row, &RestockItemUI::OnPressCollectButton);
    row.m_CollectGrp = collect.object;
    row.m_ArrowIndicator = AddPointer(buttons, kCollectPointer);
}

void AddOrderRow(SceneObject& pool, int index) {
    SceneObject& card = AddRow(pool, "Order" + std::to_string(index), kOrderHeight);
    auto& row = card.Add<RestockItemUI>();
    row.m_ItemImage = AddIconWell(card, kOrderItem);
    row.m_NameText = AddLabel(card, "Name", kOrderName, "", kHeading.Sized(42).Left());
    row.m_ItemCountText = AddLabel(card, "Count", kOrderCount, "", kHeading.In(kGain).Right());
    const Bar time = AddBar(card, "Time", kOrderTime, kGo);
    AddIcon(card, "Clock", kOrderClock, "icons/clock");
    row.m_FillImage = time.fill;
    row.m_TimeLeft = time.label;

    SceneObject& buttons = card.AddChild("Buttons", kOrderControls);
    AddOrderButtons(row, buttons);
    // Controls that give way while the manager is edited. They share kOrderControls with the
    // settings below, so the two lists must be switched in opposite directions or the buttons and
    // the toggle would overlap.
    row.m_AutoManagerEditModeHideItemList = {buttons};

    SceneObject& settings = card.AddChild("Settings", kOrderControls);
    AddLabel(settings, "Label", Place::TopBand(0, kAutoCaptionHeight), Tr("Auto order"), kCaption);
    const Toggle toggle = AddToggle(settings, "Auto", kAutoToggle);
    toggle.button.m_OnClick.Add(row, &RestockItemUI::OnPressAutoManagerToggleButton);
    row.m_AutoManagerEditTickImage = toggle.on;
    row.m_AutoManagerEditModeShowItemList = {settings};
}

void AddManager(RestockScreen& screen, SceneObject& top) {
    SceneObject& strip = AddWell(top, "Manager", Place::Fill()).Object();
    AddIcon(strip, "Portrait", kManagerPortrait, "portraits/guide");
    AddLabel(strip, "Title", kManagerTitle, Tr("Store manager"), kBody.Left());
    screen.m_ManagerHintText = AddLabel(strip, "Hint", kManagerHint, "", kCaption.Left());
    AddManagerControls(screen, strip);
}

void AddWarehouse(RestockScreen& screen, SceneObject& bottom) {
    // Spreads the cells from edge to edge: the last one starts at kRowWidth - 118 and so ends
    // exactly at kRowWidth. This needs at least two item types, since it divides by the count less
    // one. More types bring the cells closer together, and they overlap once the pitch falls below
    // 118.
    constexpr float kPitch = (kRowWidth - kStockCell.x) / (kItemTypeCount - 1);
    AddBox(bottom, "Rule", kWarehouseRule, kWellEdge, kRound);
    AddIcon(bottom, "Crate", kWarehouseCrate, "icons/crate");
    AddLabel(bottom, "Title", kWarehouseTitle, Tr("Warehouse"), kHeading.Left());
    AddLabel(bottom, "Hint", kWarehouseHint, Tr("Hold an item to see its prices"), kCaption.Sized(30).Left());
    AddButton(bottom, "FillShelves", kFillShelves, Tr("Fill shelves"), kGo)
        .button.m_OnClick.Add(screen, &RestockScreen::OnPressPlaceItem);

    for (int index = 0; index < kItemTypeCount; ++index) {
        const auto item = static_cast<EItemType>(index);
        const float left = kPitch * static_cast<float>(index);
        SceneObject& cell =
            AddWell(bottom, std::string(EnumName(item)), Place::BottomLeft(left, 0, kStockCell.x, kStockCell.y))
                .Object();
        // Centres the prices over the cell, then keeps them inside the row. For the first cell, 0
        // + (118 - 400) / 2 = -141 is raised to 0; the last one is pulled back to kRowWidth - 400.
        const float peekLeft = Clamp(left + (kStockCell.x - kPeek.x) / 2, 0.0f, kRowWidth - kPeek.x);
        // The prices are placed in the strip, not in the cell, since peekLeft is measured from the
        // strip's left edge.
        StockItemUI& row = AddStockItem(cell, item, bottom, Place::BottomLeft(peekLeft, kPeekBottom, kPeek.x, kPeek.y));
        row.m_Image = AddIcon(cell, "Icon", kStockIcon, "icons/crate");
        row.m_AmountText = AddLabel(cell, "Amount", kStockAmount, "", kBody.Sized(30));
        Image& lock = AddIcon(cell, "Lock", Place::Size(kStockLock, kStockLock), "icons/lock");
        // Mostly see-through, so the item's picture still shows under the lock.
        lock.m_Color = kWhite.WithAlpha(0.35f);
        row.m_LockedIcon = lock.Object();
        screen.m_StockItemUIList.push_back(row);
    }
}

} // namespace

void BuildRestockScreen(Stage& stage) {
    auto& screen = stage.AddScreen<RestockScreen>(ELayer::Sheets, "Restock");
    const ListScreen list = AddListScreen(screen, Tr("Restock"),
                                          {.topHeight = kManagerHeight,
                                           .bottomHeight = kWarehouseHeight,
                                           .emptyText = Tr("Nothing to order yet. Unlock a supply in Upgrades."),
                                           .emptyPicture = "icons/restock"});
    Stage::Get<Hud>().m_Restock.Opens(screen);
    // The shelf screen asks for a link to this one in the same way. One of the two has to be built
    // before the other, so the field can't simply be filled from a screen that is already there.
    stage.Link(screen.m_ShelfScreen);

    AddManager(screen, list.top);
    // One pooled row for each entry in the table, so there are enough even if every item can be
    // ordered at once.
    for (int index = 0; index < Tables::Stock().m_RestockItemDataList.Count(); ++index)
        AddOrderRow(list.pool, index);
    AddWarehouse(screen, list.bottom);
}

} // namespace ff::scene
