#include "scene/management/StockWidgets.h"

#include "management/inventory/StockItemUI.h"
#include "management/restock/AutoManagerScreen.h"
#include "shell/screens/HoldToRepeat.h"

namespace ff::scene {

using namespace theme;

namespace {

/// The pointer leans in from the left of what it points at, and bobs.
constexpr float kPointerLeft = -30;
constexpr float kPointer = 96;
constexpr float kPointerTilt = 50;
constexpr float kPointerBob = 8;

/// A change: the value before and after on either side of an arrow, each clear of it by its half.
constexpr float kChangeArrow = 38;
constexpr float kChangeArrowClearance = 34;
constexpr float kChangeInset = 10;

/// The manager's controls at a strip's right: the edit button, ticked while editing, beside the switch.
const Place kManagerEdit = Place::Right(186, 0, 104, 100);
constexpr float kManagerDoneInset = 8;
const Place kManagerSwitch = Place::Right(10, 0, 170, kTouch);

/// An item's prices when it is held: what it costs over what it sells for, a caption at the left of each.
constexpr float kPriceInset = 24;
constexpr float kPriceLineHeight = 50;
constexpr float kPriceLineY = 28;

} // namespace

EUpgradeType SupplyOf(EItemType item) {
    return static_cast<EUpgradeType>(item);
}

Image& AddIconWell(SceneObject& parent, const Place& place) {
    SceneObject& well = AddWell(parent, "Picture", place).Object();
    return AddIcon(well, "Icon", Place::Fill(well.Size().y * 0.07f), "icons/crate");
}

SceneObject& AddPointer(SceneObject& parent, float top) {
    SceneObject& pointer =
        AddIcon(parent, "Pointer", Place::TopLeft(kPointerLeft, top, kPointer, kPointer), "icons/pointer").Object();
    pointer.SetLocalRotation(Euler(0, 0, kPointerTilt));
    AddBob(pointer, kPointerBob);
    pointer.SetActive(false);
    return pointer;
}

Change AddChange(SceneObject& parent, const Place& place) {
    SceneObject& well = AddWell(parent, "Change", place).Object();
    const Vec2 half{well.Size().x / 2 - kChangeArrowClearance, well.Size().y};
    AddIcon(well, "Arrow", Place::Size(kChangeArrow, kChangeArrow), "icons/arrow_right").m_Color = kCoin;
    return {AddLabel(well, "Before", Place::Left(kChangeInset, 0, half.x, half.y), "", kBody.Sized(34)),
            AddLabel(well, "After", Place::Right(kChangeInset, 0, half.x, half.y), "", kBody.Sized(34).In(kGain))};
}

HoldToRepeat& AddHold(const KitButton& button) {
    return button.object.Add<HoldToRepeat>();
}

void AddManagerControls(AutoManagerScreen& screen, SceneObject& strip) {
    const IconButton edit = AddIconButton(strip, "ManagerSettings", kManagerEdit, "icons/edit");
    edit.button.m_OnClick.Add(screen, &AutoManagerScreen::OnPressToggleAutoManagerEdit);
    SceneObject& done = AddBox(edit.face, "Done", Place::Fill(), kCoin, kCorner - kOutline).Object();
    AddIcon(done, "Icon", Place::Fill(kManagerDoneInset), "icons/check");
    screen.m_AutoManagerEditButton = edit.object;
    screen.m_AutoManagerEditMark = done;

    const Toggle toggle = AddToggle(strip, "ManagerSwitch", kManagerSwitch);
    toggle.button.m_OnClick.Add([&screen] { screen.OnPressAutoBuy(!screen.m_AutoBuyOnBtn->IsActive()); });
    screen.m_AutoBuyOnBtn = toggle.on;
    screen.m_AutoBuyOffBtn = toggle.off;
}

StockItemUI& AddStockItem(SceneObject& card, EItemType item, SceneObject& peekParent, const Place& peekPlace) {
    auto& row = card.Add<StockItemUI>();
    row.m_ItemType = item;
    row.m_UnlockConditionType = SupplyOf(item);
    row.m_UnlockConditionLevel = 1;

    SceneObject& peek = AddPanel(peekParent, card.Name() + "Prices", peekPlace, kHeader).Object();
    const float column = peek.Size().x / 2 - kPriceInset;
    const auto addLine = [&](const std::string& name, float y, Text caption, Color color) -> Label& {
        AddLabel(peek, name + "Caption", Place::Left(kPriceInset, y, column, kPriceLineHeight), std::move(caption),
                 kLight.Sized(34).Left());
        return AddLabel(peek, name, Place::Right(kPriceInset, y, column, kPriceLineHeight), "",
                        kLight.Sized(38).In(color).Right());
    };
    // One of it: the supplier's price before an order's discount, and what a customer pays with every bonus.
    row.m_BasePriceText = addLine("Buy", kPriceLineY, Tr("Base cost"), kWhite);
    row.m_SellPriceText = addLine("Sell", -kPriceLineY, Tr("Sells for"), kCoin);
    row.m_PriceGrp = peek;
    peek.SetActive(false);

    Button& button = MakeTappable(card, true);
    button.m_OnDown.Add(row, &StockItemUI::OnPressButton);
    button.m_OnUp.Add(row, &StockItemUI::OnReleaseButton);
    button.m_OnExit.Add(row, &StockItemUI::OnReleaseButton);
    return row;
}

} // namespace ff::scene
