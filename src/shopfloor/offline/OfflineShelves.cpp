/*
 * Simulates customers shopping on a private copy of the shelves and writes the losses back in one
 * go. The constructor takes the copy, Serve draws it down one customer at a time while tallying
 * what was taken, and Commit passes the tally to InventoryBase. Until Commit runs, the real
 * shelves still show the old counts, so a second copy made before then would sell the same goods
 * again.
 */
#include "shopfloor/offline/OfflineShelves.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/tables/CustomerProfile.h"
#include "platform/Random.h"
#include "shopfloor/inventory/InventoryBase.h"

namespace ff {

OfflineShelves::OfflineShelves() : m_Taken(kShelfTypeCount, List<int>(kItemTypeCount)) {
    // Every item gets an offer, stocked or not, so that the item's number is its index in
    // `m_Offers`.
    for (int item = 0; item < kItemTypeCount; ++item)
        m_Offers.push_back(ItemOffer::Current(static_cast<EItemType>(item)));
    for (int index = 0; index < kShelfTypeCount; ++index) {
        Shelf shelf{static_cast<EShelfType>(index), {}};
        for (const EItemType item : InventoryBase::GetAvailableShelfItem(shelf.type))
            shelf.piles.push_back({item, InventoryBase::GetShelfItemAmount(shelf.type, item)});
        if (!shelf.piles.empty())
            m_Shelves.push_back(std::move(shelf));
    }
}

// Draws evenly among the piles that the customer would consider, whatever their size. A shelf has
// at most one pile per item, so the array can't run out. The pointer holds until a pile is erased.
OfflineShelves::Pile* OfflineShelves::ChoosePile(Shelf& shelf, const CustomerProfile& customer) const {
    std::array<Pile*, kItemTypeCount> candidates{};
    int count = 0;
    for (Pile& pile : shelf.piles)
        if (WouldConsider(customer, m_Offers[pile.item]))
            candidates.at(count++) = &pile;
    return count > 0 ? candidates.at(Random::Range(0, count)) : nullptr;
}

// The customer is a copy that lasts for the whole walk, so what PayFor changes at one shelf counts
// at the next.
void OfflineShelves::Serve(CustomerProfile customer, List<StockItem>& purchases) {
    for (Shelf& shelf : m_Shelves) {
        Pile* pile = ChoosePile(shelf, customer);
        if (!pile)
            continue;
        const ItemOffer& offer = m_Offers[pile->item];
        // No amount becomes zero, and the check below then moves on to the next shelf.
        const BigNumberValue amount = DrawPurchaseAmount(customer, offer, pile->count).value_or(BigNumberValue());
        const int count = WholeItems(amount, pile->count);
        if (count < 1)
            continue;
        // Unlike on the floor, the budget also pays for the fraction of an item.
        const float exactAmount = amount.value * std::pow(1000.0f, static_cast<float>(amount.notation));
        // An amount of 2.5 is paid as 2.5, but a pile of 2 limits the payment to 2.
        PayFor(customer, offer, std::min(exactAmount, static_cast<float>(pile->count)));
        purchases.push_back({offer.item, count});
        m_Taken[shelf.type][offer.item] += count;
        pile->count -= count;
        // Comes last because erasing invalidates `pile`.
        if (pile->count == 0)
            std::erase_if(shelf.piles, [](const Pile& other) { return other.count == 0; });
    }
    // Done after the loop, since erasing a shelf inside it would upset the iteration. IsSoldOut
    // depends on empty shelves going.
    std::erase_if(m_Shelves, [](const Shelf& shelf) { return shelf.piles.empty(); });
}

// One removal for each shelf and item, so thousands of purchases cause few events. The tally is
// not cleared, and a second call would take everything again.
void OfflineShelves::Commit() const {
    for (int shelf = 0; shelf < kShelfTypeCount; ++shelf)
        for (int item = 0; item < kItemTypeCount; ++item)
            if (const int taken = m_Taken[shelf][item]; taken > 0)
                InventoryBase::RemoveShelfItem(static_cast<EShelfType>(shelf), static_cast<EItemType>(item), taken);
}

} // namespace ff
