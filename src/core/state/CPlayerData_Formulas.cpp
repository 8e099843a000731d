// The multipliers and limits that follow from the state, and the store manager's switches.
#include "core/state/CPlayerData.h"

#include "core/state/InventoryRules.h"

#include <algorithm>
#include <array>

#include "core/numbers/DurationParts.h"
#include "platform/Numeric.h"

namespace ff {
namespace {

/// Three boosts of 1.4, 1 and 2, which every player has. Sales and store points get the same.
constexpr float kPermanentBoost = 4.4f;
constexpr float kEarningPerDestinyLevel = 0.02f;

constexpr int kOfflineCapHours = 14;
/// The least hours before a reminder, by the player's logins a day.
constexpr std::array kReminderHoursByLogins{24, 12, 6, 4, 4, 2};

/// Items that the store manager puts on a shelf at once, for each notation that the player's wealth has reached.
constexpr int kAutoFillPerStep = 30;

constexpr int kBasePackStorage = 5;
constexpr int kPackStoragePerGemLevel = 5;

/// The store manager's switches are saved as numbers.
constexpr int kSwitchOn = 0;
constexpr int kSwitchOff = 1;

bool Toggle(int& managerSwitch) {
    managerSwitch = managerSwitch == kSwitchOn ? kSwitchOff : kSwitchOn;
    return managerSwitch == kSwitchOn;
}

} // namespace

float CPlayerData::GetEarningMultiplier() {
    const auto destinyLevel = static_cast<float>(m_UpgradeList[EUpgradeType::DestinyExtraGold]);
    return (kPermanentBoost + kEarningPerDestinyLevel * destinyLevel) *
           (1 + inventory::GhostCardEffectMultiplier(EGhostCardEffect::MoreMoney));
}

float CPlayerData::GetOffflineTimeMax(bool useDynamicPushAdjustment) {
    int hours = kOfflineCapHours;
    if (useDynamicPushAdjustment) {
        const int logins = SaturatingAdd(m_DailyLoginCount, m_AverageDailyLoginCount) / 2;
        const int last = static_cast<int>(kReminderHoursByLogins.size()) - 1;
        hours = std::max(hours, kReminderHoursByLogins[static_cast<std::size_t>(std::clamp(logins, 0, last))]);
    }
    return static_cast<float>(hours * kSecondsPerHour);
}

int CPlayerData::AutoFillShelfMaxAmountPerSecond() {
    return SaturatingMultiply(kAutoFillPerStep, SaturatingAdd(static_cast<int>(m_HighestSpendingReached.notation), 1));
}

BigNumberValue CPlayerData::GetMoneyBoostMinimum() {
    struct Floor {
        EUpgradeType supply;
        EItemType item;
        float itemCount;
    };
    static constexpr Floor kDearestFirst[] = {
        {EUpgradeType::LegendaryCardBoxSupply, EItemType::LegendaryCardBox, 23},
        {EUpgradeType::LegendaryCardPackSupply, EItemType::LegendaryCardPack, 32},
        {EUpgradeType::EpicCardBoxSupply, EItemType::EpicCardBox, 34},
        {EUpgradeType::EpicCardPackSupply, EItemType::EpicCardPack, 36},
    };
    for (const Floor& floor : kDearestFirst) {
        if (m_UpgradeList[floor.supply] > 0) {
            BigNumberValue minimum = inventory::VendorItemPrice(floor.item);
            minimum.MultiplyValue(floor.itemCount);
            return minimum;
        }
    }
    return {};
}

int CPlayerData::GetStorePointMultipliedAmount(int inputAmount) {
    return RoundToInt(kPermanentBoost * static_cast<float>(inputAmount));
}

int CPlayerData::GetMaxCollectionPackStorageCount(int packIndex) {
    if (packIndex < 0 || packIndex >= kRarityCount)
        return kBasePackStorage;
    // Each pack has two upgrades side by side: one for coins, then one for gems.
    const int coinUpgrade = static_cast<int>(EUpgradeType::BasicCardPackCollectionUsingGoldMax) + 2 * packIndex;
    return SaturateToInt(std::int64_t{kBasePackStorage} + m_UpgradeList[coinUpgrade] +
                         std::int64_t{kPackStoragePerGemLevel} * m_UpgradeList[coinUpgrade + 1]);
}

bool CPlayerData::ToggleAutoManagerRestockItem(int stockIndex) {
    return Toggle(m_StockManagerToggleList[stockIndex]);
}

bool CPlayerData::ToggleAutoManagerRefillItem(int itemIndex) {
    return Toggle(m_ShellRefillManagerToggleList[itemIndex]);
}

bool CPlayerData::GetCanAutoManagerRestockItem(int stockIndex) {
    return m_StockManagerToggleList[stockIndex] == kSwitchOn;
}

bool CPlayerData::GetCanAutoManagerRefillItem(int itemIndex) {
    return m_ShellRefillManagerToggleList[itemIndex] == kSwitchOn;
}

} // namespace ff
