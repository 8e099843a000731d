/*
 * Decides how many items a customer takes, and charges for them. The budget divided by the price,
 * capped by the stock, gives an affordable count; a wish is drawn around it, and a separately
 * drawn limit cuts it down. WouldConsider is the test to make first, as the draw itself checks
 * neither the ignore list nor whether one item can be paid for. The draws leave the budget alone:
 * PayFor is what lowers it.
 */
#include "shopfloor/customers/PurchaseRules.h"

#include "core/state/GameInstance.h"
#include "core/tables/CustomerProfile.h"
#include "shopfloor/hub/ShopGameMode.h"
#include "shopfloor/inventory/InventoryBase.h"

namespace ff {

namespace {

BigNumberValue AsBigNumber(int count) {
    return GameInstance::FloatToBigNumberValue(static_cast<float>(count));
}

BigNumberValue Lesser(BigNumberValue a, BigNumberValue b) {
    return a.IsMoreThan(b) ? b : a;
}

BigNumberValue AffordableCount(BigNumberValue budget, BigNumberValue price, int stock) {
    // A budget of 50 at a price of 8, with 20 in stock, gives 6.25; the fraction is kept.
    budget.DivideValue(price);
    if (budget.IsLessThanOrEqualZero())
        return {};
    // The quotient is a plain number of any size, which the other operations can't take until it is carried.
    const float count = std::min(budget.value, static_cast<float>(stock));
    return count < 1000 ? BigNumberValue{ENumberNotation::None, count} : GameInstance::FloatToBigNumberValue(count);
}

/// The part of `amount` that `percent` lacks to a hundred.
BigNumberValue Shortfall(BigNumberValue amount, int percent) {
    amount.MultiplyValue(static_cast<float>(100 - percent) / 100);
    return amount;
}

// With 10 affordable, a minimum of 80 and a maximum of 70, the wish lies between 10 - 2 = 8 and 10
// + 3 = 13. It can thus pass both budget and stock, and a higher maximum percentage narrows the
// range.
BigNumberValue DrawWish(const CustomerProfile& customer, BigNumberValue affordable) {
    BigNumberValue low = affordable;
    low.ReduceValue(Shortfall(affordable, customer.itemWantRandomPercentMin));
    BigNumberValue high = affordable;
    high.AddValue(Shortfall(affordable, customer.itemWantRandomPercentMax));
    BigNumberValue wish;
    wish.RandomRange(low, high);
    return wish;
}

BigNumberValue DrawLimit(const CustomerProfile& customer, const ItemOffer& offer) {
    const auto forThisItem = [&](BigNumberValue count) {
        // An item with enum value 3 divides by 7, so a range of 14 to 28 becomes 2 to 4. The extra
        // is added after the division and so counts in full for dear items too.
        count.DivideValue(static_cast<float>(2 * static_cast<int>(offer.item) + 1));
        count.AddValue(AsBigNumber(offer.extraLimit));
        return count;
    };
    BigNumberValue limit;
    limit.RandomRange(forThisItem(customer.maxItemCountRangeMin), forThisItem(customer.maxItemCountRangeMax));
    return limit;
}

} // namespace

ItemOffer ItemOffer::Current(EItemType item) {
    return {item, InventoryBase::GetItemPrice(item, 0), ShopGameMode::GetUpgradeCustomerBuyLimitExtraAmount(item)};
}

bool WouldConsider(const CustomerProfile& customer, const ItemOffer& offer) {
    return !offer.price.IsMoreThan(customer.maxMoney) && !customer.ignoreItemList.Contains(offer.item);
}

std::optional<BigNumberValue> DrawPurchaseAmount(const CustomerProfile& customer, const ItemOffer& offer, int stock) {
    const BigNumberValue wish = DrawWish(customer, AffordableCount(customer.maxMoney, offer.price, stock));
    if (wish.IsLessThanOrEqualZero())
        return std::nullopt;
    return Lesser(wish, DrawLimit(customer, offer));
}

// Caps again, because the wish can run past the stock that AffordableCount allowed for.
int WholeItems(BigNumberValue amount, int stock) {
    // The stock is compared as a whole number: as a mantissa it would be off by one now and then.
    return std::min(amount.ToInt(), stock);
}

std::optional<int> DrawPurchaseCount(const CustomerProfile& customer, const ItemOffer& offer, int stock) {
    const auto amount = DrawPurchaseAmount(customer, offer, stock);
    return amount ? std::optional(WholeItems(*amount, stock)) : std::nullopt;
}

void PayFor(CustomerProfile& customer, const ItemOffer& offer, float amount) {
    BigNumberValue total = offer.price;
    total.MultiplyValue(amount);
    customer.maxMoney.ReduceValue(total);
}

} // namespace ff
