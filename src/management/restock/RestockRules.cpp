/*
 * Prices a restock order and picks affordable ones greedily, working only on the values passed in.
 */
#include "management/restock/RestockRules.h"

#include "core/tables/StockItemData_Datatome.h"
#include "platform/Numeric.h"

namespace ff {

// The unit discount comes off before the quantity, the order discount after it. Vendor price 10,
// discounts 1 and 20, 5 items and multiplier 100 give (10 - 1) * 500 - 20 * 100 = 2500.
BigNumberValue RestockPrice(const RestockItemData& order, BigNumberValue vendorPrice, int itemCountMultiplier) {
    BigNumberValue price = vendorPrice;
    price.ReduceValue(order.m_BaseCostDiscount);
    price.MultiplyValue(static_cast<float>(SaturatingMultiply(order.itemCount, itemCountMultiplier)));
    BigNumberValue discount = order.m_TotalCostDiscount;
    discount.MultiplyValue(static_cast<float>(itemCountMultiplier));
    price.ReduceValue(discount);
    return price;
}

ManagerOrders ChooseManagerOrders(const List<BigNumberValue>& prices, BigNumberValue coins) {
    ManagerOrders orders;
    for (int i = 0; i < prices.Count(); ++i) {
        BigNumberValue left = coins;
        left.ReduceValue(orders.spent);
        // An order that is too dear is skipped and the search goes on: 100 coins against 60, 50
        // and 30 take positions 0 and 2 and spend 90.
        if (left.IsMoreThanOrEqual(prices[i])) {
            orders.chosen.push_back(i);
            orders.spent.AddValue(prices[i]);
        }
    }
    return orders;
}

} // namespace ff
