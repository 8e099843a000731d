#include "scene/management/StockWidgets.h"

#include "management/inventory/StockItemUI.h"
#include "management/restock/AutoManagerScreen.h"
#include "shell/screens/HoldToRepeat.h"

namespace ff::scene {

using namespace theme;

EUpgradeType SupplyOf(EItemType item) {
    return static_cast<EUpgradeType>(item);
}

Image& AddIconWell(SceneObject& parent, const Place& place) {
    SceneObject& well = AddWell(parent, "Picture", place).Object();
    return AddIcon(well, "Icon", Place::Fill(well.Size().y * 0.07f), "icons/crate");
}

SceneObject& AddPointer(SceneObject& parent, float top) {
    SceneObject& pointer = AddIcon(parent, "Pointer", Place::TopLeft(-30, top, 96, 96), "icons/pointer").Object();
    pointer.SetLocalRotation(Euler(0, 0, 50));
    AddBob(pointer, 8);
    pointer.SetActive(false);
    return pointer;
}

Change AddChange(SceneObject& parent, const Place& place) {
    SceneObject& well = AddWell(parent, "Change", place).Object();
    const Vec2 half{well.Size().x / 2 - 34, well.Size().y};
    AddIcon(well, "Arrow", Place::Size(38, 38), "icons/arrow_right").m_Color = kCoin;
    return {AddLabel(well, "Before", Place::Left(10, 0, half.x, half.y), "", kBody.Sized(34)),
            AddLabel(well, "After", Place::Right(10, 0, half.x, half.y), "", kBody.Sized(34).In(kGain))};
}

HoldToRepeat& AddHold(const KitButton& button) {
    return button.object.Add<HoldToRepeat>();
}

void AddManagerControls(AutoManagerScreen& screen, SceneObject& strip) {
    const IconButton edit = AddIconButton(strip, "ManagerSettings", Place::Right(186, 0, 104, 100), "icons/edit");
    edit.button.m_OnClick.Add(screen, &AutoManagerScreen::OnPressToggleAutoManagerEdit);
    SceneObject& done = AddBox(edit.face, "Done", Place::Fill(), kCoin, kCorner - kOutline).Object();
    AddIcon(done, "Icon", Place::Fill(8), "icons/check");
    screen.m_AutoManagerEditButton = edit.object;
    screen.m_AutoManagerEditMark = done;

    const Toggle toggle = AddToggle(strip, "ManagerSwitch", Place::Right(10, 0, 170, kTouch));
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
    const float column = peek.Size().x / 2 - 24;
    const auto addLine = [&](const std::string& name, float y, Text caption, Color color) -> Label& {
        AddLabel(peek, name + "Caption", Place::Left(24, y, column, 50), std::move(caption), kLight.Sized(34).Left());
        return AddLabel(peek, name, Place::Right(24, y, column, 50), "", kLight.Sized(38).In(color).Right());
    };
    row.m_BasePriceText = addLine("Buy", 28, Tr("Costs"), kWhite);
    row.m_SellPriceText = addLine("Sell", -28, Tr("Sells for"), kCoin);
    row.m_PriceGrp = peek;
    peek.SetActive(false);

    Button& button = MakeTappable(card, true);
    button.m_OnDown.Add(row, &StockItemUI::OnPressButton);
    button.m_OnUp.Add(row, &StockItemUI::OnReleaseButton);
    button.m_OnExit.Add(row, &StockItemUI::OnReleaseButton);
    return row;
}

} // namespace ff::scene
