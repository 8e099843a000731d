// The shelves as the imagined customers of a time away find them. A night brings some ten thousand customers to
// every shelf, so prices are looked up once, and the real shelves hear of their losses once, at the end.
#pragma once

#include "platform/List.h"
#include "shopfloor/customers/PurchaseRules.h"
#include "shopfloor/inventory/StockItem.h"

namespace ff {

class OfflineShelves {
public:
    /// Copies what stands on the shelves now.
    OfflineShelves();

    bool IsSoldOut() const { return m_Shelves.empty(); }
    /// The customer passes every shelf and takes at most one kind of item from each.
    void Serve(CustomerProfile customer, List<StockItem>& purchases);
    /// Takes what was bought off the real shelves. Call it once.
    void Commit() const;

private:
    struct Pile {
        EItemType item;
        int count;
    };
    struct Shelf {
        EShelfType type;
        /// None is empty.
        List<Pile> piles;
    };

    Pile* ChoosePile(Shelf& shelf, const CustomerProfile& customer) const;

    /// By item.
    List<ItemOffer> m_Offers;
    /// Those that still hold something.
    List<Shelf> m_Shelves;
    /// By shelf, then by item.
    List<List<int>> m_Taken;
};

} // namespace ff
