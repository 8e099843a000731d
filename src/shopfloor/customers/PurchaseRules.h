// What a customer makes of an item on a shelf. Customers on the floor and those imagined for the time away decide
// by the same rules.
#pragma once

#include <optional>

#include "core/enums/ShopEnums.h"
#include "core/numbers/BigNumberValue.h"

namespace ff {

struct CustomerProfile;

/// The terms on which an item is sold.
struct ItemOffer {
    /// As the player's upgrades and ghost cards stand now.
    static ItemOffer Current(EItemType item);

    EItemType item = EItemType::None;
    BigNumberValue price;
    /// Added to the most that a customer takes at once.
    int extraLimit = 0;
};

/// The customer can pay for one, and doesn't scorn the item.
bool WouldConsider(const CustomerProfile& customer, const ItemOffer& offer);

/// How many of the `stock` on the shelf the customer takes: a wish drawn around what the budget covers, cut to a
/// limit that is lower for dearer items. Nothing if there is no wish, and 0 if the limit leaves none.
std::optional<BigNumberValue> DrawPurchaseAmount(const CustomerProfile& customer, const ItemOffer& offer, int stock);
/// The items that an amount comes to. From a thousand on it can have a fraction.
int WholeItems(BigNumberValue amount, int stock);
/// Both of the above.
std::optional<int> DrawPurchaseCount(const CustomerProfile& customer, const ItemOffer& offer, int stock);

/// Takes the price off the budget, which a generous wish can overdraw.
void PayFor(CustomerProfile& customer, const ItemOffer& offer, float amount);

} // namespace ff
