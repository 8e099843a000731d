// A kind of customer: how often it comes, and what it can spend.
#pragma once

#include <string>

#include "core/enums/ShopEnums.h"
#include "core/numbers/BigNumberValue.h"
#include "platform/List.h"

namespace ff {

struct CustomerProfile {
    std::string name;
    ECustomerType type{};
    /// Percent. The kinds are tried from the last to the first.
    float appearRate = 0;
    BigNumberValue maxMoneyRangeMin;
    BigNumberValue maxMoneyRangeMax;
    /// What one customer has left to spend: set in that customer's own copy, zero in the table.
    BigNumberValue maxMoney;
    /// How many of an item it wants, in percent of what it can afford.
    int itemWantRandomPercentMin = 0;
    int itemWantRandomPercentMax = 0;
    /// The most basic packs it takes at once; dearer items divide this.
    BigNumberValue maxItemCountRangeMin;
    BigNumberValue maxItemCountRangeMax;
    List<EItemType> ignoreItemList;
    /// The weight of buying a single card from a display stand, 0.1 to 1.5.
    float buyCardPercentChance = 0;
};

} // namespace ff
