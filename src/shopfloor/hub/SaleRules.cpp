/*
 * Turns sold items into packs, and upgrade levels into extra items per customer.
 */
#include "shopfloor/hub/SaleRules.h"

#include <algorithm>
#include <array>

#include "platform/Numeric.h"

namespace ff {

PackYield ConvertSoldToPacks(int soldCount) {
    constexpr int kMostPacksAtOnce = 100;
    if (soldCount < kItemsSoldPerPack)
        return {0, soldCount};
    // 2345 sold give 2 packs and leave 345; 150250 give the limit of 100 and leave 250.
    return {std::min(soldCount / kItemsSoldPerPack, kMostPacksAtOnce), soldCount % kItemsSoldPerPack};
}

int BuyLimitExtraAmount(EItemType item, int upgradeLevel) {
    constexpr std::array<float, kItemTypeCount> kExtraPerLevel{4, 3, 2, 1.25f, 0.75f, 0.5f, 0.2f, 0.1f};
    const auto index = static_cast<std::size_t>(item);
    // Items outside the table get one extra per level.
    if (index >= kExtraPerLevel.size())
        return upgradeLevel;
    return RoundToInt(static_cast<float>(upgradeLevel) * kExtraPerLevel[index]);
}

} // namespace ff
