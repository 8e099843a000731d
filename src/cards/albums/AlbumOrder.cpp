/*
 * Gives every card an integer rank for the chosen order, sorts by rank and then index, and returns
 * only the indices. Counts and fame come from CPlayerData at the time of the call, so the result
 * has to be built anew when the cards change.
 */
#include "cards/albums/AlbumOrder.h"

#include <algorithm>
#include <utility>

#include "core/state/CPlayerData.h"
#include "core/tables/MonsterData_Datatome.h"
#include "core/tables/Tables.h"
#include "platform/Numeric.h"

namespace ff {

namespace {

/// Lower ranks come first.
int Rank(ECollectionSortingType order, int index, bool isDimensionAlbum) {
    const CardVariant card = CardVariant::FromIndex(index);
    const int count = CPlayerData::GetCardAmountByIndex(index, isDimensionAlbum);
    switch (order) {
    // Negated to put the largest count first: 5 copies rank as -5, ahead of 2 copies at -2.
    case ECollectionSortingType::Amount: return SaturatingSubtract(0, count);
    case ECollectionSortingType::Fame:
        return count > 0 ? -CPlayerData::GetCardFameAmount(card.monster, card.border, card.isFoil, isDimensionAlbum)
                         : 0;
    // The remainder is the same for one variant of every monster, which groups the cards by
    // variant.
    case ECollectionSortingType::Type: return index % kVariantsPerMonster;
    case ECollectionSortingType::Rarity: return static_cast<int>(Tables::Monsters().m_DataList[card.monster].Rarity);
    default: return 0;
    }
}

} // namespace

List<int> SortAlbum(ECollectionSortingType order, bool isDimensionAlbum, bool isCompact) {
    // Indices start at one full set of variants, so the end is one set further too: 3 monsters
    // fill the sets 1 to 3.
    const int end = (Tables::Monsters().m_ShownMonsterList.Count() + 1) * kVariantsPerMonster;
    // Rank, then index: cards of one rank keep the default order.
    std::vector<std::pair<int, int>> ranked;
    for (int index = kVariantsPerMonster; index < end; ++index)
        ranked.emplace_back(Rank(order, index, isDimensionAlbum), index);
    std::sort(ranked.begin(), ranked.end());

    List<int> indices;
    for (const auto& [rank, index] : ranked)
        indices.push_back(index);
    if (isCompact && (order == ECollectionSortingType::Type || order == ECollectionSortingType::Rarity))
        std::ranges::stable_partition(indices,
                                      [=](int index) { return CPlayerData::IsCardUnlocked(index, isDimensionAlbum); });
    return indices;
}

} // namespace ff
