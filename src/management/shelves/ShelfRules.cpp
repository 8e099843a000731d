/*
 * Works out furniture prices, step sizes, refill amounts and which piece to visit next, from
 * arguments alone. Prices are built by repeated multiplication, one factor for each room, level or
 * unlocked piece. The choosing functions return positions in the caller's list, so that list has
 * to match the caller's own order of pieces.
 */
#include "management/shelves/ShelfRules.h"

#include "core/state/CPlayerData.h"
#include "management/upgrades/UpgradeRules.h"
#include "platform/Numeric.h"

namespace ff {

// A base of 100 in room 2 at level 1 with a level factor of 1.5 costs 100 * 5 * 5 * 1.5 = 3750.
BigNumberValue ShelfUpgradePrice(BigNumberValue baseCost, int roomIndex, int level, float levelMultiplier,
                                 int destinyDiscountLevel) {
    constexpr float kRoomMultiplier = 5;
    BigNumberValue price = baseCost;
    for (int room = 0; room < roomIndex; ++room)
        price.MultiplyValue(kRoomMultiplier);
    for (int i = 0; i < level; ++i)
        price.MultiplyValue(levelMultiplier);
    // The discount is the share still to pay, so only a value below 1 changes the price.
    if (const float discount = DestinyDiscount(destinyDiscountLevel); discount < 1)
        price.MultiplyValue(discount);
    return price;
}

BigNumberValue ShelfUnlockPrice(BigNumberValue baseCost, float multiplier, int unlockedCount) {
    constexpr float kRisePerTwoShelves = 0.2f;
    BigNumberValue price = baseCost;
    // Zero or one unlocked piece leaves the base cost. The integer division raises the factor
    // every second step: with multiplier 2 and 5 pieces the factors are 2, 2, 2.2 and 2.2.
    for (int i = 0; i < unlockedCount - 1; ++i)
        price.MultiplyValue(static_cast<float>(i / 2) * kRisePerTwoShelves + multiplier);
    return price;
}

PlayTableUpgradeCostData PlayTableUpgradePrice(int level, PlayTablePriceGrowth growth) {
    // Destiny points join the price late, and climb faster for a while.
    constexpr int kFirstDestinyStep = 14;
    constexpr int kFirstDestinyPoints = 20;
    constexpr int kLastSteepStep = 24;
    constexpr float kSteepness = 1.2f;

    PlayTableUpgradeCostData price{{ENumberNotation::Qa, 5}, 10'000, 0};
    for (int i = 0; i < level; ++i) {
        // Zero would stay zero under multiplication, so the points need a starting value. The same
        // step then multiplies it: level 14 still asks for none, level 15 for 20 * 1.062 * 1.2 =
        // 25.5, rounded up to 26.
        if (i == kFirstDestinyStep)
            price.DP = kFirstDestinyPoints;
        const float destinyMultiplier = growth.destinyPoints * (i <= kLastSteepStep ? kSteepness : 1);
        price.money.MultiplyValue(growth.money);
        // Rounding up at every step feeds into the next one, so a single power of the factor would
        // not give the same price.
        price.fame = CeilToInt(growth.fame * static_cast<float>(price.fame));
        price.DP = CeilToInt(destinyMultiplier * static_cast<float>(price.DP));
    }
    return price;
}

int ShelfStepSize(int stepLevel) {
    static const List<int> kSteps{100, 1'000, 10'000, 100'000, 1'000'000};
    // A level outside the list falls back to the smallest step.
    return kSteps[kSteps.HasIndex(stepLevel) ? stepLevel : 0];
}

// Capacity has to be above zero, as the fill share is divided by it. With 50 of 200 on the shelf
// and a target of 100, 75% is missing, so 150 are needed; a limit of 100 at once makes it 100.
int RefillAmount(const RefillCase& refill) {
    const auto capacity = static_cast<float>(refill.capacity);
    const int percent = FloorToInt(static_cast<float>(refill.onShelf) / capacity * 100);
    if (percent >= refill.targetPercent)
        return 0;
    const int need = CeilToInt(static_cast<float>(SaturatingSubtract(refill.targetPercent, percent)) / 100 * capacity);
    // The floor of 0 covers a negative room or stock.
    return std::max(std::min({need, refill.inWarehouse, refill.mostAtOnce, refill.room}), 0);
}

// Needs a non-empty list with an open room in it. For rooms 2, 1, 1, 0, 0 with room 1 open, going
// forward from position 4 wraps to closed position 0 and lands on 1; going back from 1 lands on 4.
int NextShelfIndex(const List<int>& rooms, int index, bool reverse, int unlockedRoom) {
    const int last = rooms.Count() - 1;
    const int next = reverse ? (index > 0 ? index - 1 : last) : (index + 1) % rooms.Count();
    if (rooms[next] <= unlockedRoom)
        return next;
    if (reverse)
        return last;
    return static_cast<int>(std::ranges::find_if(rooms, [=](int room) { return room <= unlockedRoom; }) -
                            rooms.begin());
}

int ShelfToFill(const List<FillCase>& pieces, int current) {
    // Pairs compare by the first number, then the second, so any unlocked shelf with room beats a
    // locked one. Full shelves, other furniture and closed rooms rank lowest.
    const auto rank = [&](int index) -> std::pair<int, int> {
        if (index < 0 || index >= pieces.Count())
            return {0, 0};
        const FillCase& piece = pieces[index];
        if (!piece.isShelf || !piece.isInOpenRoom)
            return {0, 0};
        if (!piece.isUnlocked)
            return {1, 0};
        return piece.room > 0 ? std::pair{2, piece.room} : std::pair{0, 0};
    };
    int best = current;
    for (int index = 0; index < pieces.Count(); ++index)
        if (rank(index) > rank(best))
            best = index;
    return best;
}

} // namespace ff
