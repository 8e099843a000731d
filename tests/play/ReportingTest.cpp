// Analytics events and achievements, raised by playing. Those of a single feature are checked with that feature.
#include "core/events/AccountEvents.h"
#include "lifecycle/manager/CGameManager.h"
#include "support/ServicesPlayTest.h"

namespace ff {
namespace {

using testing::IsEmpty;
using testing::Not;

using Reporting = ServicesPlayTest;

TEST_F(Reporting, ASessionOfShopkeepingReportsItsEvents) {
    Playtest& game = OpenEmptyShop();
    UnlockBasicPacks();
    // The second order is left uncollected, so that it finishes while the player is away and is
    // reported as an offline one.
    Tap({"BottomBar/Restock", "Order0/Buttons/Order", "Order0/Buttons/Collect", "Order0/Buttons/Order"});
    Tap({"FillShelves", "Shelf/Locked/Unlock", "BasicCardPack/Buttons/Add", "Frame/Close"});
    ReturnToAwayReport();
    Tap({"Bottom/Double"});
    CloseAwayReport();
    game.Wait(2);

    // Each event has to be reported at least once; how often isn't checked.
    for (const char* event :
         {"UserSegmentIndex", "LoadingWaitTime", "PressProcessStock", "FinishProcessStock", "OfflineFinishProcessStock",
          "OfflineCustomerVisit", "OfflineEarningGoldK", "FinishWatchAdDoubleEarning", "AddGoldK"})
        EXPECT_THAT(Reported(event), Not(IsEmpty())) << event;
    EXPECT_EQ(CPlayerData::m_DailyBoostPowerupActivated, 1) << "doubling counts as a boost";
}

// The progress is written while nobody is signed in, so only the start after the sign-in can
// report it. Two rooms complete the achievements of rooms 1 and 2 and leave room 3 at 0.
TEST_F(Reporting, WhatWasUnlockedWhileSignedOutIsReportedAtTheNextStart) {
    using enum EAchievementID;
    Playtest& game = OpenEmptyShop();
    CPlayerData::m_UnlockedRoom = 2;
    CPlayerData::m_UpgradeList[EUpgradeType::BasicCardBoxSupply] = 1;
    SignIn();
    game.Reload();
    game.WaitForShop();

    for (const auto id : {achievementUnlockRoom1, achievementUnlockRoom2, achievementUnlockCommonCardBox})
        EXPECT_EQ(Progress(id), 100) << static_cast<int>(id);
    for (const auto id : {achievementUnlockRoom3, achievementUnlockRareCardPack})
        EXPECT_EQ(Progress(id), 0) << static_cast<int>(id);
}

TEST_F(Reporting, ALostConnectionAndALongGameAreReported) {
    Playtest& game = Game();
    game.SetNetwork(false);
    game.Wait(1);
    // Without a network the loading has to give up by itself, which may take minutes of game time.
    ASSERT_TRUE(game.WaitUntil([&] { return !game.IsVisible("Loading/Cover"); }, 360));
    game.SetNetwork(true);
    ASSERT_TRUE(game.WaitUntil([] { return GameInstance::m_IsOnline; }));
    game.Wait(10);
    // The reconnection is announced by hand, each step with a second for the queue to deliver it.
    CEventManager::QueueEvent(CFabEvent_ReconnectLogin(true));
    game.Wait(1);
    CEventManager::QueueEvent(CFabEvent_ReconnectSuccess());
    game.Wait(1);
    // Set instead of played, and before `Quit`, because the playtime event is raised on leaving.
    CGameManager::m_TotalTimePassed = 50'000;
    game.Quit();

    for (const char* event :
         {"LoadingFailed", "NoInternetScreenShown", "NoInternetScreenReconnectSuccess", "FirstSessionPlaytimeTillQuit"})
        EXPECT_THAT(Reported(event), Not(IsEmpty())) << event;
}

} // namespace
} // namespace ff
