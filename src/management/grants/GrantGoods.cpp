/*
 * Turns the backend's answers into goods for the player. The small builder functions pack what the
 * game will need later into a grant's parameters. HandOut finds the deal by its function's name,
 * reads the answer and passes both to the matching overload in Grant. The same path serves the
 * answer to a call and a grant handed back at a login; gems and global points are added only for
 * the former, since the login's own counts already hold them.
 */
#include "backend/calls/GrantGoods.h"

#include "backend/calls/ServerText.h"
#include "backend/cloudsave/PlayFabSaveData.h"
#include "backend/login/PlayFabLogin.h"
#include "core/events/CardEvents.h"
#include "core/events/CurrencyEvents.h"
#include "core/state/CPlayerData.h"
#include "management/events/SpecialEventRules.h"
#include "management/upgrades/UpgradeRules.h"
#include "platform/Log.h"
#include "platform/Numeric.h"
#include "platform/backend/Deals.h"
#include "platform/backend/Prices.h"
#include "platform/data/DataError.h"

#include <fmt/format.h>

namespace ff::GrantGoods {
namespace {

using Player = CPlayerData;

/// The goods' own parameters, which the backend keeps with the grant and does not read.
constexpr deal::Param<int> kUpgrade{"upgrade"};
constexpr deal::Param<int> kUpgradeIndex{"upgradeIndex"};
constexpr deal::Param<int> kFameCost{"fameCost"};
constexpr deal::Param<int> kCoinNotation{"coinNotation"};
constexpr deal::Param<std::string> kCoinValue{"coinValue"};
constexpr deal::Param<int> kChampion{"champion"};
constexpr deal::Param<int> kEvent{"event"};
constexpr deal::Param<int> kMilestone{"milestone"};

/// Hands out a grant's goods, with one member for each function that charges or grants.
struct Grant {
    const Parameters& parameters;
    bool isAnswerToCall;

    // A missing parameter reads as 0, the same as a stored 0, so callers must be content with 0 as
    // the default.
    int Number(deal::Param<int> param) const {
        const int* number = param.In(parameters);
        return number ? *number : 0;
    }

    void ChangeGems(int gems, bool noLerp = false) const {
        // For a grant handed back at a login, the backend's gem count already includes the change,
        // and applying it again would count it twice.
        if (isAnswerToCall && gems != 0)
            CEventManager::QueueEvent(CEventPlayer_AddGem(gems, noLerp));
    }

    void HandOut(deal::ValidateGemPurchase d, deal::Accepted answer) const {
        const auto upgrade = static_cast<EUpgradeType>(Number(kUpgrade));
        if (!answer.isAccepted)
            return;
        // The cost comes from the call's own parameters here, while the shop purchases below take
        // it from the answer.
        ChangeGems(-Number(d.kCost), true);
        // The index comes from a stored number, so it is checked before the upgrade is raised. If
        // it does not fit, the gems are still charged.
        if (Player::m_UpgradeList.HasIndex(upgrade))
            PayAndRaise({.type = upgrade,
                         .upgradeIndex = Number(kUpgradeIndex),
                         .gemCost = Number(d.kCost),
                         .fameCost = Number(kFameCost)});
    }

    void HandOut(deal::ValidateShopGoldPurchase /*d*/, const deal::ValidateShopGoldPurchase::Answer& paid) const {
        const auto notation = static_cast<ENumberNotation>(Number(kCoinNotation));
        const std::string* value = kCoinValue.In(parameters);
        if (!paid.isAccepted)
            return;
        ChangeGems(-paid.gems, true);
        // The notation was cast from a stored number and may lie outside the enum, hence the range
        // check. A value that does not parse adds 0 coins.
        if (value && notation >= ENumberNotation::None && notation <= ENumberNotation::Qz)
            CEventManager::QueueEvent(CEventPlayer_AddCoin({notation, ParseFloat(*value).value_or(0)}));
    }

    void HandOut(deal::ValidateShopPackPurchase /*d*/, const deal::ValidateShopPackPurchase::Answer& paid) const {
        if (!paid.isAccepted)
            return;
        ChangeGems(-paid.gems, true);
        using Gift = CEventPlayer_CustomCallAddCardPack;
        // The answer's goods number is the kind of pack, and a purchase gives a single one.
        CEventManager::QueueEvent(Gift(paid.goods, false, 1, false, Gift::kCommandCode));
    }

    void HandOut(deal::FinishWatchGemAd /*d*/, deal::Amount gems) const { ChangeGems(gems.amount); }

    void HandOut(deal::RateGame /*d*/, deal::Amount gems) const {
        Player::m_HasRatedGame = true;
        ChangeGems(gems.amount);
    }

    void HandOut(deal::ClaimDailyReward /*d*/, deal::Amount gems) const {
        PlayFabLogin::m_CanClaimDailyReward = false;
        ChangeGems(gems.amount);
    }

    void HandOut(deal::ValidateQuestCompleted d, deal::Amount gems) const {
        const auto quest = static_cast<EQuestType>(Number(d.kQuest));
        ChangeGems(gems.amount, true);
        Player::AddGlobalPointCache(gems.amount);
        // A claim of an earlier run, handed back after a reborn, raises nothing of this run's quests.
        if (!Player::m_QuestLevelList.HasIndex(quest) || Number(d.kRun) != Player::m_RebornCount)
            return;
        // Two levels' claims may come back in either order.
        int& level = Player::m_QuestLevelList[quest];
        // The parameter holds the level that was completed, so a claim for level 3 raises the
        // quest to 4. If level 2's claim comes back afterwards, the maximum keeps 4.
        level = std::max(level, SaturatingAdd(Number(d.kLevel), 1));
        PlayFabSaveData::SaveQuestData();
    }

