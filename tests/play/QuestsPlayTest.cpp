// Quests, to-do targets, the daily reward and the shop report.
#include "backend/cloudsave/PlayFabSaveData.h"
#include "core/events/CardEvents.h"
#include "core/events/CurrencyEvents.h"
#include "core/events/ShopEvents.h"
#include "lifecycle/connection/QuitGameScreen.h"
#include "management/quests/QuestScreen.h"
#include "shopfloor/hub/ShopGameMode.h"
#include "shopfloor/inventory/InventoryBase.h"
#include "support/EventSpy.h"
#include "support/ReturningPlayerTest.h"

namespace ff {
namespace {

using namespace std::chrono_literals;

// Works on the player's state in two ways: some tests write it straight into `CPlayerData`, others
// raise the events that the shop would raise. The helpers read the live target list, so a position
// found before the list is replaced or mended may no longer fit it.
class QuestsPlayTest : public ReturningPlayerTest {
protected:
    // A reference to the live list: writing through it changes the player's targets. A test that
    // compares before and after has to take a copy first.
    static List<QuestToDoData>& Targets() { return CPlayerData::m_QuestToDoDataList; }
    static std::string Button(int target, const char* name) {
        return "Target" + std::to_string(target) + "/Buttons/" + name;
    }
    // The position of the first target of this kind. A kind that isn't in the list gives the
    // list's size, which is no valid index, so callers need the kind to be there.
    static int IndexOf(EToDoType kind) {
        return static_cast<int>(std::ranges::find(Targets(), kind, &QuestToDoData::todoType) - Targets().begin());
    }

    /// What the shop would report, with the quest sheet closed.
    static void Fulfil(const QuestToDoData& target) {
        // Sales go over the goal by 50, so that a count beyond the target is tried too. Opened
        // packs travel as one event with the whole amount, and the other kinds as one event for
        // each step. Events are queued, so callers let the game run before they look at the
        // counts.
        const int amount = static_cast<int>(target.targetAmount);
        if (target.todoType == EToDoType::SellPack)
            ShopGameMode::ItemSoldOffline(target.targetItemType, amount + 50);
        else if (target.todoType == EToDoType::OpenPack)
            CEventManager::QueueEvent(CEventPlayer_OnOpenCardPack(target.targetCardPackIndex, amount));
        else
            for (int i = 0; i < amount; ++i)
                AnnounceOneStep(target);
    }

