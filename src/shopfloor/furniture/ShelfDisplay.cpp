/*
 * Turns stock counts into a percentage, a colour level and a list of slots, without touching any
 * scene object. ArrangeDisplay works in passes: sold-out kinds are cleared, each missing kind gets
 * one free slot while there are any, and plentiful kinds then grow or shrink to their share.
 */
#include "shopfloor/furniture/ShelfDisplay.h"

#include <algorithm>

#include "platform/Numeric.h"

namespace ff {
namespace {

/// Fills from the first free slot and clears from the last.
void ShowIn(List<EItemType>& slots, EItemType item, int wanted) {
    auto shown = std::count(slots.begin(), slots.end(), item);
    for (auto slot = slots.rbegin(); slot != slots.rend() && shown > wanted; ++slot)
        if (*slot == item) {
            *slot = EItemType::None;
            --shown;
        }
    for (auto slot = slots.begin(); slot != slots.end() && shown < wanted; ++slot)
        if (*slot == EItemType::None) {
            *slot = item;
            ++shown;
        }
}

} // namespace

int ShelfPercent(int items, int capacity) {
    // 1 of 200 is 0.5 percent and reads 1.
    return capacity > 0 ? CeilToInt(static_cast<float>(items) / static_cast<float>(capacity) * 100) : 0;
}

int ShelfColorLevel(int percent) {
    // 60 / 25 is 2 in whole numbers, which gives level 1; anything over 100 is held at level 0.
    return 3 - std::clamp(percent / 25, 0, 3);
}

List<EItemType> ArrangeDisplay(List<EItemType> slots, const ItemCounts& counts, int capacity) {
    if (slots.empty())
        return slots;
    const auto countOf = [&](EItemType item) { return counts.at(static_cast<std::size_t>(item)); };
    for (EItemType& slot : slots)
        if (slot != EItemType::None && countOf(slot) <= 0)
            slot = EItemType::None;

    // Runs before the pass for plentiful kinds, which could otherwise use up the free slots. When
    // slots are short, lower enum values win.
    for (int type = 0; type < kItemTypeCount; ++type) {
        const auto item = static_cast<EItemType>(type);
        if (countOf(item) > 0 && !slots.Contains(item))
            ShowIn(slots, item, 1);
    }
    const int perSlot = std::max(capacity / slots.Count(), 1);
    for (int type = 0; type < kItemTypeCount; ++type) {
        const auto item = static_cast<EItemType>(type);
        if (countOf(item) <= perSlot)
            continue;
        // A capacity of 64 over 8 slots is 8 per slot, so 20 items take one slot and ceil(12 / 8)
        // = 2 more.
        const int extra = CeilToInt(static_cast<float>(countOf(item) - perSlot) / static_cast<float>(perSlot));
        ShowIn(slots, item, SaturatingAdd(extra, 1));
    }
    return slots;
}

} // namespace ff
