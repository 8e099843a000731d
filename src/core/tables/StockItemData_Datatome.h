// The shop's economy: items, restock orders, customers, upgrades, furniture and quests.
#pragma once

#include <string>

#include "core/tables/CustomerProfile.h"
#include "core/tables/QuestData.h"
#include "core/tables/UpgradeDataList.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace ff {

struct ItemData {
    std::string name;
    /// The name of more than one.
    std::string plural;
    /// What the vendor asks for one.
    BigNumberValue baseCost;
    BigNumberValue sellPrice;
    /// Added to the sell price by each level of the item's earning upgrade.
    BigNumberValue priceIncreasePerLevel;
    Sprite icon;
    float iconScale = 1;
};

/// The model of an item standing on a shelf.
struct ItemMeshData {
    std::string name;
    Mesh mesh;
    Material material;
};

struct RestockItemData {
    std::string name;
    EItemType item{};
    /// Before the restock screen's quantity multiplier.
    int itemCount = 0;
    /// Seconds until delivery.
    float processTime = 0;
    bool isDisabled = false;
    /// Taken off the price of each item, and off the order's total for each unit of the quantity multiplier.
    BigNumberValue m_BaseCostDiscount;
    BigNumberValue m_TotalCostDiscount;
    /// The order shows once that upgrade has that level.
    EUpgradeType unlockUpgradeType{};
    int unlockUpgradeLevel = 0;
};

struct ShelfUpgradeData {
    Text GetName() const { return Tr(name); }

    std::string name;
    EShelfType type{};
    /// The price of the first upgrade, before the factor of the shelf's room.
    BigNumberValue baseCost;
    int baseCapacity = 0;
    int capacityIncreasePerLevel = 0;
};

/// The price of a play table's next level.
struct PlayTableUpgradeCostData {
    BigNumberValue money;
    int fame = 0;
    int DP = 0;
};

struct StockItemData_Datatome {
    /// By EItemType.
    List<ItemData> m_ItemDataList;
    List<ItemMeshData> m_ItemMeshDataList;
    /// In display order. The save file keys running orders by their position here.
    List<RestockItemData> m_RestockItemDataList;
    /// By ECustomerType.
    List<CustomerProfile> m_CustomerDataList;

    /// The four tabs of the upgrade screen, and the destiny powers.
    List<UpgradeDataList> m_UpgradeDataList;
    List<UpgradeDataList> m_UpgradeEarningDataList;
    List<UpgradeDataList> m_UpgradeCustomerDataList;
    List<UpgradeDataList> m_UpgradeCollectorCapacityDataList;
    List<UpgradeDataList> m_UpgradeDestinyPowerDataList;

    /// By EShelfType.
    List<ShelfUpgradeData> m_ShelfUpgradeData;
    BigNumberValue m_ShelfUnlockBaseCost;
    float m_ShelfUnlockCostMultiplier = 1;
    float m_ShelfUpgradeCostMultiplier = 1;
    /// By the number of tables already unlocked.
    List<BigNumberValue> m_PlayTableUnlockCost;

    /// By EQuestType.
    List<QuestData> m_QuestDataList;
    /// For the monster types -1 to -4.
    List<Sprite> m_AncientArtifactSpriteList;
};

} // namespace ff
