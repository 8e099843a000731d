#include "core/enums/EnumNames.h"
#include "management/inventory/InventoryScreen.h"
#include "management/inventory/StockItemUI.h"
#include "scene/Builders.h"
#include "scene/hud/Hud.h"
#include "scene/kit/ListScreen.h"
#include "scene/management/StockWidgets.h"
#include "shopfloor/inventory/InventoryBase.h"

namespace ff::scene {

using namespace theme;

namespace {

/// An item's card: its name on a band of its rarity's colour, the item beside the count, and under the band a well that
/// covers both while it is locked, or shows its prices while it is held.
constexpr Vec2 kCell{493, 312};
const Place kBand = Place::TopBand(14, 68, 14);
constexpr float kBandCorner = 20;
const Place kBandText = Place::Fill(14, 0, 14, 0);
const Place kItemPicture = Place::BottomLeft(24, 22, 190, 190);
const Place kItemCount = Place::BottomRight(20, 22, 250, 190);
const Place kUnderBand = Place::Fill(14, 94, 14, 16);
const Place kLock = Place::Top(0, 24, 92, 92);
const Place kLockedHint = Place::BottomBand(20, 50, 16);

void AddItemCard(SceneObject& rows, EItemType item) {
    SceneObject& card = AddCard(rows, std::string(EnumName(item)), Place::Size(kCell.x, kCell.y));
    // A pack and a box of each rarity.
    const Color rarity = kRarity.at(static_cast<std::size_t>(item) / 2);
    SceneObject& band = AddBox(card, "Band", kBand, rarity, kBandCorner).Object();
    AddLabel(band, "Name", kBandText, InventoryBase::GetItemName(item), kLight.Sized(38));

    Image& icon = AddIcon(card, "Icon", kItemPicture, "");
    icon.m_Sprite = InventoryBase::GetItemIconSprite(item);
    Label& amount = AddLabel(card, "Amount", kItemCount, "", kHeading.Sized(58));

    SceneObject& locked = AddWell(card, "Locked", kUnderBand).Object();
    AddIcon(locked, "Lock", kLock, "icons/lock");
    AddLabel(locked, "Hint", kLockedHint, Tr("Unlock in Upgrades"), kCaption);

    StockItemUI& row = AddStockItem(card, item, card, kUnderBand);
    row.m_Image = icon;
    row.m_AmountText = amount;
    row.m_LockedIcon = locked;
}

} // namespace

void BuildInventoryScreen(Stage& stage) {
    auto& screen = stage.AddScreen<InventoryScreen>(ELayer::Sheets, "Inventory");
    const ListScreen list = AddListScreen(
        screen, Tr("Warehouse"), {.height = ESheetHeight::Fixed, .bottomHeight = 54, .columns = 2, .cellSize = kCell});
    Stage::Get<Hud>().m_Warehouse.Opens(screen);
    AddLabel(list.bottom, "Hint", Place::Fill(), Tr("Hold an item to see its prices"), kCaption);

    // Every item has its own card, so the cards are pooled where they are laid out.
    screen.m_PoolUIGrp = list.rows;
    for (int item = 0; item < kItemTypeCount; ++item)
        AddItemCard(list.rows, static_cast<EItemType>(item));
}

} // namespace ff::scene
