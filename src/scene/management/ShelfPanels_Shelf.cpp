/*
 * Builds the shelf's face of the shelf screen: capacity and upgrade above, one row per item type
 * in the middle, and the add and remove tabs with the manager's controls below. The rows are bound
 * to their items here and stay so, which is why their count is that of the item types. A row holds
 * two sets of controls in one place, one for moving stock and one for the refill settings. As on
 * the play table's face, the normal content sits in a group apart from the unlock offer.
 */
#include "core/enums/EnumNames.h"
#include "management/shelves/ShelfItemUI.h"
#include "management/shelves/ShelfScreen.h"
#include "scene/kit/ListScreen.h"
#include "scene/management/ShelfPanels.h"
#include "scene/management/StockWidgets.h"
#include "shell/screens/HoldToRepeat.h"

namespace ff::scene {

using namespace theme;

namespace {

constexpr Color kStepColor = kHeader.Lighter(0.3f);
/// The arrows and the plus and minus around what they change.
constexpr Vec2 kStep{84, 92};

/// An item's row: the item in a well, its name over where it stands and how many, and at the right the buttons that
/// move it or, while the manager is edited, its refill settings.
constexpr float kItemHeight = 136;
const Place kItemPicture = Place::Left(12, 0, 112, 112);
constexpr float kItemTextLeft = 140;
// For a place at the left or right edge, y counts up from the middle: the name stands 26 above the
// row's centre line and the place 26 below it.
const Place kItemName = Place::Left(kItemTextLeft, 26, 340, 50);
const Place kItemPlace = Place::Left(kItemTextLeft, -26, 170, 44);
// The place label ends at 140 + 170 = 310, so the amount begins just past it at 312.
const Place kItemAmount = Place::Left(312, -25, 156, 48);
const Place kItemControls = Place::Right(20, 0, 470, kTouch);
/// The buttons: a step down and up at the ends, and adding or taking in the middle.
constexpr float kMoveWidth = 270;
constexpr float kMovePointer = -24;
/// The refill settings: the share to fill to between its minus and plus, and the switch at the right.
const Place kLess = Place::Left(-24, 0, kStep.x, kStep.y);
const Place kFillCaption = Place::Left(64, 26, 138, 40);
const Place kFillPercent = Place::Left(64, -18, 138, 52);
// The minus covers -24 to 60, the caption and percent 64 to 202, and the plus 206 to 290. The
// switch starts at 470 + 4 - 170 = 304, so widening one of these means moving its neighbours.
const Place kMore = Place::Left(206, 0, kStep.x, kStep.y);
const Place kAutoToggle = Place::Right(-4, 0, 170, kTouch);

/// Above the list: the level in a tile, the shelves' fill over the capacity and what the upgrade adds, and the upgrade.
constexpr float kCapacityHeight = 140;
const Place kLevelTile = Place::Left(0, 0, 130, 136);
const Place kLevelCaption = Place::TopBand(10, 42, 10);
const Place kLevelNumber = Place::BottomBand(12, 72, 10);
const Place kFillBar = Place::TopLeft(148, 4, 534, 66);
const Place kCapacityCaption = Place::BottomLeft(158, 2, 180, 54);
// Ends at 346 + 336 = 682, in line with the bar above it, which ends at 148 + 534.
const Place kCapacityChange = Place::BottomLeft(346, 2, 336, 54);
const Place kUpgrade = Place::Right(0, 0, 300, 140);

/// Below the list: the tabs for adding and removing, and the manager's well beside them.
constexpr float kModesWidth = 450;
// Starts 20 past the tabs, which are 450 wide.
const Place kManagerWell = Place::Fill(470, -2, 0, -2);
// The right inset is the width that the manager's controls take, so a long title can't run under
// them.
const Place kManagerTitle = Place::Fill(16, 8, kManagerControlsWidth, 8);

Button& AddStepButton(SceneObject& parent, std::string name, const Place& place, std::string_view icon) {
    return AddIconButton(parent, std::move(name), place, icon, kStepColor).button;
}

// Wires the buttons that move stock. The steps change how many move at once, and the middle button
// carries out the move.
void AddMoveButtons(ShelfItemUI& row, SceneObject& buttons) {
    AddStepButton(buttons, "SmallerStep", Place::Left(0, 0, kStep.x, kStep.y), "icons/arrow_down")
        .m_OnClick.Add(row, &ShelfItemUI::OnPressMinusCountLevel);
    AddStepButton(buttons, "LargerStep", Place::Right(0, 0, kStep.x, kStep.y), "icons/arrow_up")
        .m_OnClick.Add(row, &ShelfItemUI::OnPressAddCountLevel);

    // Add and take share this centred place, so the row has to show one at a time. Across the 470
    // of the controls, 84 + 270 + 84 = 438 is used, which leaves 16 on either side of the middle
    // button.
    const Place middle = Place::Size(kMoveWidth, kTouch);
    const TextButton add = AddButton(buttons, "Add", middle, "", kBuy);
    const TextButton take = AddButton(buttons, "Take", middle, "", kRefuse);
    add.button.m_OnClick.Add(row, &ShelfItemUI::OnPressAddMinusButton);
    // Both buttons call the same handler with no argument, so the handler can't tell from the
    // press which of them it was; the direction has to come from the state of the row or its
    // screen.
    take.button.m_OnClick.Add(row, &ShelfItemUI::OnPressAddMinusButton);
    row.m_AddBtn = add.object;
    row.m_AddAmountText = add.label;
    row.m_CannotAddGrp = add.muted;
    row.m_ReduceBtn = take.object;
    row.m_ReduceAmountText = take.label;
    row.m_CannotReduceGrp = take.muted;
    // The pointer hangs on the add button, so taking has none.
    row.m_ArrowIndicator = AddPointer(add.object, kMovePointer);
}

void AddRefillSettings(ShelfItemUI& row, SceneObject& settings) {
    // The bound flag tells the direction: true is the minus and false the plus, despite the
    // handler's name. Swapping them would turn both buttons around.
    AddStepButton(settings, "Less", kLess, "icons/minus")
        .m_OnClick.Add(row, &ShelfItemUI::OnPressAddAutoRestockPercent, true);
    AddLabel(settings, "Caption", kFillCaption, Tr("Fill to"), kCaption.Sized(30));
    row.m_AutoRestockPercentText = AddLabel(settings, "Percent", kFillPercent, "", kHeading);
    AddStepButton(settings, "More", kMore, "icons/plus")
        .m_OnClick.Add(row, &ShelfItemUI::OnPressAddAutoRestockPercent, false);
    const Toggle toggle = AddToggle(settings, "Auto", kAutoToggle);
    toggle.button.m_OnClick.Add(row, &ShelfItemUI::OnPressAutoManagerToggleButton);
    row.m_AutoManagerEditTickImage = toggle.on;
}

void AddItemRow(SceneObject& rows, EItemType item) {
    SceneObject& card = AddRow(rows, std::string(EnumName(item)), kItemHeight);
    auto& row = card.Add<ShelfItemUI>();
    row.m_ItemType = item;
    // SupplyOf casts the item's number straight to an upgrade type, so the two enums must keep
    // their items and supplies in the same order. A value inserted in one alone would lock rows
    // behind the wrong supply.
    row.m_UnlockConditionType = SupplyOf(item);
    row.m_UnlockConditionLevel = 1;
    row.m_Image = AddIconWell(card, kItemPicture);
    row.m_NameText = AddLabel(card, "Name", kItemName, "", kBody.Left());
    row.m_PlaceText = AddLabel(card, "Place", kItemPlace, "", kCaption.Sized(30).Left());
    row.m_AmountText = AddLabel(card, "Amount", kItemAmount, "", kBody.In(kGain).Right());

    // The lists are named for edit mode: what is in the first hides while the manager is edited,
    // and what is in the second shows. Both groups use the same place, so they would overlap if
    // shown together.
    row.m_AutoManagerEditModeHideItemList = {card.AddChild("Buttons", kItemControls)};
    row.m_AutoManagerEditModeShowItemList = {card.AddChild("Settings", kItemControls)};
    // Reads the group back from the list filled above, so the lists have to be set first; front()
    // of an empty list is undefined.
    AddMoveButtons(row, *row.m_AutoManagerEditModeHideItemList.front());
    AddRefillSettings(row, *row.m_AutoManagerEditModeShowItemList.front());
}

void AddCapacity(ShelfScreen& screen, SceneObject& top) {
    SceneObject& level = AddPanel(top, "Level", kLevelTile, kHeader).Object();
    AddLabel(level, "Caption", kLevelCaption, Tr("Level"), kLight.Sized(30));
    screen.m_LevelText = AddLabel(level, "Number", kLevelNumber, "", kLight.Sized(60).In(kCoin));

    const Bar bar = AddBar(top, "Fill", kFillBar, kBuy);
    screen.m_FillBar = bar.fill;
    screen.m_CapacityText = bar.label;
    AddLabel(top, "CapacityCaption", kCapacityCaption, Tr("Capacity"), kCaption.Left());
    const Change capacity = AddChange(top, kCapacityChange);
    screen.m_CurrentCapacityText = capacity.before;
    screen.m_AddCapacityText = capacity.after;

    // The button shows its cost, but it is wired through the hold further down, so keeping it
    // pressed can repeat the upgrade.
    const PriceButton upgrade = AddPriceButton(top, "Upgrade", kUpgrade, Tr("Upgrade"));
    screen.m_UpgradeCostText = upgrade.price.label;
    screen.m_CannotUpgradeList.push_back(upgrade.muted);
    screen.m_UpgradeHighlight = AddPointer(upgrade.object);
    screen.m_UpgradeHold = AddHold(upgrade);
    screen.m_UpgradeHold->m_OnFire.Add(screen, &ShelfScreen::OnPressUpgradeButton);
}

void AddModes(ShelfScreen& screen, SceneObject& bottom) {
    // The handlers are attached by front and back, so adding must stay first and removing last. A
    // tab put between them would be left without a handler.
    const auto tabs =
        AddTabs(bottom, Place::Left(0, 0, kModesWidth, kTouch), {{"Adding", Tr("Add")}, {"Removing", Tr("Remove")}});
    tabs.front().button.m_OnClick.Add(screen, &ShelfScreen::OnPressAddItemBtn);
    tabs.back().button.m_OnClick.Add(screen, &ShelfScreen::OnPressRemoveItemBtn);
    screen.m_AddItemTabMark = tabs.front().selected;
    screen.m_RemoveItemTabMark = tabs.back().selected;

    SceneObject& manager = AddWell(bottom, "Manager", kManagerWell).Object();
    AddLabel(manager, "Title", kManagerTitle, Tr("Auto refill"), kParagraph.Sized(34));
    // The screen is passed as the AutoManagerScreen that these controls expect, so the edit and
    // switch handlers are the ones shared with other screens.
    AddManagerControls(screen, manager);
}

} // namespace

void BuildShelfPanel(ShelfScreen& screen, const Panel& sheet) {
    SceneObject& panel = *(screen.m_ShelfScreenGrp = sheet.body.AddChild("Shelf", Place::Fill()));
    // A copy of the sheet with its body swapped for the unlocked group. The list is then laid out
    // inside that group and hides with it, while the frame, header and close button remain the
    // sheet's. The values are given by position, so they must follow the order of Panel's members.
    const Panel unlocked{sheet.group, sheet.frame, sheet.header,
                         sheet.title, sheet.close, AddUnlockedGroup(screen, panel)};
    const ListArea list = AddList(screen, unlocked,
                                  {.topHeight = kCapacityHeight,
                                   .bottomHeight = kTouch,
                                   .emptyText = Tr("Nothing to sell yet. Unlock a supply in Upgrades.")});
    AddCapacity(screen, list.top);
    AddModes(screen, list.bottom);

    // Every item has its own row, so the rows are pooled where they are laid out.
    screen.m_PoolUIGrp = list.rows;
    // Rows are added in the order of the enum, so the row at index 3 belongs to the item type with
    // the value 3.
    for (int item = 0; item < kItemTypeCount; ++item)
        AddItemRow(list.rows, static_cast<EItemType>(item));

    // The offer is given the panel and not the unlocked group, since it has to show while that
    // group is hidden.
    const PriceButton unlock =
        AddUnlockOffer(screen, panel, Tr("More shelves sell more. Unlock them all to open the next room."));
    // Unlocking is a plain click, as it happens once, whereas the upgrade uses a hold.
    unlock.button.m_OnClick.Add(screen, &ShelfScreen::OnPressUnlockShelf);
    screen.m_UnlockCostText = unlock.price.label;
    screen.m_UnlockHighlight = AddPointer(unlock.object);
}

} // namespace ff::scene
