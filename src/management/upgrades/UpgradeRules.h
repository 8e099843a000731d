// What an upgrade's next level costs and does, and what levels unlock.
#pragma once

#include <string>

#include "core/tables/UpgradeDataList.h"

namespace ff {

/// True for `EUpgradeType::None`.
bool HasUpgradeLevel(EUpgradeType type, int level);
/// The factor that a destiny power of that level puts on a price or a duration: from 1 down to a half.
float DestinyDiscount(int level);

int MaxUpgradeLevel(const UpgradeDataList& upgrade);
/// From that level, which is below the highest, to the next.
UpgradeData UpgradePrice(const UpgradeDataList& upgrade, int level, bool isDestinyPower);

struct StatChange {
    std::string before;
    std::string after;
};
/// The stat at that level and at the next. Sell prices and storage caps are read from the player state.
StatChange UpgradeStatChange(const UpgradeDataList& upgrade, int level);

/// Reports the achievement for having an item on sale, if that is what the upgrade is for.
void ReportSupplyAchievement(EUpgradeType type);

} // namespace ff