    void HandOut(deal::ValidateMonthlyReward d, deal::Amount gems) const {
        ChangeGems(gems.amount);
        // Champion 0 stands for none, which is also what a missing parameter gives.
        if (const int champion = Number(kChampion); champion > 0)
            Player::AddChampionCard(static_cast<EMonsterType>(champion));
        // An older reward that comes back late cannot lower the version.
        Player::m_LeaderboardVersion = std::max(Player::m_LeaderboardVersion, Number(d.kVersion));
        if (PlayFabLogin::m_GlobalPointServer == 0)
            Player::m_GlobalPoint = 0;
        PlayFabSaveData::SaveCloudData();
    }

    void HandOut(deal::SpecialEventDataUpdate d, deal::Amount gems) const {
        const int eventId = Number(kEvent);
        const auto step = static_cast<ESpecialEventStep>(Number(d.kStep));
        if (step == ESpecialEventStep::Finish) {
            // This event's points are taps and not gems, so its end pays nothing.
            if (eventId != SpecialEventId::kPumpkinParade)
                ChangeGems(gems.amount);
            // Equal indices mark the event as settled; SpecialEventScreen checks for this before
            // it shows an end page.
            Player::m_LastSpecialEventIndex = Player::m_CurrentSpecialEventIndex;
            return;
        }
        // Any step but Finish is handled from here on as the claim of a milestone.
        ChangeGems(gems.amount);
        const int index = Number(kMilestone);
        // Indices count from 0, so claiming milestone 2 makes three claimed. The maximum makes a
        // repeated grant harmless to the count. It is raised before the file is read, so the claim
        // stands even if the goods cannot be looked up.
        Player::m_EventPoint2 = std::max(Player::m_EventPoint2, SaturatingAdd(index, 1));
        List<Milestone> milestones;
        try {
            milestones = LoadMilestones(eventId);
        } catch (const DataError& error) {
            Log::Error("The goods of an event's milestone are unknown: {}", error.what());
        }
        // After a DataError the list is empty, so this returns with the gems and the claim kept
        // but no other goods handed out.
        if (!milestones.HasIndex(index))
            return;
        const Milestone& milestone = milestones[index];
        if (milestone.packs > 0) {
            using Gift = CEventPlayer_CustomCallAddCardPack;
            CEventManager::QueueEvent(
                Gift(milestone.packKind, milestone.packs > 1, milestone.packs, false, Gift::kCommandCode));
        }
        if (milestone.storePoints > 0) {
            // Not through the record, which would apply the store-point boosts.
            Player::m_StorePoint = SaturatingAdd(Player::m_StorePoint, milestone.storePoints);
            // Carries 0 because the points were already added above.
            CEventManager::QueueEvent(CEventPlayer_AddStorePoint(0, false));
        }
        // The card goes into the champion list under a negative number, special card 3 as -3.
        if (milestone.specialCard > 0)
            Player::m_CardCollectedChampionList.push_back(-milestone.specialCard);
    }

    // As with gems, a login takes the backend's count of points, which holds those it accepted already.
    void HandOut(deal::AddGlobalPoint /*d*/, deal::Amount accepted) const {
        if (isAnswerToCall)
            Player::m_GlobalPoint = SaturatingAdd(Player::m_GlobalPoint, accepted.amount);
        // Accepted points leave the cache at a login too, since the backend has them in either
        // case.
        Player::m_GlobalPointCached = SaturatingSubtract(Player::m_GlobalPointCached, accepted.amount);
        PlayFabLogin::m_CanGetGlobalLeaderboard = true;
    }
};

} // namespace

// Holds what HandOut needs to raise the upgrade after a gem purchase. The gem cost is not among
// it, as the deal has its own parameter for that.
Parameters Upgrade(EUpgradeType upgrade, int upgradeIndex, int fameCost) {
    return {kUpgrade(static_cast<int>(upgrade)), kUpgradeIndex(upgradeIndex), kFameCost(fameCost)};
}

Parameters Coins(const BigNumberValue& coins) {
    // The value travels as text. The plain format writes the shortest digits that read back as the
    // same number, so nothing is lost on the way.
    return {kCoinNotation(static_cast<int>(coins.notation)), kCoinValue(fmt::format("{}", coins.value))};
}

Parameters Quest(EQuestType quest, int run) {
    using D = deal::ValidateQuestCompleted;
    // The run is kept so that HandOut can tell a claim made before a reborn from one of the
    // current run.
    return {D::kQuest(static_cast<int>(quest)), D::kRun(run)};
}

Parameters Champion(EMonsterType champion) {
    return {kChampion(static_cast<int>(champion))};
}

// The milestone is an index from 0; HandOut adds 1 to get the number claimed.
Parameters EventStep(int eventId, int milestone) {
    return {kEvent(eventId), kMilestone(milestone)};
}

void HandOut(const std::string& function, const Parameters& parameters, const std::string& answer,
             bool isAnswerToCall) {
    const Grant grant{parameters, isAnswerToCall};
    bool isHandedOut = false;
    deal::Deals::Visit(function, [&]<class D>() {
        // Must be decided at compile time, because Grant has no overload for the plain deals and
        // the call would not compile for them.
        if constexpr (D::kKind != deal::EKind::Plain) {
            grant.HandOut(D{}, D::Answer::Read(answer));
            isHandedOut = true;
        }
    });
    // Reached for a name that no deal has, and for a plain deal too.
    if (!isHandedOut)
        Log::Warning("A grant of {} hands out nothing that the game knows of", function);
}

} // namespace ff::GrantGoods
