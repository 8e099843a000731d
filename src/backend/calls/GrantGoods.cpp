/*
 * Pays out what a served call has granted. The builders at the end put the goods' details into a
 * call's parameters before it is sent. When its answer comes, or a later login brings it,
 * `HandOut` picks the rule by the function's name, and a method of `Grant` reads those details
 * back. Some goods change the static player data at once and others are queued as events, so the
 * caller saves only after the events are delivered.
 */
#include "backend/calls/GrantGoods.h"

#include "backend/calls/ServerText.h"
#include "backend/cloudsave/PlayFabSaveData.h"
#include "backend/login/PlayFabLogin.h"
#include "core/events/CardEvents.h"
#include "core/events/CurrencyEvents.h"
#include "core/state/CPlayerData.h"
#include "management/events/SpecialEventRules.h"
#include "management/upgrades/UpgradeUI.h"
#include "platform/Log.h"
#include "platform/Numeric.h"
#include "platform/backend/Prices.h"
#include "platform/data/DataError.h"

#include <fmt/format.h>

namespace ff::GrantGoods {
namespace {

using Player = CPlayerData;

/// The goods' own parameters.
constexpr const char* kUpgrade = "upgrade";
constexpr const char* kUpgradeIndex = "upgradeIndex";
constexpr const char* kFameCost = "fameCost";
constexpr const char* kCoinNotation = "coinNotation";
constexpr const char* kCoinValue = "coinValue";
constexpr const char* kQuest = "quest";
constexpr const char* kRun = "run";
constexpr const char* kChampion = "champion";
constexpr const char* kEvent = "event";
constexpr const char* kMilestone = "milestone";

// One payout, living only within `HandOut`, since it refers to the caller's texts. It remembers
// nothing of earlier payouts.
struct Grant {
    const Parameters& parameters;
    const std::string& answer;
    bool isAnswerToCall;

    // A missing parameter, or one of another type, reads as 0.
    int Number(const char* name) const {
        const auto found = parameters.find(name);
        const int* number = found == parameters.end() ? nullptr : std::get_if<int>(&found->second);
        return number ? *number : 0;
    }

    /// A two-part answer, "gems_goods". Goods below `leastGoods` are none.
    std::optional<std::pair<int, int>> GemsAndGoods(int leastGoods) const {
        // "120_3" gives 120 gems and 3 goods. One part alone, or a part that is no number, gives
        // none.
        const auto parts = SplitText(answer, '_');
        const std::optional<int> gems = ParseInt(parts[0]);
        const std::optional<int> goods = parts.Count() > 1 ? ParseInt(parts[1]) : std::nullopt;
        if (!gems || !goods || *goods < leastGoods)
            return std::nullopt;
        return std::pair(*gems, *goods);
    }

    // A cost is negative: a price of 30 queues -30. At a login this does nothing, while the other
    // goods are still handed out.
    void ChangeGems(int gems, bool noLerp = false) const {
        if (isAnswerToCall && gems != 0)
            CEventManager::QueueEvent(CEventPlayer_AddGem(gems, noLerp));
    }

    void Reward() const { ChangeGems(IntOrZero(answer)); }

    // The answer says only yes or no, so the price comes from the parameters that were sent.
    void GemUpgrade() const {
        const auto upgrade = static_cast<EUpgradeType>(Number(kUpgrade));
        if (answer != "True")
            return;
        ChangeGems(-Number("cost"), true);
        if (Player::m_UpgradeList.HasIndex(upgrade))
            UpgradeUI::PayAndRaise({.type = upgrade,
                                    .upgradeIndex = Number(kUpgradeIndex),
                                    .gemCost = Number("cost"),
                                    .fameCost = Number(kFameCost)});
    }

    // The answer's goods only show that the offer was accepted, with at least 1. The coins are
    // those that `Coins` put into the parameters.
    void GoldOffer() const {
        const auto paid = GemsAndGoods(1);
        const auto notation = static_cast<ENumberNotation>(Number(kCoinNotation));
        const auto found = parameters.find(kCoinValue);
        const std::string* value = found == parameters.end() ? nullptr : std::get_if<std::string>(&found->second);
        if (!paid)
            return;
        ChangeGems(-paid->first, true);
        if (value && notation >= ENumberNotation::None && notation <= ENumberNotation::Qz)
            CEventManager::QueueEvent(CEventPlayer_AddCoin({notation, ParseFloat(*value).value_or(0)}));
    }

    // Here the goods are a kind of pack, so 0 is valid: "80_0" charges 80 gems for one pack of
    // kind 0.
    void PackOffer() const {
        const auto paid = GemsAndGoods(0);
        if (!paid)
            return;
        ChangeGems(-paid->first, true);
        using Gift = CEventPlayer_CustomCallAddCardPack;
        CEventManager::QueueEvent(Gift(paid->second, false, 1, false, Gift::kCommandCode));
    }

    void Quest() const {
        const auto quest = static_cast<EQuestType>(Number(kQuest));
        const int gems = IntOrZero(answer);
        ChangeGems(gems, true);
        Player::AddGlobalPointCache(gems);
        // A claim of an earlier run, handed back after a reborn, raises nothing of this run's quests.
        if (!Player::m_QuestLevelList.HasIndex(quest) || Number(kRun) != Player::m_RebornCount)
            return;
        // Two levels' claims may come back in either order.
        int& level = Player::m_QuestLevelList[quest];
        // If the claims of levels 3 and 4 come back as 4, then 3, the first sets the level to 5
        // and the second leaves it there.
        level = std::max(level, SaturatingAdd(Number("questLevel"), 1));
        PlayFabSaveData::SaveQuestData();
    }

