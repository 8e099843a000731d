// The prices of furniture, and how much stock a press or the store manager moves.
#pragma once

#include "core/state/InventoryRules.h"
#include "core/tables/StockItemData_Datatome.h"

namespace ff {

inline constexpr int kMaxPlayTableLevel = 100;
inline constexpr int kMaxStepLevel = 4;

/// Five times dearer in each further room, and `levelMultiplier` times with each level.
BigNumberValue ShelfUpgradePrice(BigNumberValue baseCost, int roomIndex, int level, float levelMultiplier,
                                 int destinyDiscountLevel);
/// The next shelf, when so many pieces are unlocked.
BigNumberValue ShelfUnlockPrice(BigNumberValue baseCost, float multiplier, int unlockedCount);

/// Factors for each level.
struct PlayTablePriceGrowth {
    float money;
    float fame;
    float destinyPoints;
};
inline constexpr PlayTablePriceGrowth kPlayTablePriceGrowth{1.33f, 1.055f, 1.062f};
/// From that level to the next.
PlayTableUpgradeCostData PlayTableUpgradePrice(int level, PlayTablePriceGrowth growth = kPlayTablePriceGrowth);

/// From 100 at level 0 to a million.
int ShelfStepSize(int stepLevel);

struct RefillCase {
    int onShelf = 0;
    int capacity = 0;
    /// Free places, all items counted.
    int room = 0;
    int inWarehouse = 0;
    int targetPercent = 100;
    int mostAtOnce = 0;
};
/// How many of an item the store manager moves in one visit to a shelf.
int RefillAmount(const RefillCase& refill);

/// The neighbour in a list of pieces, given by their rooms with the last room first. Closed rooms are passed over.
int NextShelfIndex(const List<int>& rooms, int index, bool reverse, int unlockedRoom);

/// A piece of furniture as a press on "fill shelves" sees it.
struct FillCase {
    /// Neither the counter nor a play table.
    bool isShelf = true;
    bool isUnlocked = false;
    bool isInOpenRoom = true;
    /// Free places.
    int room = 0;
};
/// The unlocked shelf with the most room; failing that, a locked shelf to buy; failing that, `current`. Of pieces
/// that do as well, `current` and then the first.
int ShelfToFill(const List<FillCase>& pieces, int current);

} // namespace ff
