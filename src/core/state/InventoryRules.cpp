/*
 * Answers from the tables and the player's data at the moment of the call. Nothing is cached, so a
 * changed level counts at once.
 */
#include "core/state/InventoryRules.h"

#include "core/state/CPlayerData.h"
#include "core/tables/MonsterData_Datatome.h"
#include "core/tables/StockItemData_Datatome.h"
#include "core/tables/Tables.h"
#include "platform/Numeric.h"

namespace ff::inventory {

BigNumberValue VendorItemPrice(EItemType itemType) {
    if (itemType == EItemType::None)
        return ItemData().baseCost;
    return Tables::Stock().m_ItemDataList[itemType].baseCost;
}

int GhostCardIndex(EMonsterType monsterType) {
    const GhostCardData* card = Tables::Monsters().GetGhostCardData(monsterType);
    // The subtraction needs a pointer into this very list, which `GetGhostCardData` returns. A
    // copied record would give a meaningless index.
    return card ? static_cast<int>(card - Tables::Monsters().m_GhostCardDataList.data()) : 0;
}

float GhostCardEffectMultiplier(EGhostCardEffect effect) {
    const auto level = static_cast<float>(CPlayerData::m_GhostCardActiveEffectLevelList[effect]);
    // Level 3 of an effect worth 5 percent gives 0.15.
    return level * static_cast<float>(Tables::Monsters().GetGhostCardEffectPercentage(effect)) / 100;
}

} // namespace ff::inventory

namespace ff {

int SumOfShelfLevels() {
    int levels = 0;
    // The sum stops at the limit of int instead of overflowing.
    for (const ShelfInventoryData& shelf : CPlayerData::m_ShelfInventoryData)
        levels = SaturatingAdd(levels, shelf.level);
    return levels;
}

} // namespace ff
