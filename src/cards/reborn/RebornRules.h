// What a reborn pays, and what it leaves of the player's state.
#pragma once

#include "core/enums/ENumberNotation.h"
#include "core/enums/ProgressEnums.h"

namespace ff {

/// How far a run has come.
struct RunSummary {
    ENumberNotation highestValue{};
    ENumberNotation highestSpending{};
    /// Of the normal album.
    int differentCards = 0;
    int cards = 0;
    int upgradeLevels = 0;
    int shelfLevels = 0;
};

RunSummary SummariseRun();
/// `ghostBonus` is a fraction: 0.15 for 15 %.
int RebornDestinyPoints(const RunSummary& run, int rebornCount, float ghostBonus);

/// Destiny powers, and the pack storage that was bought with gems.
bool OutlastsReborn(EUpgradeType upgrade);
/// Starts the next run, with so many more destiny points. It neither saves nor reloads.
void ResetForReborn(int destinyPoints);

} // namespace ff
