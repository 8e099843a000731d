// A monster's six stats. The card face prints four of them.
#pragma once

#include "platform/text/Text.h"

namespace ff {

struct Stats {
    static constexpr int kCount = 6;

    /// The indices follow the order of the fields. Any other index gives 0, or an empty name.
    int GetStatAmount(int index) const;
    static Text GetStatName(int index);

    void DeepCopy(const Stats& stat) { *this = stat; }
    /// Subtracts the other's stats from these.
    void Difference(const Stats& stat);
    /// A stat one level higher.
    static int GetStatMultiplied(int statAmount);
    /// Raises stats of level 1 to that level.
    void UpdateStatBasedOnLevel(int level);

    int HP = 0;
    int Strength = 0;
    int Magic = 0;
    int Vitality = 0;
    int Spirit = 0;
    int Speed = 0;
};

} // namespace ff
