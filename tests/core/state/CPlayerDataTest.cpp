/*
 * Drives the player's static state, partly by queued currency events and partly by direct calls,
 * and checks balances, card counts, fame, limits and what a reborn keeps. The PlayerState fixture
 * builds an engine with one CPlayerData object; Send queues its events in order and runs one step
 * to deliver them, so a test may read the fields right after it. The fields are static and outlive
 * an engine, and each test ends by requiring that no fault was counted.
 */
#include "core/state/CPlayerData.h"

#include <gtest/gtest.h>

#include "core/events/CurrencyEvents.h"
#include "core/tables/MonsterData_Datatome.h"
#include "core/tables/Tables.h"
#include "platform/Fault.h"
#include "platform/Numeric.h"
#include "shopfloor/inventory/InventoryBase.h"

namespace ff {
namespace {

using enum ENumberNotation;
using Player = CPlayerData;

constexpr auto kCommon = EMonsterType::Snortlet;
constexpr auto kEpic = EMonsterType::Cinderboar;
constexpr auto kLegendary = EMonsterType::Magmatusk;

class PlayerState : public testing::Test {
protected:
    PlayerState() { m_Engine.Step(0.02f); }
    ~PlayerState() override { EXPECT_EQ(Faults::Count(), 0); }

    template <class... Records>
    void Send(Records... events) {
        (CEventManager::QueueEvent(events), ...);
        m_Engine.Step(0.02f);
    }

