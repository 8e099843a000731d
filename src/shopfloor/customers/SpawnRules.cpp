/*
 * Turns upgrade levels, ghost cards and time away into spawn intervals, starting crowds and
 * customer profiles. A profile is drawn in two steps: DrawTablePosition picks the kind, with
 * CollectorBonus added to its chance, and DrawCustomerProfile copies that entry and rolls its
 * budget. The table needs at least one entry, as position 0 is the fallback when no other wins.
 */
#include "shopfloor/customers/SpawnRules.h"

#include <array>

#include "core/state/CPlayerData.h"
#include "core/tables/CustomerProfile.h"
#include "platform/Math.h"
#include "platform/Numeric.h"
#include "platform/Random.h"
#include "shopfloor/inventory/InventoryBase.h"

namespace ff {

namespace {

/// Chances are in hundredths of a percent.
constexpr int kCertain = 10'000;

/// What the collectors, who stand at the end of the table, gain from ghost cards and upgrades.
int CollectorBonus(int tablePosition) {
    constexpr int kFirstCollector = 4;
    constexpr int kBonusPerLevel = 10;
    constexpr std::array<std::pair<EGhostCardEffect, EUpgradeType>, 4> kSources{{
        {EGhostCardEffect::CollectorChance, EUpgradeType::CustomerCollectorSpawnRate},
        {EGhostCardEffect::SuperCollectorChance, EUpgradeType::CustomerSuperCollectorSpawnRate},
        {EGhostCardEffect::UltimateCollectorChance, EUpgradeType::CustomerUltimateCollectorSpawnRate},
        {EGhostCardEffect::LegendaryCollectorChance, EUpgradeType::CustomerLegendCollectorSpawnRate},
    }};
    // Positions 4 to 7 map to 0 to 3. A lower one goes negative and wraps to a huge unsigned
    // value, so the one comparison below turns it away along with those past the end.
    const auto index = static_cast<std::size_t>(tablePosition - kFirstCollector);
    if (index >= kSources.size())
        return 0;
    const auto [effect, upgrade] = kSources[index];
    return RoundToInt(100 * InventoryBase::GetGhostCardEffectMultiplier(effect)) +
           kBonusPerLevel * CPlayerData::m_UpgradeList[upgrade];
}

int DrawTablePosition(const List<CustomerProfile>& table, ETypeBoosts boosts) {
    // The first entry is the answer whether or not it wins its own draw.
    for (int position = table.Count() - 1; position > 0; --position) {
        const CustomerProfile& entry = table[position];
        const int boost = boosts == ETypeBoosts::Counted ? CPlayerData::m_CustomerPercentageAdd[entry.type] : 0;
        // An appearRate of 5 with a boost of 2 makes 700 of 10,000, before any bonus. Later
        // entries are tried first: if the last has 10 percent and the one before it 20, the latter
        // comes up in about 18 percent of draws.
        const int chance = RoundToInt(100 * entry.appearRate) + 100 * boost + CollectorBonus(position);
        if (chance >= Random::Range(0, kCertain))
            return position;
    }
    return 0;
}

float LevelOf(EUpgradeType upgrade) {
    return static_cast<float>(CPlayerData::m_UpgradeList[upgrade]);
}

} // namespace

float TimePerCustomer(float baseSeconds, int upgradeLevel, float shortestSeconds) {
    constexpr float kSecondsSavedPerLevel = 0.1f;
    return std::max(baseSeconds - kSecondsSavedPerLevel * static_cast<float>(upgradeLevel), shortestSeconds);
}

int DrawStartCustomerCount(const StartCrowdInput& input) {
    constexpr double kSecondsPerLeaver = 300;
    constexpr int kNewPlayerDays = 8;
    constexpr int kLevelsPerRegular = 13;

    // 3,000 seconds away makes 10 + 1 = 11 leavers. From 25 at closing, 14 stay, or 20 for a new
    // player, who loses half of the 11, rounded down.
    const int leavers = SaturatingAdd(RoundToInt(input.secondsAway / kSecondsPerLeaver), 1);
    const int stayed = input.playerAgeDays >= kNewPlayerDays
                           ? Clamp(SaturatingSubtract(input.countOnClose, leavers), 0, 30)
                           : Clamp(SaturatingSubtract(input.countOnClose, leavers / 2), 10, 40);
    const int regulars = Clamp(input.upgradeLevels / kLevelsPerRegular, 1, 30);
    const int drawn = Random::Range(stayed / 2 + 1, stayed + 3);
    return drawn < regulars ? regulars : std::min(drawn, input.countOnClose);
}

CustomerProfile DrawCustomerProfile(const List<CustomerProfile>& table, ETypeBoosts boosts) {
    CustomerProfile profile = table[DrawTablePosition(table, boosts)];
    BigNumberValue& budget = profile.maxMoney;
    budget.RandomRange(profile.maxMoneyRangeMin, profile.maxMoneyRangeMax);
    // The range has to be rolled first, since it sets the budget that the factors then multiply.
    // They compound: four levels of the first upgrade and two of the second give 1.2 x 1.2 = 1.44.
    budget.MultiplyValue(1 + 0.05f * LevelOf(EUpgradeType::CustomerSpendingPower));
    budget.MultiplyValue(1 + 0.1f * LevelOf(EUpgradeType::DestinyCustomerSpending));
    budget.MultiplyValue(1 + InventoryBase::GetGhostCardEffectMultiplier(EGhostCardEffect::CustomerSpendingPower));
    return profile;
}

} // namespace ff
