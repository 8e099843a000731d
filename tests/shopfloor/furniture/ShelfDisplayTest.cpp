#include "shopfloor/furniture/ShelfDisplay.h"

#include <gtest/gtest.h>

namespace ff {
namespace {

TEST(ShelfDisplay, RoundsThePercentageUpAndColoursItByQuarter) {
    const struct {
        int items, capacity, percent, colour;
    } cases[] = {{30, 40, 75, 0}, {29, 40, 73, 1}, {10, 40, 25, 2}, {1, 200, 1, 3}, {0, 40, 0, 3}, {50, 40, 125, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(ShelfPercent(c.items, c.capacity), c.percent);
        EXPECT_EQ(ShelfColorLevel(c.percent), c.colour);
    }
}

/// A slot is written as its item's number, or as a dot.
std::string Arrange(const std::string& shown, const ItemCounts& counts, int capacity) {
    List<EItemType> slots;
    for (const char slot : shown)
        slots.push_back(slot == '.' ? EItemType::None : static_cast<EItemType>(slot - '0'));
    std::string result;
    for (const EItemType slot : ArrangeDisplay(slots, counts, capacity))
        result += slot == EItemType::None ? '.' : static_cast<char>('0' + static_cast<int>(slot));
    return result;
}

TEST(ShelfDisplay, GivesEachItemSlotsByItsAmount) {
    const struct {
        const char* before;
        ItemCounts counts;
        int capacity;
        const char* after;
    } cases[] = {
        {"....", {25}, 40, "000."},
        {"000.", {15}, 40, "00.."},
        {"00..", {5}, 40, "00.."}, // The last slot's worth keeps what it has.
        {"00..", {0}, 40, "...."},
        {"....", {39, 0, 1}, 40, "0200"}, // Every kind is shown before any is shown twice.
        {"0000", {35, 5}, 40, "0000"},
        {"1100", {15, 0, 3}, 40, "2.00"},
        {"....", {2}, 3, "00.."}, // Fewer places than slots.
        {"", {5}, 40, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Arrange(c.before, c.counts, c.capacity), c.after) << c.before;
}

} // namespace
} // namespace ff