    Engine m_Engine{[] { Scene::Create("PlayerData").Add<CPlayerData>(); }};
};

TEST_F(PlayerState, CoinsKeepTheirHighestMarks) {
    EXPECT_EQ(Player::m_CoinValue, (BigNumberValue{K, 15}));
    // 15K + 85K sets the high mark of 100K. Taking 40K leaves 60K, and taking 61K leaves -1K,
    // written as a plain -1000.
    Send(CEventPlayer_AddCoin({K, 85}), CEventPlayer_ReduceCoin({K, 40}), CEventPlayer_ReduceCoin({K, 61}));
    EXPECT_EQ(Player::m_CoinValue, (BigNumberValue{None, -1000}));
    EXPECT_EQ(Player::m_HighestValueReached, (BigNumberValue{K, 100}));
    // The mark is 60K, the balance between the two reductions, and not the 40K or 61K taken.
    EXPECT_EQ(Player::m_HighestSpendingReached, (BigNumberValue{K, 60}));

    Send(CEventPlayer_SetCoin({M, 3}), CEventPlayer_SetCoin({K, 1}));
    EXPECT_EQ(Player::m_CoinValue, (BigNumberValue{K, 1}));
    EXPECT_EQ(Player::m_HighestValueReached, (BigNumberValue{M, 3}));
}

TEST_F(PlayerState, BalancesStayBetweenZeroAndTheirCapsWithoutWrapping) {
    Send(CEventPlayer_SetGem(20), CEventPlayer_AddGem(-50), CEventPlayer_AddStorePoint(5));
    // 20 less 50 is held at 0, yet the running total below counts the full -50; SetGem's 20 isn't
    // part of it.
    EXPECT_EQ(Player::m_GemAmount, 0);
    EXPECT_EQ(Player::m_TotalGemAdd, -50);
    EXPECT_EQ(Player::m_StorePoint, 22);

    // The second round adds kIntMax to balances already at their caps, a sum no int can hold.
    for (int i = 0; i < 2; ++i)
        Send(CEventPlayer_AddGem(kIntMax), CEventPlayer_AddFame(kIntMax), CEventPlayer_AddDP(kIntMax),
             CEventPlayer_AddStorePoint(kIntMax));
    EXPECT_EQ(Player::m_GemAmount, 999'999);
    EXPECT_EQ(Player::m_FamePoint, 999'999'999);
    EXPECT_EQ(Player::m_DestinyPoint, 999'999);
    EXPECT_EQ(Player::m_StorePoint, 99'999'999);
    EXPECT_EQ(Player::m_TotalFameAdd, kIntMax);

    // Loading announces the saved fame this way, and must not lose any of it.
    Send(CEventPlayer_SetFame(Player::m_FamePoint));
    // A float would turn 999'999'999 into 1'000'000'000, so a detour through one would show here.
    EXPECT_EQ(Player::m_FamePoint, 999'999'999);
}

TEST_F(PlayerState, ASceneReloadNeitherResetsNorCountsTwice) {
    Send(CEventPlayer_AddGem(5));
    Scene::Reload();
    m_Engine.Run(0.1f);
    Send(CEventPlayer_AddGem(1));
    // A reset on reload would give 1, and a second listener would give 7.
    EXPECT_EQ(Player::m_GemAmount, 6);
}

TEST_F(PlayerState, ARebornKeepsWhatANewGameDrops) {
    Send(CEventPlayer_AddGem(7), CEventPlayer_AddFame(9));
    // The same card goes into the normal and the dimension collection, of which a reborn empties
    // the first and keeps the second.
    for (const bool isDimension : {false, true})
        Player::AddCard(kEpic, ECardBorderType::Gold, true, 1, isDimension);
    Player::AddCard(EMonsterType::AncientArtifactTopR, ECardBorderType::Base, false, 1, false);
    Player::m_GhostCardList[3] = 2;
    Player::m_UpgradeList[EUpgradeType::TapPowerLevel] = 4;
    Player::m_ShelfAddItemAmountLevel[0] = 3;
    Player::m_RebornCount = 2;
    Player::AddChampionCard(kLegendary);
    Player::m_GlobalPointCached = 40;

    Player::CreateDefaultData(true);
    // With two reborns counted the shop starts from 30K, where a new game has 15K.
    EXPECT_EQ(Player::m_CoinValue, (BigNumberValue{K, 30}));
    EXPECT_EQ(Player::m_FamePoint, 0);
    EXPECT_EQ(Player::m_UpgradeList[EUpgradeType::TapPowerLevel], 0);
    EXPECT_EQ(Player::GetCardCollectedAmount(false), 0);
    EXPECT_EQ(Player::GetUnlockedAncientArtifactAmount(), 0);
    EXPECT_EQ(Player::m_GemAmount, 7);
    EXPECT_EQ(Player::GetCardCollectedAmount(true), 1);
    EXPECT_EQ(Player::m_GhostCardList[3], 2);
    EXPECT_EQ(Player::m_ShelfAddItemAmountLevel[0], 3);
    EXPECT_EQ(Player::m_RebornCount, 2);
    EXPECT_EQ(Player::m_CardCollectedChampionList, List<int>{static_cast<int>(kLegendary)});
    EXPECT_EQ(Player::m_GlobalPointCached, 40);

    Player::CreateDefaultData(false);
    EXPECT_EQ(Player::m_GemAmount, 0);
    EXPECT_EQ(Player::GetCardCollectedAmount(true), 0);
    EXPECT_EQ(Player::m_GhostCardList[3], 0);
    EXPECT_EQ(Player::m_RebornCount, 0);
    EXPECT_TRUE(Player::m_CardCollectedChampionList.empty());
    EXPECT_EQ(Player::m_GlobalPointCached, 0);
}

TEST_F(PlayerState, CardsAreCountedByVariantAndArtifactsByFlag) {
    Player::AddCard(kEpic, ECardBorderType::Gold, true, 2, false);
    Player::ReduceCard(kEpic, ECardBorderType::Gold, true, 1, false);
    Player::AddCard(EMonsterType::AncientArtifactBtmL, ECardBorderType::Base, false, 1, false);

    // Each monster has 12 slots, six borders plain and then the same six as foil. Monster 3 with
    // border 3 and foil's offset of 6 gives 45.
    constexpr int kIndex = 3 * 12 + 3 + 6;
    EXPECT_EQ(Player::GetCardAmountByIndex(kIndex, false), 1);
    EXPECT_EQ(CardVariant::FromIndex(kIndex), (CardVariant{kEpic, ECardBorderType::Gold, true}));
    // The artifact adds nothing to the collected count; it is kept as a flag of its own.
    EXPECT_EQ(Player::GetCardCollectedAmount(false), 1);
    EXPECT_TRUE(Player::m_HasAncientArtifactBtmL);
    EXPECT_EQ(Player::GetUnlockedAncientArtifactAmount(), 1);

    EXPECT_EQ(Player::GetFullCardTypeName(kEpic, ECardBorderType::FullArt, true).Str(), "Full Art Epic Foil");
    EXPECT_EQ(Player::GetFullCardTypeName(EMonsterType::AncientArtifactBtmL, ECardBorderType::Base, false).Str(),
              "??????");
}

TEST_F(PlayerState, FameGrowsWithRarityBorderFoilAndBonuses) {
    using enum ECardBorderType;
    EXPECT_EQ(Player::GetCardFameAmount(kCommon, Base, false, false), 1);
    EXPECT_EQ(Player::GetCardFameAmount(kEpic, Gold, true, false), 520);
    EXPECT_EQ(Player::GetCardFameAmount(kLegendary, FullArt, true, true), 18'400);
    EXPECT_EQ(Player::GetCardFameAmount(EMonsterType::AncientArtifactTopL, FullArt, true, true), 0);

    Player::m_UpgradeList[EUpgradeType::DestinyExtraFame] = 3;
    // Three levels come to 6 per cent here: 520 * 1.06 = 551.2, cut to 551.
    EXPECT_EQ(Player::GetCardFameAmount(kEpic, Gold, true, false), 551);
    Player::m_GhostCardActiveEffectLevelList[EGhostCardEffect::MoreFame] = 1;
    const int percent = Tables::Monsters().GetGhostCardEffectPercentage(EGhostCardEffect::MoreFame);
    // The ghost card's bonus is taken from the 551 that already holds the first bonus, in
    // whole-number division.
    EXPECT_EQ(Player::GetCardFameAmount(kEpic, Gold, true, false), 551 + 551 * percent / 100);
}

TEST_F(PlayerState, LimitsFollowTheUpgrades) {
    Player::m_UpgradeList[EUpgradeType::DestinyExtraGold] = 30;
    EXPECT_FLOAT_EQ(Player::GetEarningMultiplier(), 5);

    Player::m_UpgradeList[EUpgradeType::EpicCardPackCollectionUsingGoldMax] = 2;
    Player::m_UpgradeList[EUpgradeType::EpicCardPackCollectionUsingGemMax] = 3;
    // Of the three types tried, 2 alone gains from these upgrades: two and three levels take it to
    // 22, while 1 and 12 stay at 5.
    EXPECT_EQ(Player::GetMaxCollectionPackStorageCount(2), 22);
    EXPECT_EQ(Player::GetMaxCollectionPackStorageCount(1), 5);
    EXPECT_EQ(Player::GetMaxCollectionPackStorageCount(12), 5);

    Player::m_HighestSpendingReached = {M, 12};
    EXPECT_EQ(Player::AutoFillShelfMaxAmountPerSecond(), 90);

    EXPECT_TRUE(Player::GetMoneyBoostMinimum().IsEqualZero());
    Player::m_UpgradeList[EUpgradeType::EpicCardPackSupply] = 1;
    Player::m_UpgradeList[EUpgradeType::LegendaryCardPackSupply] = 1;
    // Read as a ratio: the minimum is worth 32 legendary packs at the vendor's price.
    EXPECT_FLOAT_EQ(Player::GetMoneyBoostMinimum().DivideValuePercentage(
                        InventoryBase::GetVendorItemPrice(EItemType::LegendaryCardPack)),
                    32);
}

TEST_F(PlayerState, OnlyRareVisitorsAreRemindedAfterTheOfflineCap) {
    // The counts come with the player's record at login, and outlast a fresh shop: start from a player who has none.
    Player::m_DailyLoginCount = 0;
    Player::m_AverageDailyLoginCount = 0;
    // The cap is 14 hours (50'400 s); true extends it to 24 hours (86'400 s) for this player
    // without logins.
    EXPECT_EQ(Player::GetOffflineTimeMax(false), 50'400);
    EXPECT_EQ(Player::GetOffflineTimeMax(true), 86'400);
    Player::m_DailyLoginCount = 1;
    Player::m_AverageDailyLoginCount = 2;
    // One login today and an average of two a day take the extension away.
    EXPECT_EQ(Player::GetOffflineTimeMax(true), 50'400);
}

TEST_F(PlayerState, ManagerSwitchesStartOnAndFlipOneAtATime) {
    // The toggle returns the new state, so false means that a switch which started on is now off;
    // refill switch 2 isn't touched by it.
    EXPECT_FALSE(Player::ToggleAutoManagerRestockItem(2));
    EXPECT_FALSE(Player::GetCanAutoManagerRestockItem(2));
    EXPECT_TRUE(Player::GetCanAutoManagerRefillItem(2));
    EXPECT_TRUE(Player::ToggleAutoManagerRestockItem(2));
}

} // namespace
} // namespace ff
