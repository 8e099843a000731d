// Upgrades, quests and to-do targets. The numbers are saved: never renumber.
#pragma once

namespace ff {

/// The slots of `CPlayerData::m_UpgradeList`.
enum class EUpgradeType {
    None = -1,
    // Supplies, numbered like the items they unlock.
    BasicCardPackSupply,
    BasicCardBoxSupply,
    RareCardPackSupply,
    RareCardBoxSupply,
    EpicCardPackSupply,
    EpicCardBoxSupply,
    LegendaryCardPackSupply,
    LegendaryCardBoxSupply,
    // Room for unopened collection packs.
    BasicCardPackCollectionUsingGoldMax,
    BasicCardPackCollectionUsingGemMax,
    RareCardPackCollectionUsingGoldMax,
    RareCardPackCollectionUsingGemMax,
    EpicCardPackCollectionUsingGoldMax,
    EpicCardPackCollectionUsingGemMax,
    LegendaryCardPackCollectionUsingGoldMax,
    LegendaryCardPackCollectionUsingGemMax,
    // Sell prices.
    CommonPackEarningUp,
    RarePackEarningUp,
    EpicPackEarningUp,
    LegendPackEarningUp,
    CommonBoxEarningUp,
    RareBoxEarningUp,
    EpicBoxEarningUp,
    LegendBoxEarningUp,
    // Customers.
    TapPowerLevel,
    CustomerSpendingPower,
    CustomerBuyMoreItem,
    CustomerSpawnTime,
    CustomerCollectorSpawnRate,
    CustomerSuperCollectorSpawnRate,
    CustomerUltimateCollectorSpawnRate,
    CustomerLegendCollectorSpawnRate,
    // Destiny powers, which outlast a reborn.
    DestinyExtraGold,
    DestinyExtraGem,
    DestinyExtraFame,
    DestinyCheaperShelfUpgrade,
    DestinyDoubleCustomerChance,
    DestinyReduceRestockTime,
    DestinyCustomerSpending,
    DestinyFoilChance,
    DestinyCustomerCountMax,
    MAX,
};
inline constexpr int kUpgradeTypeCount = static_cast<int>(EUpgradeType::MAX);

/// The slots of `CPlayerData::m_QuestLevelList`, and the rows of the quest table.
enum class EQuestType {
    None = -1,
    CardCollected,
    UnlockedShelf,
    UpgradedShelf,
    // From here on a quest follows one upgrade; each run is in the order of EUpgradeType.
    CommonPackRestock,
    CommonBoxRestock,
    RarePackRestock,
    RareBoxRestock,
    EpicPackRestock,
    EpicBoxRestock,
    LegendPackRestock,
    LegendBoxRestock,
    CommonPackEarningUp,
    RarePackEarningUp,
    EpicPackEarningUp,
    LegendPackEarningUp,
    CommonBoxEarningUp,
    RareBoxEarningUp,
    EpicBoxEarningUp,
    LegendBoxEarningUp,
    CustomerSpendingPower,
    CustomerBuyMoreItem,
    CustomerSpawnTime,
    CustomerCollectorSpawnRate,
    CustomerSuperCollectorSpawnRate,
    CustomerUltimateCollectorSpawnRate,
    CustomerLegendCollectorSpawnRate,
    MAX,
};
inline constexpr int kQuestTypeCount = static_cast<int>(EQuestType::MAX);

enum class EToDoType {
    None = -1,
    SellPack,
    Upgrade,
    OpenPack,
    UnlockShelf,
    UpgradeShelf,
    UpgradeEarning,
    UpgradeCustomer,
    MAX,
};

} // namespace ff
