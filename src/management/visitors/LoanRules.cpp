/*
 * Turns the number of repaid loans into a trust level, and that level into an offer and the sum to
 * repay.
 */
#include "management/visitors/LoanRules.h"

#include "platform/Random.h"
#include "shopfloor/inventory/InventoryBase.h"

namespace ff {

Trust TrustAfter(int repaidLoans, const List<int>& loansPerLevel) {
    int level = 0;
    for (const int needed : loansPerLevel) {
        // Each level uses up its loans: 4 repaid with steps of 2 and 3 give level 1, with 2 of 3
        // towards the next.
        if (repaidLoans < needed)
            return {level, repaidLoans, needed};
        repaidLoans -= needed;
        ++level;
    }
    return {.level = level};
}

Loan DrawLoan(int trustLevel, const List<int>& upgradeLevels) {
    constexpr int kItemsPerLot = 1000;
    const int drawn = std::clamp(Random::Range(0, 2 * trustLevel), 0, kItemTypeCount - 1);
    // An item's supply upgrade has the item's own index.
    int item = drawn;
    // Steps down to an item with an upgrade; item 0 is offered regardless.
    while (item > 0 && upgradeLevels[item] == 0)
        --item;
    // Divides by the drawn index, not the final one: a roll of 150 with index 3 gives 150 / 4 = 37
    // lots, or 37000 items, even if the item stepped down.
    const int lots = Random::Range(10 * trustLevel + 50, 50 * trustLevel + 90) / (drawn + 1);
    return {static_cast<EItemType>(item), lots * kItemsPerLot};
}

BigNumberValue RepaymentFor(Loan loan) {
    constexpr float kWithInterest = 1.3f;
    BigNumberValue cost = InventoryBase::GetVendorItemPrice(loan.item);
    cost.MultiplyValue(static_cast<float>(loan.amount));
    cost.MultiplyValue(kWithInterest);
    return cost;
}

} // namespace ff
