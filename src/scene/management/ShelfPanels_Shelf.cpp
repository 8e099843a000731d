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

constexpr float kControlsWidth = 470;
constexpr Color kStepColor = kHeader.Lighter(0.3f);

Button& AddStepButton(SceneObject& parent, std::string name, const Place& place, std::string_view icon) {
    return AddIconButton(parent, std::move(name), place, icon, kStepColor).button;
}

void AddMoveButtons(ShelfItemUI& row, SceneObject& buttons) {
    AddStepButton(buttons, "SmallerStep", Place::Left(0, 0, 84, 92), "icons/arrow_down")
        .m_OnClick.Add(row, &ShelfItemUI::OnPressMinusCountLevel);
    AddStepButton(buttons, "LargerStep", Place::Right(0, 0, 84, 92), "icons/arrow_up")
        .m_OnClick.Add(row, &ShelfItemUI::OnPressAddCountLevel);

    const Place middle = Place::Size(270, kTouch);
    const TextButton add = AddButton(buttons, "Add", middle, "", kBuy);
    const TextButton take = AddButton(buttons, "Take", middle, "", kRefuse);
    add.button.m_OnClick.Add(row, &ShelfItemUI::OnPressAddMinusButton);
    take.button.m_OnClick.Add(row, &ShelfItemUI::OnPressAddMinusButton);
    row.m_AddBtn = add.object;
    row.m_AddAmountText = add.label;
    row.m_CannotAddGrp = add.muted;
    row.m_ReduceBtn = take.object;
    row.m_ReduceAmountText = take.label;
    row.m_CannotReduceGrp = take.muted;
    row.m_ArrowIndicator = AddPointer(add.object, -24);
}

void AddRefillSettings(ShelfItemUI& row, SceneObject& settings) {
    AddStepButton(settings, "Less", Place::Left(-24, 0, 84, 92), "icons/minus")
        .m_OnClick.Add(row, &ShelfItemUI::OnPressAddAutoRestockPercent, true);
    AddLabel(settings, "Caption", Place::Left(64, 26, 138, 40), Tr("Fill to"), kCaption.Sized(30));
    row.m_AutoRestockPercentText = AddLabel(settings, "Percent", Place::Left(64, -18, 138, 52), "", kHeading);
    AddStepButton(settings, "More", Place::Left(206, 0, 84, 92), "icons/plus")
        .m_OnClick.Add(row, &ShelfItemUI::OnPressAddAutoRestockPercent, false);
    const Toggle toggle = AddToggle(settings, "Auto", Place::Right(-4, 0, 170, kTouch));
    toggle.button.m_OnClick.Add(row, &ShelfItemUI::OnPressAutoManagerToggleButton);
    row.m_AutoManagerEditTickImage = toggle.on;
}

void AddItemRow(SceneObject& rows, EItemType item) {
    SceneObject& card = AddRow(rows, std::string(EnumName(item)), 136);
    auto& row = card.Add<ShelfItemUI>();
    row.m_ItemType = item;
    row.m_UnlockConditionType = SupplyOf(item);
    row.m_UnlockConditionLevel = 1;
    row.m_Image = AddIconWell(card, Place::Left(12, 0, 112, 112));
    row.m_NameText = AddLabel(card, "Name", Place::Left(140, 26, 340, 50), "", kBody.Left());
    row.m_PlaceText = AddLabel(card, "Place", Place::Left(140, -26, 170, 44), "", kCaption.Sized(30).Left());
    row.m_AmountText = AddLabel(card, "Amount", Place::Left(312, -25, 156, 48), "", kBody.In(kGain).Right());

    const Place right = Place::Right(20, 0, kControlsWidth, kTouch);
    row.m_AutoManagerEditModeHideItemList = {card.AddChild("Buttons", right)};
    row.m_AutoManagerEditModeShowItemList = {card.AddChild("Settings", right)};
    AddMoveButtons(row, *row.m_AutoManagerEditModeHideItemList.front());
    AddRefillSettings(row, *row.m_AutoManagerEditModeShowItemList.front());
}

