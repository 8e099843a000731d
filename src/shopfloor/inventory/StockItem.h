// A quantity of one item that was delivered or sold while the player was away.
#pragma once

#include "core/enums/ShopEnums.h"
#include "core/numbers/BigNumberValue.h"

namespace ff {

struct StockItem {
    EItemType item = EItemType::None;
    int count = 0;
    /// Seconds since the delivery arrived.
    float overtime = 0;
    BigNumberValue earning{};
};

} // namespace ff
