// The rules by which a shelf shows how full it is.
#pragma once

#include <array>

#include "core/enums/ShopEnums.h"
#include "platform/List.h"

namespace ff {

using ItemCounts = std::array<int, kItemTypeCount>;

/// Rounded up, so that only an empty shelf reads 0.
int ShelfPercent(int items, int capacity);
/// 0 from 75 % up, then 1, 2, and 3 below 25 %.
int ShelfColorLevel(int percent);

/// What each display slot shows next. Every kind of item gets a slot if one is free, and more of them the more there
/// is of it. Items stay where they are as far as possible, so that the display does not shuffle with each sale.
List<EItemType> ArrangeDisplay(List<EItemType> slots, const ItemCounts& counts, int capacity);

} // namespace ff