void AddCapacity(ShelfScreen& screen, SceneObject& top) {
    SceneObject& level = AddPanel(top, "Level", Place::Left(0, 0, 130, 136), kHeader).Object();
    AddLabel(level, "Caption", Place::TopBand(10, 42, 10), Tr("Level"), kLight.Sized(30));
    screen.m_LevelText = AddLabel(level, "Number", Place::BottomBand(12, 72, 10), "", kLight.Sized(60).In(kCoin));

    const Bar bar = AddBar(top, "Fill", Place::TopLeft(148, 4, 534, 66), kBuy);
    screen.m_FillBar = bar.fill;
    screen.m_CapacityText = bar.label;
    AddLabel(top, "CapacityCaption", Place::BottomLeft(158, 2, 180, 54), Tr("Capacity"), kCaption.Left());
    const Change capacity = AddChange(top, Place::BottomLeft(346, 2, 336, 54));
    screen.m_CurrentCapacityText = capacity.before;
    screen.m_AddCapacityText = capacity.after;

    const PriceButton upgrade = AddPriceButton(top, "Upgrade", Place::Right(0, 0, 300, 140), Tr("Upgrade"));
    screen.m_UpgradeCostText = upgrade.price.label;
    screen.m_CannotUpgradeList.push_back(upgrade.muted);
    screen.m_UpgradeHighlight = AddPointer(upgrade.object);
    screen.m_UpgradeHold = AddHold(upgrade);
    screen.m_UpgradeHold->m_OnFire.Add(screen, &ShelfScreen::OnPressUpgradeButton);
}

void AddModes(ShelfScreen& screen, SceneObject& bottom) {
    const auto tabs =
        AddTabs(bottom, Place::Left(0, 0, 450, kTouch), {{"Adding", Tr("Add")}, {"Removing", Tr("Remove")}});
    tabs.front().button.m_OnClick.Add(screen, &ShelfScreen::OnPressAddItemBtn);
    tabs.back().button.m_OnClick.Add(screen, &ShelfScreen::OnPressRemoveItemBtn);
    screen.m_AddItemTabMark = tabs.front().selected;
    screen.m_RemoveItemTabMark = tabs.back().selected;

    SceneObject& manager = AddWell(bottom, "Manager", Place::Fill(470, -2, 0, -2)).Object();
    AddLabel(manager, "Title", Place::Fill(16, 8, kManagerControlsWidth, 8), Tr("Auto refill"), kParagraph.Sized(34));
    AddManagerControls(screen, manager);
}

} // namespace

void BuildShelfPanel(ShelfScreen& screen, const Panel& sheet) {
    SceneObject& panel = *(screen.m_ShelfScreenGrp = sheet.body.AddChild("Shelf", Place::Fill()));
    const Panel unlocked{sheet.group, sheet.frame, sheet.header,
                         sheet.title, sheet.close, AddUnlockedGroup(screen, panel)};
    const ListArea list = AddList(screen, unlocked,
                                  {.topHeight = 140,
                                   .bottomHeight = kTouch,
                                   .emptyText = Tr("Nothing to sell yet. Unlock a supply in Upgrades.")});
    AddCapacity(screen, list.top);
    AddModes(screen, list.bottom);

    // Every item has its own row, so the rows are pooled where they are laid out.
    screen.m_PoolUIGrp = list.rows;
    for (int item = 0; item < kItemTypeCount; ++item)
        AddItemRow(list.rows, static_cast<EItemType>(item));

    const PriceButton unlock =
        AddUnlockOffer(screen, panel, Tr("More shelves sell more. Unlock them all to open the next room."));
    unlock.button.m_OnClick.Add(screen, &ShelfScreen::OnPressUnlockShelf);
    screen.m_UnlockCostText = unlock.price.label;
    screen.m_UnlockHighlight = AddPointer(unlock.object);
}

} // namespace ff::scene
