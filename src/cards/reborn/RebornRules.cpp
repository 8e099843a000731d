/*
 * Turns a finished run into destiny points and then clears the run. SummariseRun gathers the
 * figures from CPlayerData, RebornDestinyPoints works on its arguments alone, and ResetForReborn
 * writes the new state back. The points must be worked out before the reset, which clears upgrade
 * levels that they count.
 */
#include "cards/reborn/RebornRules.h"

#include <algorithm>
#include <numeric>

#include "core/state/CPlayerData.h"
#include "core/state/InventoryRules.h"
#include "platform/Numeric.h"

namespace ff {

namespace {

int Sum(const List<int>& values) {
    return std::accumulate(values.begin(), values.end(), 0, SaturatingAdd);
}

} // namespace

RunSummary SummariseRun() {
    return {.highestValue = CPlayerData::m_HighestValueReached.notation,
            .highestSpending = CPlayerData::m_HighestSpendingReached.notation,
            .differentCards = CPlayerData::GetCardCollectedAmount(false),
            .cards = Sum(CPlayerData::m_CardCollectedList),
            .upgradeLevels = Sum(CPlayerData::m_UpgradeList),
            .shelfLevels = SumOfShelfLevels()};
}

// Notation steps 3 and 2, 100 different cards, 250 cards, 12 upgrade levels and 10 shelf levels
// give 25 + 300 + 25 + 2 + 3 = 355. Each integer division drops its remainder.
int RebornDestinyPoints(const RunSummary& run, int rebornCount, float ghostBonus) {
    constexpr int kMostRewardedReborns = 31;
    constexpr float kBonusPerReborn = 0.02f;
    const std::int64_t steps = static_cast<int>(run.highestValue) + static_cast<int>(run.highestSpending);
    int points = SaturateToInt(5 * steps + 3 * run.differentCards + run.cards / 10 + run.upgradeLevels / 5 +
                               run.shelfLevels / 3);
    // The bonus compounds and is rounded in each round: after two earlier reborns, 355 becomes 362
    // and then 369. A total of 20 stays put, as 0.4 rounds to 0. Reborns past the 31st add no
    // further rounds.
    for (int reborn = 0; reborn < std::min(rebornCount, kMostRewardedReborns); ++reborn)
        points = SaturatingAdd(points, RoundToInt(static_cast<float>(points) * kBonusPerReborn));
    // Applied last, on the compounded total, and rounded down: 369 with 0.15 gains 55 and ends at
    // 424.
    return SaturatingAdd(points, FloorToInt(static_cast<float>(points) * ghostBonus));
}

bool OutlastsReborn(EUpgradeType upgrade) {
    using enum EUpgradeType;
    return (upgrade >= DestinyExtraGold && upgrade <= DestinyCustomerCountMax) ||
           upgrade == BasicCardPackCollectionUsingGemMax || upgrade == RareCardPackCollectionUsingGemMax ||
           upgrade == EpicCardPackCollectionUsingGemMax || upgrade == LegendaryCardPackCollectionUsingGemMax;
}

void ResetForReborn(int destinyPoints) {
    // Works on a copy taken before CreateDefaultData and put back after it, so the surviving
    // levels do not depend on what the defaults do to the list.
    List<int> levels = CPlayerData::m_UpgradeList;
    for (int upgrade = 0; upgrade < levels.Count(); ++upgrade)
        if (!OutlastsReborn(static_cast<EUpgradeType>(upgrade)))
            levels[upgrade] = 0;
    CPlayerData::CreateDefaultData(true);
    CPlayerData::m_UpgradeList = std::move(levels);

    CPlayerData::m_IsRebornChecking = true;
    CPlayerData::m_RebornCount = SaturatingAdd(CPlayerData::m_RebornCount, 1);
    CPlayerData::m_DestinyPoint = SaturatingAdd(CPlayerData::m_DestinyPoint, destinyPoints);
    CPlayerData::m_CloudSaveCountdown = 0;
    // Stands with a card of type 0 are emptied, price included. Stands with destiny cards are left
    // as they are.
    for (SaleCardData& stand : CPlayerData::m_SaleCardDataList)
        if (stand.cardType == 0)
            stand = {};
}

} // namespace ff