    // One step of a target that is met step by step. Every kind but the two shelf ones is
    // announced as a shop upgrade of the target's own type, so targets for sales and packs must
    // not come here; `Fulfil` handles them itself.
    static void AnnounceOneStep(const QuestToDoData& target) {
        if (target.todoType == EToDoType::UnlockShelf)
            CEventManager::QueueEvent(CEventPlayer_ShelfUnlocked());
        else if (target.todoType == EToDoType::UpgradeShelf)
            CEventManager::QueueEvent(CEventPlayer_ShelfUpgraded());
        else
            CEventManager::QueueEvent(CEventPlayer_ShopUpgraded(0, target.targetUpgradeType, 1));
    }
};

// A claim goes through the backend first: while its call fails, neither the quest's level nor the
// gems may move. The second launch then shows that both outlast the game.
TEST_F(QuestsPlayTest, AQuestPaysOnceTheBackendAgreesAndTheGemsLast) {
    const auto level = [] { return CPlayerData::m_QuestLevelList[EQuestType::CommonPackRestock]; };
    Launch([&](Playtest& game) {
        EnterShop(game);
        // One level of this upgrade is enough for the first level of the restock quest. It is
        // written without an event, and the badge is read only after the upgrades button was
        // pressed twice.
        CPlayerData::m_UpgradeList[EUpgradeType::BasicCardPackSupply] = 1;
        Press(game, "BottomBar/Upgrades");
        Press(game, "BottomBar/Upgrades");
        EXPECT_EQ(game.TextOf("Picture/Badge"), "1");

        Press(game, "BottomBar/Quests");
        // This quest isn't done, so the claim must pay nothing; the gems still at 0 below prove
        // it.
        Press(game, "Quest1/Claim");
        FailCalls(game, "ValidateQuestCompleted2");
        Press(game, "Quest0/Claim");
        EXPECT_EQ(level(), 0);
        EXPECT_EQ(CPlayerData::m_GemAmount, 0);

        ServeAsUsual(game);
        Press(game, "Quest0/Claim");
        // The second press finds the first level already paid: one gem in all, not two.
        Press(game, "Quest0/Claim");
        EXPECT_EQ(CPlayerData::m_GemAmount, 1);
        EXPECT_FALSE(game.IsVisible("Picture/Badge"));
        Press(game, "QuestHeading/Achievements");
        EXPECT_TRUE(game.IsVisible("Achievements/Prompt"));
        game.Quit();
    });
    EnterShop(Game());
    EXPECT_EQ(level(), 1);
    EXPECT_EQ(CPlayerData::m_GemAmount, 1);
}

// A reborn starts the quests again, and each level pays again in the new run, once the backend has its save.
TEST_F(QuestsPlayTest, AQuestLevelPaysAgainInTheRunAfterAReborn) {
    const auto level = [] { return CPlayerData::m_QuestLevelList[EQuestType::CommonPackRestock]; };
    Playtest& game = EnterShop(Game());
    CPlayerData::m_UpgradeList[EUpgradeType::BasicCardPackSupply] = 1;
    Press(game, "BottomBar/Quests");
    Press(game, "Quest0/Claim");
    ASSERT_EQ(level(), 1);
    ASSERT_EQ(CPlayerData::m_GemAmount, 1);
    Press(game, "BottomBar/Quests");

    // Stands in for a whole reborn: the count goes up and the quest's level back to 0. The upgrade
    // keeps its level, so the quest is done again at once and only the backend can hold the claim
    // back.
    CPlayerData::m_RebornCount = 1;
    CPlayerData::m_QuestLevelList[EQuestType::CommonPackRestock] = 0;
    Press(game, "BottomBar/Quests");
    Press(game, "Quest0/Claim");
    EXPECT_EQ(level(), 0) << "the backend hasn't had the new run's save";
    EXPECT_EQ(CPlayerData::m_GemAmount, 1);

    // The backend has to know the new reborn count before it agrees to pay the same level again,
    // so the save gets a second to arrive before the claim.
    PlayFabSaveData::SaveCloudData();
    game.Wait(1);
    Press(game, "Quest0/Claim");
    EXPECT_EQ(level(), 1);
    EXPECT_EQ(CPlayerData::m_GemAmount, 2);
    game.Reload();
    EnterShop(game);
    EXPECT_EQ(level(), 1);
    EXPECT_EQ(CPlayerData::m_GemAmount, 2) << "the backend's balance holds both claims";
}

// Follows one list through its whole life: an early claim and foreign events leave it untouched,
// its counts survive a reload, each target pays once, and the last claim brings a new list.
TEST_F(QuestsPlayTest, AWholeListIsWorkedOffClaimedOnceAndReplaced) {
    Playtest& game = EnterShop(Game());
    // A copy, since the live list changes below. It serves both as the untouched state to compare
    // with and as the source of the expected rewards.
    const List<QuestToDoData> first = Targets();
    ASSERT_EQ(first.Count(), 7);
    Press(game, "BottomBar/Quests");
    // Nothing is done yet, so this claim must change nothing; the comparison with `first` below
    // covers it.
    Press(game, Button(0, "Claim"));
    Press(game, "BottomBar/Quests");

    // Neither other items nor what happens during a reborn count.
    ShopGameMode::ItemSoldOffline(EItemType::RareCardBox, 1);
    CEventManager::QueueEvent(CEventPlayer_OnOpenCardPack(2, 1));
    CEventManager::QueueEvent(CEventPlayer_ShopUpgraded(0, EUpgradeType::DestinyExtraGem, 1));
    game.Wait(0.1);
    // The flag has to stay up until the queued event has been handled. Were it lowered before the
    // wait, the step would count.
    CPlayerData::m_IsRebornChecking = true;
    Fulfil(first[IndexOf(EToDoType::UnlockShelf)]);
    game.Wait(0.1);
    CPlayerData::m_IsRebornChecking = false;
    EXPECT_EQ(Targets(), first);

    for (const QuestToDoData& target : first)
        Fulfil(target);
    game.Wait(1);
    game.Reload();
    EnterShop(game);
    Press(game, "BottomBar/Quests");
    EXPECT_EQ(game.TextOf("Target0/Progress"), "1000/1000");
    // Listens only from here on, so that the coins it counts are those of the claims.
    const EventSpy<CEventPlayer_AddCoin> pay;
    for (int index = 0; index < first.Count(); ++index) {
        Press(game, Button(index, "Claim"));
        // Each claim adds exactly one payment, checked at once so that `Last` is the one of this
        // target.
        ASSERT_EQ(pay.Count(), index + 1);
        EXPECT_EQ(pay.Last().m_CoinValue, first[index].rewardGold);
        EXPECT_FALSE(first[index].rewardGold.IsLessThanOrEqualZero());
        // A claimed target stays in the list marked as paid until the last one is claimed. With
        // seven targets the mark shows for indices 0 to 5, and after index 6 the new list stands
        // there without it.
        EXPECT_EQ(game.IsVisible("Target" + std::to_string(index) + "/Paid"), index + 1 < first.Count());
    }
    EXPECT_GE(Targets().Count(), 2);
    // The new targets start from nothing: neither progress nor a claimed reward is carried over.
    for (const QuestToDoData& target : Targets())
        EXPECT_EQ(target.currentCount + target.hasClaimedReward, 0);
}

// Targets pay coins, quests gems: the badge counts both, and goes only once neither is left to claim.
TEST_F(QuestsPlayTest, TheBadgeCountsTheTargetsThatWaitToBeClaimed) {
    Playtest& game = EnterShop(Game());
    ASSERT_FALSE(game.IsVisible("Picture/Badge"));
    Fulfil(Targets()[0]);
    Fulfil(Targets()[2]);
    game.Wait(1);
    EXPECT_EQ(game.TextOf("Picture/Badge"), "2");

    CPlayerData::m_UpgradeList[EUpgradeType::BasicCardPackSupply] = 1;
    Press(game, "BottomBar/Upgrades");
    Press(game, "BottomBar/Upgrades");
    EXPECT_EQ(game.TextOf("Picture/Badge"), "3");
    Press(game, "BottomBar/Quests");
    Press(game, "Quest0/Claim");
    // Pressed once more on purpose: of the three, one quest and one target are claimed, so the
    // badge must read 1 even after the extra press.
    Press(game, "Quest0/Claim");
    Press(game, Button(0, "Claim"));
    CloseScreens(game);
    EXPECT_EQ(game.TextOf("Picture/Badge"), "1");

    Press(game, "BottomBar/Quests");
    Press(game, Button(2, "Claim"));
    CloseScreens(game);
    EXPECT_FALSE(game.IsVisible("Picture/Badge"));
}

// Here the targets are met by real taps, not by announced events, so the test covers the way from
// each screen to the count.
TEST_F(QuestsPlayTest, WhatThePlayerDoesInTheShopCountsForTheTargets) {
    Playtest& game = EnterShop(Game());
    // Enough coins, packs and stock for every step below, so that none fails for want of them.
    CEventManager::QueueEvent(CEventPlayer_SetCoin({ENumberNotation::M, 1}));
    CPlayerData::m_CollectionCardPackCountList[0] = 1;
    InventoryBase::AddStock(EItemType::BasicCardPack, 500);
    // Goes to the target's screen by its info button, makes the taps there and waits for the count
    // to move. The wait is needed because some steps, such as a sale, take time after the tap.
    // `taps` must not be empty, as its first entry names the step in a failure.
    const auto workOn = [&](EToDoType kind, std::initializer_list<std::string_view> taps) {
        Press(game, "BottomBar/Quests");
        Press(game, Button(IndexOf(kind), "Info"));
        for (const std::string_view path : taps)
            Press(game, path);
        CloseScreens(game);
        EXPECT_TRUE(game.WaitUntil([&] { return Targets()[IndexOf(kind)].currentCount > 0; })) << *taps.begin();
    };
    // Points the target at the upgrade that the next line buys, whatever the list was drawn with.
    Targets()[IndexOf(EToDoType::Upgrade)].targetUpgradeType = EUpgradeType::BasicCardPackSupply;
    workOn(EToDoType::Upgrade, {"Row0/Buy", "Body/Ok"});
    workOn(EToDoType::SellPack, {"BasicCardPack/Buttons/Add"});
    workOn(EToDoType::UpgradeShelf, {"Top/Upgrade"});
    workOn(EToDoType::UnlockShelf, {"Locked/Unlock"});
    workOn(EToDoType::OpenPack, {"Basic/Open"});
}

TEST_F(QuestsPlayTest, EachInfoButtonLeadsToWhereItsTargetIsWorkedOn) {
    Playtest& game = EnterShop(Game());
    CPlayerData::m_UpgradeList[EUpgradeType::BasicCardPackSupply] = 1;
    InventoryBase::AddStock(EItemType::BasicCardPack, 10);
    const std::pair<EToDoType, const char*> destinations[]{{EToDoType::SellPack, "BasicCardPack/Buttons/Add"},
                                                           {EToDoType::UnlockShelf, "Locked/Unlock"},
                                                           {EToDoType::UpgradeShelf, "Top/Upgrade"},
                                                           {EToDoType::OpenPack, "Basic/Open"}};
    for (const auto& [kind, control] : destinations) {
        Press(game, "BottomBar/Quests");
        Press(game, Button(IndexOf(kind), "Info"));
        EXPECT_TRUE(game.CanTap(control)) << control;
        CloseScreens(game);
    }
    for (const EToDoType kind : {EToDoType::Upgrade, EToDoType::UpgradeEarning, EToDoType::UpgradeCustomer}) {
        Press(game, "BottomBar/Quests");
        // Read before the info button is pressed, as that leads away from the quest sheet.
        const std::string title = game.TextOf("Target" + std::to_string(IndexOf(kind)) + "/Title");
        Press(game, Button(IndexOf(kind), "Info"));
        // The pointer hangs on the Buy button of the row that is meant, so two parents up from it
        // is the row: Row/Buy/Pointer. The row's title must then be part of the target's title.
        const SceneObject& row = *game.Find("Buy/Pointer").Parent()->Parent();
        EXPECT_NE(title.find(game.TextOf(row.Path() + "/Title")), std::string::npos) << title;
        EXPECT_TRUE(game.CanTap(row.Path() + "/Buy")) << title;
    }
}

// Spoils a stored list in several ways and has the quest screen look it over. Each target is
// looked up before its own kind is changed, since `IndexOf` no longer finds it afterwards.
TEST_F(QuestsPlayTest, StoredTargetsThatCouldNeverBeMetAreMended) {
    EnterShop(Game());
    Targets()[IndexOf(EToDoType::OpenPack)].targetAmount = 250;
    Targets()[IndexOf(EToDoType::UpgradeShelf)].todoType = EToDoType::MAX;
    CPlayerData::m_UpgradeList[EUpgradeType::CommonPackEarningUp] = 100;
    std::fill_n(CPlayerData::m_IsShelfUnlocked.begin(), 15, true);
    Scene::Find<QuestScreen>()->EvaluateQuestToDoUI();

    EXPECT_EQ(Targets().Count(), 5);
    // The pack target is still the last, with its 250 cut down to 200.
    EXPECT_EQ(Targets().back().targetAmount, 200);
    const QuestToDoData& earning = Targets()[IndexOf(EToDoType::UpgradeEarning)];
    // With its upgrade already at level 100 the earnings target can't be worked on, so it counts
    // as done in full.
    EXPECT_EQ(earning.currentCount, earning.targetAmount);
}

// Lists are drawn at random, so each stage of the game is tried with 50 of them, from one supply
// up to one for every item type.
TEST_F(QuestsPlayTest, EveryGeneratedListFitsThePlayer) {
    EnterShop(Game());
    for (int supplies = 1; supplies <= kItemTypeCount; ++supplies) {
        std::fill_n(CPlayerData::m_UpgradeList.begin(), supplies, 4);
        // Wealth grows with the supplies, one notation for every two of them: 1 supply gives
        // notation 1, 4 supplies give 3, and 5 still give 3.
        CPlayerData::m_HighestValueReached = {static_cast<ENumberNotation>(1 + supplies / 2), 60};
        CPlayerData::m_HighestSpendingReached = CPlayerData::m_HighestValueReached;
        for (int draw = 0; draw < 50; ++draw) {
            const List<QuestToDoData> targets = QuestScreen::GenerateToDoList();
            ASSERT_LE(targets.Count(), QuestScreen::kMaxToDoTargets);
            ASSERT_EQ(targets.back().todoType, EToDoType::OpenPack);
            std::set<EItemType> sold;
            for (const QuestToDoData& target : targets) {
                ASSERT_GE(target.targetAmount, 1);
                // The test takes the first `supplies` upgrades to be the supplies in the order of
                // the item types. With one supply, every target must therefore hold item 0, even
                // one that sells nothing.
                ASSERT_LT(static_cast<int>(target.targetItemType), supplies);
                // `insert` runs for sales only, and fails the check when two sales targets name
                // the same item.
                ASSERT_TRUE(target.todoType != EToDoType::SellPack || sold.insert(target.targetItemType).second);
            }
        }
    }
}

TEST_F(QuestsPlayTest, TheDailyRewardComesOnceADay) {
    Launch([](Playtest& game) {
        Press(EnterShop(game), "Features/DailyReward");
        game.Back();
        game.Wait(0.5);
        // Back closes the reward alone, without also asking whether to quit.
        EXPECT_FALSE(game.IsVisible("Body/Claim") || Scene::Find<QuitGameScreen>()->m_IsScreenOpen);

        Press(game, "Features/DailyReward");
        FailCalls(game, "ClaimDailyReward");
        Press(game, "Body/Claim");
        EXPECT_EQ(CPlayerData::m_GemAmount, 0);
        ServeAsUsual(game);
        Press(game, "Body/Claim");
        EXPECT_EQ(CPlayerData::m_GemAmount, 30);
        EXPECT_FALSE(game.IsVisible("Features/DailyReward"));
        game.Quit();
    });
    StayClosed(14h);
    Launch([](Playtest& game) {
        EXPECT_FALSE(EnterShop(game).IsVisible("Features/DailyReward"));
        EXPECT_EQ(CPlayerData::m_GemAmount, 30);
        game.Quit();
    });
    // The reward is missing after 14 hours and back after 16, so a day isn't counted as 24 hours
    // from the last claim.
    StayClosed(2h);
    Press(EnterShop(Game()), "Features/DailyReward");
    // A tap on the gift claims as well as the button does: 30 gems and 30 more.
    Press(Game(), "Body/Gift");
    EXPECT_EQ(CPlayerData::m_GemAmount, 60);
}

TEST_F(QuestsPlayTest, TheReportFollowsTheShop) {
    Playtest& game = EnterShop(Game());
    // Keeps the shelves at the amounts set below.
    CPlayerData::m_AutoRefillEnabled = false;
    CPlayerData::m_TotalEarningForGlobalPoint = {ENumberNotation::K, 50};
    // Four whole minutes and 5 seconds. The rate is taken over the whole minutes: 50K / 4 is
    // 12.5K, where 245 seconds to the second would give about 12.2K.
    CPlayerData::m_TotalGameRoundTimeSecond = 245;
    InventoryBase::AddShelfItem(EShelfType::CounterFront, EItemType::LegendaryCardBox, 125);
    InventoryBase::AddShelfItem(EShelfType::ShelfFrontD, EItemType::LegendaryCardBox, 99); // Still locked.
    Press(game, "Features/Reports");
    ASSERT_TRUE(game.WaitUntil([&] { return game.TextOf("CustomerHeading/Total") == "1"; }, 20));
    EXPECT_EQ(game.TextOf("Earning/Amount"), "$12.5K");
    EXPECT_EQ(game.TextOf("ShelfHeading/Count") + "/" + game.TextOf("ShelfHeading/Capacity"), "125/500");
    // 125 of 500 places is 25.0%. The 99 on the locked shelf count neither here nor in the total
    // above.
    EXPECT_EQ(game.TextOf("Items/Cell7"), "25.0%");
    EXPECT_TRUE(game.Shows("X1"));
}

// At quest level 1 the goal is five shelves. Twelve are unlocked, and the label must still read
// 5/5, not 12/5.
TEST_F(QuestsPlayTest, ADoneQuestReadsAsItsGoalWhateverWasDoneBeyond) {
    Playtest& game = EnterShop(Game());
    CPlayerData::m_QuestLevelList[EQuestType::UnlockedShelf] = 1;
    std::fill_n(CPlayerData::m_IsShelfUnlocked.begin(), 12, true);
    Tap({"BottomBar/Quests"});
    ASSERT_EQ(game.TextOf("Quest0/Title"), "Room to Grow") << "the most done comes first";
    EXPECT_EQ(game.TextOf("Quest0/Progress/Label"), "5/5");
}

TEST_F(QuestsPlayTest, ATargetCountsItsThingsAsEnglishDoes) {
    Playtest& game = EnterShop(Game());
    const int shelves = IndexOf(EToDoType::UpgradeShelf);
    const int packs = IndexOf(EToDoType::OpenPack);
    // Catches a list without a shelf upgrade before its index is used.
    ASSERT_LT(shelves, Targets().Count());
    Targets()[shelves].targetAmount = 1;
    Targets()[packs].targetAmount = 3;
    Targets()[packs].targetItemType = EItemType::BasicCardPack;
    Targets()[packs].targetCardPackIndex = 0;
    // Has the screen take up the edited targets before the sheet is opened.
    Scene::Find<QuestScreen>()->EvaluateQuestToDoUI();
    Tap({"BottomBar/Quests"});
    const auto title = [&](int target) { return game.TextOf("Target" + std::to_string(target) + "/Title"); };
    EXPECT_EQ(title(shelves), "TARGET : Upgrade Shelf 1 time");
    EXPECT_EQ(title(packs), "TARGET : Open 3 Basic Packs");
}

} // namespace
} // namespace ff
