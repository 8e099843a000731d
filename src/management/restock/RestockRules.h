// What an order costs, and which orders the store manager can afford.
#pragma once

#include "core/numbers/BigNumberValue.h"
#include "platform/List.h"

namespace ff {

struct RestockItemData;

BigNumberValue RestockPrice(const RestockItemData& order, BigNumberValue vendorPrice, int itemCountMultiplier);

struct ManagerOrders {
    /// Positions in the list of prices.
    List<int> chosen;
    BigNumberValue spent;
};
/// Takes each order in turn that what is left of the coins still pays for.
ManagerOrders ChooseManagerOrders(const List<BigNumberValue>& prices, BigNumberValue coins);

} // namespace ff
