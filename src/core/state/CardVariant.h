// One of the twelve printings of a monster's card, and its index in an album.
#pragma once

#include "core/enums/CardEnums.h"
#include "core/enums/EMonsterType.h"

namespace ff {

/// Every border, plain and foil.
inline constexpr int kVariantsPerMonster = 2 * kCardBorderCount;
/// Added to a ghost card's index, it names the black printing of that card.
inline constexpr int kBlackGhostOffset = 1000;

/// The first twelve indices belong to `EMonsterType::None` and hold no card. Artifacts have no index.
struct CardVariant {
    EMonsterType monster = EMonsterType::None;
    ECardBorderType border = ECardBorderType::Base;
    bool isFoil = false;

    static constexpr CardVariant FromIndex(int index) {
        return {static_cast<EMonsterType>(index / kVariantsPerMonster),
                static_cast<ECardBorderType>(index % kCardBorderCount),
                index % kVariantsPerMonster >= kCardBorderCount};
    }
    constexpr int Index() const {
        return static_cast<int>(monster) * kVariantsPerMonster + static_cast<int>(border) +
               (isFoil ? kCardBorderCount : 0);
    }

    bool operator==(const CardVariant&) const = default;
};

} // namespace ff
