// The steps that the game's rules know by number, and the way back into a first part that was left half done.
#pragma once

#include "core/numbers/BigNumberValue.h"
#include "core/state/TutorialParts.h"

namespace ff::tutorial {

// Steps of `kPreparing`.
inline constexpr int kBuySupplyStep = 2;
inline constexpr int kCollectOrderStep = 5;
inline constexpr int kUnlockShelfStep = 7;
inline constexpr int kUpgradeCounterStep = 10;
// Steps of `kTrading`.
inline constexpr int kSecondSupplyStep = 8;

/// The basic packs in the first order, and the sales that earn the first collection pack.
inline constexpr int kPackGoal = 1000;

struct Progress {
    int step = 0;
    int supplyLevel = 0;
    int packsInStock = 0;
    bool hasFirstShelf = false;
    int counterLevel = 0;
};

struct Resumption {
    int step = 0;
    /// The least that the player must have there.
    BigNumberValue coins{};
    int packsInStock = 0;

    bool operator==(const Resumption&) const = default;
};

/// The step can be ahead of the shop: each one goes to the cloud at once, and the rest of the save only now and then.
Resumption ResumeFrom(const Progress& saved);

} // namespace ff::tutorial
