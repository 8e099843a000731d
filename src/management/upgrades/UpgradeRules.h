// What an upgrade's next level costs and does, and what levels unlock.
#pragma once

#include <optional>
#include <string>

#include "core/numbers/BigNumberValue.h"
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

/// An order that a supply upgrade unlocks: at which level of which upgrade, and how many it delivers.
struct SupplyOrder {
    EUpgradeType unlockType = EUpgradeType::None;
    int unlockLevel = 0;
    int count = 0;
};
/// The biggest order of a supply upgrade so far, "-" if none, and the one that its next level adds: what a supply
/// row shows in place of its levels. None if the next level adds no order.
std::optional<StatChange> SupplyOrderChange(const List<SupplyOrder>& orders, EUpgradeType supply, int level);

/// A level as it is on offer. The row may be bound to another upgrade by the time the server answers.
struct UpgradeOffer {
    EUpgradeType type = EUpgradeType::None;
    int upgradeIndex = 0;
    bool isDestinyPower = false;
    BigNumberValue goldCost;
    int gemCost = 0;
    int fameCost = 0;
};

/// Pays for the offer, gems aside, and raises its level by one. Returns the new level.
int PayAndRaise(const UpgradeOffer& offer);

/// Reports the achievement for having an item on sale, if that is what the upgrade is for.
void ReportSupplyAchievement(EUpgradeType type);

} // namespace ff
