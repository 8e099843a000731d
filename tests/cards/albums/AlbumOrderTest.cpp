/*
 * Gives the player a handful of cards and checks how each album order arranges the whole
 * collection. SortAlbum returns card indices, twelve to a monster, and takes the counts from
 * CPlayerData, which has to be reset before the test fills it.
 */
#include "cards/albums/AlbumOrder.h"

#include <gtest/gtest.h>
#include <set>

#include "core/state/CPlayerData.h"
#include "support/ManagersTest.h"

namespace ff {
namespace {

using enum ECollectionSortingType;
using AlbumOrderTest = ManagersTest;

// Monsters 1 to 4 are one family, from common to legendary; monster 5 is the next common.
TEST_F(AlbumOrderTest, EachOrderPutsItsCardsFirstAndLosesNone) {
    CPlayerData::CreateDefaultData();
    List<int>& counts = CPlayerData::m_CardCollectedList;
    counts[13] = 2;
    // Index 30 is 2 * 12 + 6, a printing of monster 2.
    counts[30] = 9;
    counts[48] = 2;
    counts[59] = 1;
    // Destiny cards are counted in a list of their own, so this one affects only the cases with
    // isDestiny set.
    CPlayerData::m_CardCollectedDimensionList[100] = 1;

    struct Case {
        ECollectionSortingType order;
        bool isDestiny;
        bool isCompact;
        List<int> first;
    };
    // By amount, 30 leads with nine copies, 13 and 48 tie at two and keep their index order, 59
    // has one, and cards not owned follow from 12.
    const Case cases[] = {
        {Default, false, false, {12, 13, 14}},
        {Amount, false, false, {30, 13, 48, 59, 12, 14}},
        {Amount, true, false, {100, 12, 13}},
        {Fame, false, false, {59, 30, 48, 13, 12, 14}},
        {Fame, true, false, {100, 12}},
        {Type, false, false, {12, 24, 36, 48}},
        {Type, false, true, {48, 13, 30, 59, 12, 24}},
        {Rarity, false, false, {12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 60}},
        {Rarity, false, true, {13, 30, 48, 59, 12, 14}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        const List<int> sorted = SortAlbum(c.order, c.isDestiny, c.isCompact);
        EXPECT_EQ(List<int>(sorted.begin(), sorted.begin() + c.first.Count()), c.first);
        const std::set<int> different(sorted.begin(), sorted.end());
        // With 121 * 12 = 1452 different indices and a list just as long, no card is missing or
        // doubled.
        EXPECT_EQ(different.size(), 121u * 12);
        EXPECT_EQ(sorted.size(), different.size());
    }
}

} // namespace
} // namespace ff