    void MonthlyReward() const {
        const int gems = IntOrZero(answer);
        ChangeGems(gems);
        if (const int champion = Number(kChampion); champion > 0)
            Player::AddChampionCard(static_cast<EMonsterType>(champion));
        // Only moves up, so a late answer for an older board can't bring it back down.
        Player::m_LeaderboardVersion = std::max(Player::m_LeaderboardVersion, Number("LeaderboardVersion"));
        if (PlayFabLogin::m_GlobalPointServer == 0)
            Player::m_GlobalPoint = 0;
        PlayFabSaveData::SaveCloudData();
    }

    void EventStep() const {
        const int eventId = Number(kEvent);
        const auto step = static_cast<ESpecialEventStep>(Number("indexSent"));
        if (step == ESpecialEventStep::Finish) {
            if (eventId != SpecialEventId::kPumpkinParade)
                ChangeGems(IntOrZero(answer));
            Player::m_LastSpecialEventIndex = Player::m_CurrentSpecialEventIndex;
            return;
        }
        ChangeGems(IntOrZero(answer));
        const int index = Number(kMilestone);
        // Claiming milestone 2 makes this at least 3, the milestone that the next claim names. It
        // is set before the goods are looked up, so the claim counts even if they can't be read.
        Player::m_EventPoint2 = std::max(Player::m_EventPoint2, SaturatingAdd(index, 1));
        List<Milestone> milestones;
        try {
            milestones = LoadMilestones(eventId);
        } catch (const DataError& error) {
            Log::Error("The goods of an event's milestone are unknown: {}", error.what());
        }
        // After a failed load the list is empty, so the step ends here too.
        if (!milestones.HasIndex(index))
            return;
        const Milestone& milestone = milestones[index];
        // One record carries all the milestone's packs, and its second argument tells several from
        // one.
        if (milestone.packs > 0) {
            using Gift = CEventPlayer_CustomCallAddCardPack;
            CEventManager::QueueEvent(
                Gift(milestone.packKind, milestone.packs > 1, milestone.packs, false, Gift::kCommandCode));
        }
        if (milestone.storePoints > 0) {
            // Not through the record, which would apply the store-point boosts.
            Player::m_StorePoint = SaturatingAdd(Player::m_StorePoint, milestone.storePoints);
            // Adds 0, so that listeners hear of a change that is already made.
            CEventManager::QueueEvent(CEventPlayer_AddStorePoint(0, false));
        }
        // Special card 3 is listed as -3, apart from the positive numbers of champions.
        if (milestone.specialCard > 0)
            Player::m_CardCollectedChampionList.push_back(-milestone.specialCard);
    }

    // As with gems, a login takes the backend's count of points, which holds those it accepted already.
    void Points() const {
        const int accepted = IntOrZero(answer);
        if (isAnswerToCall)
            Player::m_GlobalPoint = SaturatingAdd(Player::m_GlobalPoint, accepted);
        // Accepted points leave the cache in both cases: of 50 waiting, 30 accepted leave 20.
        Player::m_GlobalPointCached = SaturatingSubtract(Player::m_GlobalPointCached, accepted);
        PlayFabLogin::m_CanGetGlobalLeaderboard = true;
    }
};

} // namespace

// These names are kept in the save with the call. If one were renamed, a grant kept under the old
// name would read as 0.
Parameters Upgrade(EUpgradeType upgrade, int upgradeIndex, int fameCost) {
    return {{kUpgrade, static_cast<int>(upgrade)}, {kUpgradeIndex, upgradeIndex}, {kFameCost, fameCost}};
}

// The value goes as text, in fmt's shortest form that reads back as the same number, since
// `Number` reads only ints.
Parameters Coins(const BigNumberValue& coins) {
    return {{kCoinNotation, static_cast<int>(coins.notation)}, {kCoinValue, fmt::format("{}", coins.value)}};
}

Parameters Quest(EQuestType quest, int run) {
    return {{kQuest, static_cast<int>(quest)}, {kRun, run}};
}

Parameters Champion(EMonsterType champion) {
    return {{kChampion, static_cast<int>(champion)}};
}

// Both are fixed when the call is made, as the player's own event and milestone may have moved on
// by the answer.
Parameters EventStep(int eventId, int milestone) {
    return {{kEvent, eventId}, {kMilestone, milestone}};
}

// Doesn't check for repeats: the caller marks the grant as applied first, and then calls this
// once. An empty answer pays no gems.
void HandOut(const std::string& function, const Parameters& parameters, const std::string& answer,
             bool isAnswerToCall) {
    const Grant grant{parameters, answer, isAnswerToCall};
    if (function == "ValidateGemPurchase") {
        grant.GemUpgrade();
    } else if (function == "ValidateShopGoldPurchase") {
        grant.GoldOffer();
    } else if (function == "ValidateShopPackPurchase") {
        grant.PackOffer();
    } else if (function == "FinishWatchGemAd") {
        grant.Reward();
    } else if (function == "RateGame") {
        Player::m_HasRatedGame = true;
        grant.Reward();
    } else if (function == "ClaimDailyReward") {
        PlayFabLogin::m_CanClaimDailyReward = false;
        grant.Reward();
    } else if (function == "ValidateQuestCompleted2") {
        grant.Quest();
    } else if (function == "ValidateMonthlyReward") {
        grant.MonthlyReward();
    } else if (function == "SpecialEventDataUpdate") {
        grant.EventStep();
    } else if (function == "AddGlobalPoint") {
        grant.Points();
    } else {
        Log::Warning("A grant of {} hands out nothing that the game knows of", function);
    }
}

} // namespace ff::GrantGoods
