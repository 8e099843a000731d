// Crediting sales: coins, collection packs and quest progress.
#include "shopfloor/hub/ShopGameMode.h"

#include "core/events/CurrencyEvents.h"
#include "core/events/ShopEvents.h"
#include "core/state/CPlayerData.h"
#include "platform/Numeric.h"
#include "shopfloor/hub/SaleRules.h"
#include "shopfloor/hub/Upstairs.h"
#include "shopfloor/inventory/InventoryBase.h"

namespace ff {

namespace {

// Price times amount times the player's multiplier: 3 items at 10 with a multiplier of 2 earn 60.
BigNumberValue EarningOf(EItemType item, int amount) {
    BigNumberValue earning = InventoryBase::GetItemPrice(item, 0);
    earning.MultiplyValue(static_cast<float>(amount));
    earning.MultiplyValue(CPlayerData::GetEarningMultiplier());
    return earning;
}

} // namespace

BigNumberValue ShopGameMode::ItemSold(EShelfType shelfType, EItemType itemType, int amount) {
    const BigNumberValue earning = EarningOf(itemType, amount);
    CPlayerData::AddEarningForGlobalPoint(earning);
    CEventManager::QueueEvent(CEventPlayer_AddCoin(earning, false));
    // In the tutorial customers also buy from an empty shelf, which must not be left in debt.
    InventoryBase::RemoveShelfItem(shelfType, itemType,
                                   std::min(amount, InventoryBase::GetShelfItemAmount(shelfType, itemType)));
    // Counts the full amount, as the payment does, even if the shelf held less: 5 sold from a
    // shelf with 2 takes off 2, but pays for and counts 5.
    Instance()->CountSold(itemType, amount);
    return earning;
}

BigNumberValue ShopGameMode::ItemSoldOffline(EItemType itemType, int amount) {
    const BigNumberValue earning = EarningOf(itemType, amount);
    CEventManager::QueueEvent(CEventPlayer_AddCoin(earning, false));
    Instance()->CountSold(itemType, amount);
    return earning;
}

void ShopGameMode::CountSold(EItemType itemType, int amount) {
    EvaluateAddCardPack(itemType, amount);
    CEventManager::QueueEvent(CEventPlayer_ItemSold(itemType, amount));
}

void ShopGameMode::EvaluateAddCardPack(EItemType itemType, int amount) {
    // A reference into the saved counter, so assigning the remainder below stores it. With 950 on
    // the counter, 100 more make 1 pack and leave 50.
    int& sold = CPlayerData::m_StockSoldList[itemType];
    // The sum stops at the limit of int instead of overflowing.
    const PackYield yield = ConvertSoldToPacks(SaturatingAdd(sold, amount));
    sold = yield.remainder;
    if (yield.packs > 0) {
        const int packIndex = CollectionPackIndex(itemType);
        int& stored = CPlayerData::m_CollectionCardPackCountList[packIndex];
        // Packs beyond the storage limit are dropped: 48 stored and 5 new with room for 50 leaves
        // 50. Their items have already gone from the sold counter.
        stored = std::min(SaturatingAdd(stored, yield.packs), CPlayerData::GetMaxCollectionPackStorageCount(packIndex));
    }
    // Runs even when no pack was made, after both counters have their final values.
    RefreshCardPackAmounts();
}

void ShopGameMode::RefreshCardPackAmounts() {
    Upstairs::EvaluateCardPackAmountUI(*m_OpenPackScreen);
}

int ShopGameMode::GetUpgradeCustomerBuyLimitExtraAmount(EItemType itemPicked) {
    return BuyLimitExtraAmount(itemPicked, CPlayerData::m_UpgradeList[EUpgradeType::CustomerBuyMoreItem]);
}

} // namespace ff
