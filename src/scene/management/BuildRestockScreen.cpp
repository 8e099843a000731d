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

void AddOrderButtons(RestockItemUI& row, SceneObject& buttons) {
    const PriceButton order = AddPriceButton(buttons, "Order", Place::Fill(), Tr("Order"));
    row.m_CostGrp = order.object;
    row.m_CostText = order.price.label;
    row.m_CannotPayGrp = order.muted;
    row.m_Hold = AddHold(order);
    row.m_Hold->m_SpeedsUp = false;
    row.m_Hold->m_OnFire.Add(row, &RestockItemUI::OnPressButton);

    SceneObject& onTheWay = AddPanel(buttons, "OnTheWay", Place::Fill(), kGo.Mixed(kWhite, 0.78f)).Object();
    AddBob(AddIcon(onTheWay, "Crate", Place::Center(0, 22, 70, 70), "icons/crate").Object(), 4);
    AddLabel(onTheWay, "Label", Place::BottomBand(10, 42, 12), Tr("On the way"), kBody.Sized(32));
    row.m_ProcessingGrp = onTheWay;

    const TextButton collect = AddButton(buttons, "Collect", Place::Fill(), Tr("Collect"), kStorePoint);
    AddBadge(collect.object);
    collect.button.m_OnClick.Add(row, &RestockItemUI::OnPressCollectButton);
    row.m_CollectGrp = collect.object;
    row.m_ArrowIndicator = AddPointer(buttons, -24);
}

void AddOrderRow(SceneObject& pool, int index) {
    constexpr float kLeft = 188;
    SceneObject& card = AddRow(pool, "Order" + std::to_string(index), 184);
    auto& row = card.Add<RestockItemUI>();
    row.m_ItemImage = AddIconWell(card, Place::Left(18, 0, 148, 148));
    row.m_NameText = AddLabel(card, "Name", Place::TopLeft(kLeft, 24, 330, 58), "", kHeading.Sized(42).Left());
    row.m_ItemCountText = AddLabel(card, "Count", Place::TopLeft(520, 24, 156, 58), "", kHeading.In(kGain).Right());
    const Bar time = AddBar(card, "Time", Place::BottomLeft(kLeft + 20, 30, 468, 52), kGo);
    AddIcon(card, "Clock", Place::BottomLeft(kLeft - 4, 22, 68, 68), "icons/clock");
    row.m_FillImage = time.fill;
    row.m_TimeLeft = time.label;

    const Place right = Place::Right(20, 0, 280, 144);
    SceneObject& buttons = card.AddChild("Buttons", right);
    AddOrderButtons(row, buttons);
    row.m_AutoManagerEditModeHideItemList = {buttons};

    SceneObject& settings = card.AddChild("Settings", right);
    AddLabel(settings, "Label", Place::TopBand(0, 42), Tr("Auto order"), kCaption);
    const Toggle toggle = AddToggle(settings, "Auto", Place::Bottom(0, -4, 170, kTouch));
    toggle.button.m_OnClick.Add(row, &RestockItemUI::OnPressAutoManagerToggleButton);
    row.m_AutoManagerEditTickImage = toggle.on;
    row.m_AutoManagerEditModeShowItemList = {settings};
}

void AddManager(RestockScreen& screen, SceneObject& top) {
    constexpr float kTextWidth = kRowWidth - kManagerControlsWidth - 150;
    SceneObject& strip = AddWell(top, "Manager", Place::Fill()).Object();
    AddIcon(strip, "Portrait", Place::BottomLeft(10, 3, 124, 124), "portraits/guide");
    AddLabel(strip, "Title", Place::Left(144, 24, kTextWidth, 48), Tr("Store manager"), kBody.Left());
    screen.m_ManagerHintText = AddLabel(strip, "Hint", Place::Left(144, -24, kTextWidth, 44), "", kCaption.Left());
    AddManagerControls(screen, strip);
}

void AddWarehouse(RestockScreen& screen, SceneObject& bottom) {
    constexpr float kCell = 118;
    constexpr float kPitch = (kRowWidth - kCell) / (kItemTypeCount - 1);
    constexpr Vec2 kPeek{400, 140};
    AddBox(bottom, "Rule", Place::TopBand(-12, 5, -12), kWellEdge, kRound);
    AddIcon(bottom, "Crate", Place::TopLeft(4, 14, 88, 88), "icons/crate");
    AddLabel(bottom, "Title", Place::TopLeft(108, 8, 520, 54), Tr("Warehouse"), kHeading.Left());
    AddLabel(bottom, "Hint", Place::TopLeft(108, 60, 520, 42), Tr("Hold an item to see its prices"),
             kCaption.Sized(30).Left());
    AddButton(bottom, "FillShelves", Place::TopRight(0, 4, 350, kTouch), Tr("Fill shelves"), kGo)
        .button.m_OnClick.Add(screen, &RestockScreen::OnPressPlaceItem);

    for (int index = 0; index < kItemTypeCount; ++index) {
        const auto item = static_cast<EItemType>(index);
        const float left = kPitch * static_cast<float>(index);
        SceneObject& cell =
            AddWell(bottom, std::string(EnumName(item)), Place::BottomLeft(left, 0, kCell, 146)).Object();
        const float peekLeft = Clamp(left + (kCell - kPeek.x) / 2, 0.0f, kRowWidth - kPeek.x);
        StockItemUI& row = AddStockItem(cell, item, bottom, Place::BottomLeft(peekLeft, 156, kPeek.x, kPeek.y));
        row.m_Image = AddIcon(cell, "Icon", Place::Top(0, 8, 92, 92), "icons/crate");
        row.m_AmountText = AddLabel(cell, "Amount", Place::BottomBand(4, 42, 4), "", kBody.Sized(30));
        Image& lock = AddIcon(cell, "Lock", Place::Size(60, 60), "icons/lock");
        lock.m_Color = kWhite.WithAlpha(0.35f);
        row.m_LockedIcon = lock.Object();
        screen.m_StockItemUIList.push_back(row);
    }
}

} // namespace

void BuildRestockScreen(Stage& stage) {
    auto& screen = stage.AddScreen<RestockScreen>(ELayer::Sheets, "Restock");
    const ListScreen list = AddListScreen(screen, Tr("Restock"),
                                          {.topHeight = 130,
                                           .bottomHeight = 274,
                                           .emptyText = Tr("Nothing to order yet. Unlock a supply in Upgrades."),
                                           .emptyPicture = "icons/restock"});
    Stage::Get<Hud>().m_Restock.Opens(screen);
    stage.Link(screen.m_ShelfScreen);

    AddManager(screen, list.top);
    for (int index = 0; index < Tables::Stock().m_RestockItemDataList.Count(); ++index)
        AddOrderRow(list.pool, index);
    AddWarehouse(screen, list.bottom);
}

} // namespace ff::scene
