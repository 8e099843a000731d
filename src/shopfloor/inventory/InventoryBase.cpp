// Stock, shelves, items and their prices.
#include "shopfloor/inventory/InventoryBase.h"

#include "core/events/ShopEvents.h"
#include "core/state/CPlayerData.h"
#include "core/state/InventoryRules.h"
#include "core/tables/StockItemData_Datatome.h"
#include "core/tables/Tables.h"
#include "platform/Numeric.h"

namespace ff {
namespace {

/// An empty record for `None`.
const ItemData& ItemOf(EItemType itemType) {
    // Static because callers get a reference. `None` has no row in the table, so it shares this
    // default record.
    static const ItemData kNoItem;
    return itemType == EItemType::None ? kNoItem : Tables::Stock().m_ItemDataList[itemType];
}

// Zero and negative counts are both left out, so an item reduced below zero reads as absent.
List<EItemType> ItemsPresent(const List<int>& countByItem) {
    List<EItemType> items;
    for (int item = 0; item < kItemTypeCount; ++item)
        if (countByItem[item] > 0)
            items.push_back(static_cast<EItemType>(item));
    return items;
}

/// The overcharge effects are in the order of the items.
EGhostCardEffect OverchargeEffect(EItemType itemType) {
    // The offset is the item's own number: item 0 gives CommonPackOverCharge itself, item 2 the
    // effect two places after it. Reordering either enum breaks the match.
    return static_cast<EGhostCardEffect>(static_cast<int>(EGhostCardEffect::CommonPackOverCharge) +
                                         static_cast<int>(itemType));
}

} // namespace

// A negative `addCount` lowers the count, and ReduceStock relies on that. The sum stops at the
// limits of int instead of wrapping.
void InventoryBase::AddStock(EItemType itemType, int addCount) {
    int& count = CPlayerData::m_StockCountList[itemType];
    count = SaturatingAdd(count, addCount);
    CEventManager::QueueEvent(CEventPlayer_StockUpdated());
}

void InventoryBase::ReduceStock(EItemType itemType, int reduceCount) {
    // A plain minus would overflow for the smallest int. Going through AddStock also announces the
    // reduction. Reducing 5 by 8 leaves -3, which GetAvailableItem then skips.
    AddStock(itemType, SaturatingSubtract(0, reduceCount));
}

int InventoryBase::GetStockAmount(EItemType itemType) {
    return CPlayerData::m_StockCountList[itemType];
}

List<EItemType> InventoryBase::GetAvailableItem() {
    return ItemsPresent(CPlayerData::m_StockCountList);
}

void InventoryBase::AddShelfItem(EShelfType shelf, EItemType itemType, int addCount) {
    // The new count is not compared with GetShelfMaxCapacity here, so a caller that needs the
    // limit checks it first.
    int& count = CPlayerData::m_ShelfInventoryData[shelf].itemCount[itemType];
    count = SaturatingAdd(count, addCount);
    CEventManager::QueueEvent(CEventPlayer_ShelfAmountUpdated());
}

void InventoryBase::RemoveShelfItem(EShelfType shelf, EItemType itemType, int removeCount) {
    // Like ReduceStock, this adds a negated count, so one event covers both directions.
    AddShelfItem(shelf, itemType, SaturatingSubtract(0, removeCount));
}

int InventoryBase::GetShelfItemAmount(EShelfType shelf, EItemType itemType) {
    return CPlayerData::m_ShelfInventoryData[shelf].itemCount[itemType];
}

List<EItemType> InventoryBase::GetAvailableShelfItem(EShelfType shelfType) {
    return ItemsPresent(CPlayerData::m_ShelfInventoryData[shelfType].itemCount);
}

int InventoryBase::GetShelfMaxCapacity(EShelfType shelf) {
    const ShelfUpgradeData& design = Tables::Stock().m_ShelfUpgradeData[shelf];
    const int level = CPlayerData::m_ShelfInventoryData[shelf].level;
    // A base of 20 with 5 more per level holds 35 at level 3. Both steps saturate, so an extreme
    // level gives the largest int and not a negative capacity.
    return SaturatingAdd(design.baseCapacity, SaturatingMultiply(design.capacityIncreasePerLevel, level));
}

// Adds up the counts of all items. Compare it with GetShelfMaxCapacity to learn how much room is
// left.
int InventoryBase::GetShelfCurrentCapacity(EShelfType shelf) {
    int total = 0;
    for (const int count : CPlayerData::m_ShelfInventoryData[shelf].itemCount)
        total = SaturatingAdd(total, count);
    return total;
}

bool InventoryBase::IsShelfUnlocked(EShelfType shelf) {
    // The index check must come first, as it keeps the lookup from reading past the end of the
    // list.
    return CPlayerData::m_IsShelfUnlocked.HasIndex(shelf) && CPlayerData::m_IsShelfUnlocked[shelf];
}

void InventoryBase::SetShelfUnlock(EShelfType shelf, bool isUnlocked) {
    if (CPlayerData::m_IsShelfUnlocked.HasIndex(shelf))
        CPlayerData::m_IsShelfUnlocked[shelf] = isUnlocked;
}

BigNumberValue InventoryBase::GetVendorItemPrice(EItemType itemType) {
    return inventory::VendorItemPrice(itemType);
}

// The level bonus is added before the overcharge multiplies, so the overcharge also raises the
// bonus. A sell price of 10 with 2 more per level, at level 3 and an overcharge of 0.1, gives (10
// + 6) * 1.1 = 17.6.
BigNumberValue InventoryBase::GetItemPrice(EItemType itemType, int levelOffset) {
    // `None` has to leave here: GetEarningUpgrade and OverchargeEffect below have no entry for it.
    if (itemType == EItemType::None)
        return {};
    const ItemData& item = ItemOf(itemType);
    BigNumberValue price = item.sellPrice;

    // An offset of 0 gives today's price and 1 the price after the next upgrade, without touching
    // the saved level.
    const int level = SaturatingAdd(CPlayerData::m_UpgradeList[GetEarningUpgrade(itemType)], levelOffset);
    // Level 0, or a negative offset that takes the level below 1, leaves the bare sell price.
    if (level >= 1) {
        BigNumberValue increase = item.priceIncreasePerLevel;
        increase.MultiplyValue(static_cast<float>(level));
        price.AddValue(increase);
    }
    // The multiplier is a fraction to add, hence the 1 + below. Without an active effect it is 0
    // and the price stays as it is.
    const float overcharge = GetGhostCardEffectMultiplier(OverchargeEffect(itemType));
    if (overcharge > 0)
        price.MultiplyValue(1 + overcharge);
    return price;
}

EUpgradeType InventoryBase::GetEarningUpgrade(EItemType itemType) {
    using enum EUpgradeType;
    // Indexed by the item's number, so the order must be that of EItemType, and a new item type
    // needs its entry here.
    static const List<EUpgradeType> kByItem{CommonPackEarningUp, CommonBoxEarningUp, RarePackEarningUp,
                                            RareBoxEarningUp,    EpicPackEarningUp,  EpicBoxEarningUp,
                                            LegendPackEarningUp, LegendBoxEarningUp};
    return kByItem[itemType];
}

const ItemMeshData& InventoryBase::GetItemMeshData(EItemType itemType) {
    static const ItemMeshData kNoMesh;
    // Static for the same reason as the record in ItemOf: the reference must outlive the call.
    return itemType == EItemType::None ? kNoMesh : Tables::Stock().m_ItemMeshDataList[itemType];
}

Text InventoryBase::GetItemName(EItemType itemType) {
    return itemType == EItemType::None ? Text() : Tr(ItemOf(itemType).name);
}

Text InventoryBase::GetItemName(EItemType itemType, long long count) {
    // Both forms go to the translation, because the count decides which one is used.
    return itemType == EItemType::None ? Text() : TrN(ItemOf(itemType).name, ItemOf(itemType).plural, count);
}

Sprite InventoryBase::GetItemIconSprite(EItemType itemType) {
    // `None` needs no check of its own here, as ItemOf answers it with the default record.
    return ItemOf(itemType).icon;
}

float InventoryBase::GetItemIconSpriteScale(EItemType itemType) {
    return ItemOf(itemType).iconScale;
}

Text InventoryBase::GetCustomerName(ECustomerType customerType) {
    // Unlike the item lookups, this has no answer for a missing type: the customer type must have
    // a row in the table.
    return Tr(Tables::Stock().m_CustomerDataList[customerType].name);
}

} // namespace ff
