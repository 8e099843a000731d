// The arithmetic of sales that needs no scene.
#pragma once

#include "core/enums/ShopEnums.h"

namespace ff {

inline constexpr int kItemsSoldPerPack = 1000;

struct PackYield {
    int packs = 0;
    /// What stays on the counter of sold items.
    int remainder = 0;
};

/// The collection packs that a counter of sold items is worth. One sale yields a hundred at most.
PackYield ConvertSoldToPacks(int soldCount);

/// Packs and boxes of a rarity earn the same collection pack.
constexpr int CollectionPackIndex(EItemType item) {
    return static_cast<int>(item) / 2;
}

/// How many more of an item a customer may take at a level of the "buy more" upgrade.
int BuyLimitExtraAmount(EItemType item, int upgradeLevel);

} // namespace ff
