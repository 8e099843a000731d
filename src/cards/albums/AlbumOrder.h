// The five orders in which an album lays out its cards.
#pragma once

#include "core/enums/CardEnums.h"
#include "platform/List.h"

namespace ff {

/// The index of every card in play, in display order, by the counts of the normal or the destiny album.
/// `isCompact` moves the missing cards of the orders `Type` and `Rarity` behind all that are owned.
List<int> SortAlbum(ECollectionSortingType order, bool isDimensionAlbum, bool isCompact = false);

} // namespace ff
