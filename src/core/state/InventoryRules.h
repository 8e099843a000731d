// The few inventory rules that the player's own formulas rest on, or that rules on every floor read: the vendor's
// price, what the ghost cards on display add, and the shelves' levels. The inventory front (`InventoryBase`) offers the
// first ones to the shop as they are here.
#pragma once

#include "core/enums/CardEnums.h"
#include "core/enums/EMonsterType.h"
#include "core/enums/ShopEnums.h"
#include "core/numbers/BigNumberValue.h"

namespace ff::inventory {

/// What the vendor asks for one item; nothing for `None`.
BigNumberValue VendorItemPrice(EItemType itemType);
/// The place of a monster's ghost card in the table, 0 if it has none.
int GhostCardIndex(EMonsterType monsterType);
/// What the ghost cards in force add to an effect, as a fraction of the base: 0 when none is displayed.
float GhostCardEffectMultiplier(EGhostCardEffect effect);

} // namespace ff::inventory

namespace ff {

/// The levels of all the player's shelves together.
int SumOfShelfLevels();

} // namespace ff
