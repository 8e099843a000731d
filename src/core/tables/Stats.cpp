/*
 * Reads, names, subtracts and raises the six stats through one table of member pointers, so that
 * the loops treat every field alike.
 */
#include "core/tables/Stats.h"

#include <array>

#include "platform/Numeric.h"

namespace ff {
namespace {

// One index serves both arrays: a field moved here must move in `kNames` too.
constexpr std::array<int Stats::*, Stats::kCount> kFields{&Stats::HP,       &Stats::Strength, &Stats::Magic,
                                                          &Stats::Vitality, &Stats::Spirit,   &Stats::Speed};
constexpr std::array<const char*, Stats::kCount> kNames{Term("Health"),   Term("Strength"), Term("Magic"),
                                                        Term("Vitality"), Term("Spirit"),   Term("Speed")};

constexpr float kGrowthPerLevel = 1.1f;
constexpr float kExtraHealthPerLevel = 0.01f;

bool IsStat(int index) {
    return index >= 0 && index < Stats::kCount;
}

} // namespace

int Stats::GetStatAmount(int index) const {
    return IsStat(index) ? this->*kFields[static_cast<std::size_t>(index)] : 0;
}

Text Stats::GetStatName(int index) {
    return IsStat(index) ? Tr(kNames[static_cast<std::size_t>(index)]) : Text();
}

void Stats::Difference(const Stats& stat) {
    for (const auto field : kFields)
        this->*field = SaturatingSubtract(this->*field, stat.*field);
}

int Stats::GetStatMultiplied(int statAmount) {
    // Rounding up lets even small stats grow: 1 becomes 2, and 15 becomes 17.
    return CeilToInt(static_cast<float>(statAmount) * kGrowthPerLevel);
}

void Stats::UpdateStatBasedOnLevel(int level) {
    // Level 1 or below changes nothing. Stats that were already raised would be raised again from
    // where they stand.
    for (int reached = 1; reached < level; ++reached) {
        // Taken before the loop below raises HP: 295 gives 3 extra and grows to 325, so 328 in
        // all. Afterwards it would be 4.
        const int extraHealth = CeilToInt(static_cast<float>(HP) * kExtraHealthPerLevel);
        for (const auto field : kFields)
            this->*field = GetStatMultiplied(this->*field);
        HP = SaturatingAdd(HP, extraHealth);
    }
}

} // namespace ff
