/*
 * Works out what an upgrade's next level costs and changes, and carries out the purchase. Prices
 * come either from a table with an entry for each level or from a first entry that is multiplied
 * level by level. The stat and order functions only build texts for the current and the next
 * level. PayAndRaise takes an offer with its prices already fixed, queues the payments, and raises
 * the level in the player data, which HasUpgradeLevel reads.
 */
#include "management/upgrades/UpgradeRules.h"

#include <fmt/format.h>

#include "core/events/CurrencyEvents.h"
#include "core/events/ShopEvents.h"
#include "core/numbers/AmountText.h"
#include "core/state/CPlayerData.h"
#include "core/state/GameInstance.h"
#include "platform/Numeric.h"
#include "services/achievements/AchievementManager.h"
#include "shopfloor/inventory/InventoryBase.h"

namespace ff {

namespace {

constexpr int kLowestDestinyPrice = 5;
constexpr int kHighestDestinyPrice = 500;
/// The first levels of a destiny power grow by a fixed amount as well.
constexpr int kSteepDestinyLevels = 10;
constexpr int kSteepDestinyRise = 5;

// Rounds up so that small prices keep growing: 5 times 1.1 is 5.5 and becomes 6, where rounding
// down would leave it at 5 for good.
int Grown(int price, float multiplier) {
    return CeilToInt(multiplier * static_cast<float>(price));
}

std::string StatNumber(const UpgradeDataList& upgrade, int level, int levelOffset) {
    if (upgrade.useItemTypeGetSellPrice) {
        const BigNumberValue price = InventoryBase::GetItemPrice(upgrade.itemTypeGetSellPrice, levelOffset);
        return GameInstance::GetBigNumberValueString(price, true);
    }
    if (upgrade.useCardPackIndex) {
        // The stored cap stands for the current level, so only the offset is added; adding the
        // level as well would count it twice.
        const auto cap = static_cast<float>(CPlayerData::GetMaxCollectionPackStorageCount(upgrade.cardPackIndex));
        return fmt::format("{}", cap + upgrade.statIncrementEachLevel * static_cast<float>(levelOffset));
    }
    // With a base of 0, a rise of 0.5 and level 3, the two offsets give 1.5 and 2.
    const float stat = upgrade.statBase + upgrade.statIncrementEachLevel * static_cast<float>(level + levelOffset);
    if (upgrade.decimalCount == 0)
        return std::to_string(RoundToInt(stat));
    // Any other decimal count yields an empty number, which leaves just the prefix and postfix on
    // display.
    const bool isPrinted = upgrade.decimalCount == 1 || upgrade.decimalCount == 2;
    return isPrinted ? fmt::format("{:.{}f}", stat, upgrade.decimalCount) : "";
}

} // namespace

bool HasUpgradeLevel(EUpgradeType type, int level) {
    return type == EUpgradeType::None || CPlayerData::m_UpgradeList[type] >= level;
}

float DestinyDiscount(int level) {
    constexpr float kPerLevel = 0.005f;
    // Level 40 gives 0.8, and from level 100 on the factor stays at 0.5.
    return std::clamp(1 - kPerLevel * static_cast<float>(level), 0.5f, 1.0f);
}

int MaxUpgradeLevel(const UpgradeDataList& upgrade) {
    // Without incremental math the list holds one price for each level, so its length is the
    // highest level.
    return upgrade.useIncrementalMath ? upgrade.maxLevel : upgrade.upgradeDataList.Count();
}

// In list mode the level is the index, so it must be below the list's length. Otherwise the first
// entry is the price at level 0 and each further level multiplies it once more.
UpgradeData UpgradePrice(const UpgradeDataList& upgrade, int level, bool isDestinyPower) {
    if (!upgrade.useIncrementalMath)
        return upgrade.upgradeDataList[level];
    UpgradeData price = upgrade.upgradeDataList.front();
    for (int i = 0; i < level; ++i) {
        price.goldCost.MultiplyValue(upgrade.goldMultiplier);
        price.gemCost = Grown(price.gemCost, upgrade.gemMultiplier);
        // Added before multiplying. A destiny power that starts at 1 with a multiplier of 1.1
        // costs ceil(6 x 1.1) = 7 after one level and ceil(12 x 1.1) = 14 after two.
        const int rise = isDestinyPower && i < kSteepDestinyLevels ? kSteepDestinyRise : 0;
        price.fameCost = Grown(SaturatingAdd(price.fameCost, rise), upgrade.fameMultiplier);
        // Once the fame price is all that a player can hold, the whole price stops growing.
        if (!isDestinyPower && price.fameCost > CPlayerData::kMaxFame) {
            // Gold and gems were already multiplied in this round and keep those values.
            price.fameCost = CPlayerData::kMaxFame;
            break;
        }
    }
    // Applied after the loop, so the limits bound the result without changing how it grows.
    if (isDestinyPower)
        price.fameCost = std::clamp(price.fameCost, kLowestDestinyPrice, kHighestDestinyPrice);
    return price;
}

StatChange UpgradeStatChange(const UpgradeDataList& upgrade, int level) {
    // Nothing yet has no sign and no decimals: "0%", never "-0.0%".
    const auto stat = [&upgrade](std::string number) {
        const bool isSign = upgrade.prefixStat == "+" || upgrade.prefixStat == "-";
        // An empty number would pass the search for other characters too, so it is ruled out
        // first.
        if (isSign && !number.empty() && number.find_first_not_of("0.") == std::string::npos)
            return "0" + upgrade.postfixStat;
        return upgrade.prefixStat + number + upgrade.postfixStat;
    };
    return {stat(StatNumber(upgrade, level, 0)), stat(StatNumber(upgrade, level, 1))};
}

// With orders of 10 at level 1 and 50 at level 3, level 2 gives X10 and X50, while level 1 gives
// nothing because no order belongs to level 2. Of several orders at the same level, the largest
// counts.
std::optional<StatChange> SupplyOrderChange(const List<SupplyOrder>& orders, EUpgradeType supply, int level) {
    int biggest = 0;
    std::optional<int> next;
    for (const SupplyOrder& order : orders) {
        if (order.unlockType != supply)
            continue;
        if (order.unlockLevel <= level)
            biggest = std::max(biggest, order.count);
        else if (order.unlockLevel == level + 1)
            next = std::max(next.value_or(0), order.count);
    }
    if (!next)
        return std::nullopt;
    const auto orderText = [](int count) { return "X" + CountText(count); };
    return StatChange{biggest > 0 ? orderText(biggest) : "-", orderText(*next)};
}

void ReportSupplyAchievement(EUpgradeType type) {
    using enum EAchievementID;
    // From the second supply on: the first is what every shop starts with.
    static const List<EAchievementID> kBySupply{achievementUnlockCommonCardBox,   achievementUnlockRareCardPack,
                                                achievementUnlockRareCardBox,     achievementUnlockEpicCardPack,
                                                achievementUnlockEpicCardBox,     achievementUnlockLegendaryCardPack,
                                                achievementUnlockLegendaryCardBox};
    // The list must follow the order of EUpgradeType from value 1 on; types outside it are
    // ignored.
    if (const int index = static_cast<int>(type) - 1; kBySupply.HasIndex(index) && HasUpgradeLevel(type, 1))
        AchievementManager::UpdateAchievement(kBySupply[index], 100, true);
}

// Checks no balance, so the caller must know that the offer can be paid. A destiny power takes its
// fame price in destiny points and never costs gold; other upgrades cost gold only if they have no
// gem price.
int PayAndRaise(const UpgradeOffer& offer) {
    constexpr int kLeaderboardPoints = 10;
    constexpr int kDestinyLeaderboardBonus = 90;

    if (offer.gemCost <= 0 && !offer.isDestinyPower)
        CEventManager::QueueEvent(CEventPlayer_ReduceCoin(offer.goldCost, true));
    if (offer.fameCost > 0 && offer.isDestinyPower) {
        CEventManager::QueueEvent(CEventPlayer_AddDP(-offer.fameCost, true));
        // Comes on top of the 10 that every upgrade earns, making 100.
        CPlayerData::AddGlobalPointCache(kDestinyLeaderboardBonus);
    } else if (offer.fameCost > 0) {
        CEventManager::QueueEvent(CEventPlayer_AddFame(-offer.fameCost, true));
    }
    CPlayerData::AddGlobalPointCache(kLeaderboardPoints);

    // Raised before the events are built, so that they carry the new level.
    const int level = ++CPlayerData::m_UpgradeList[offer.type];
    if (offer.isDestinyPower)
        CEventManager::QueueEvent(CEventPlayer_DestinyPowerUpgraded(offer.type, level));
    else
        CEventManager::QueueEvent(CEventPlayer_ShopUpgraded(offer.upgradeIndex, offer.type, level));
    return level;
}

} // namespace ff
