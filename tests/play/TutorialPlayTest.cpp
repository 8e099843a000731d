/*
 * Plays the tutorial by following the guide's hints to a named step or to the end, and compares
 * the player data with what a finished tutorial leaves behind. On the way the tests kill or quit
 * the game, cut the connection, tap at random or take the coins away. The launches within a test
 * share one device, so a later one resumes from what an earlier one saved. A table at the end
 * checks, without a running game, which step a saved state goes back to.
 */
#include "core/events/CurrencyEvents.h"
#include "core/state/GameInstance.h"
#include "host/device/LocalAnalytics.h"
#include "lifecycle/manager/CGameManager.h"
#include "platform/Random.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Preferences.h"
#include "platform/text/Localisation.h"
#include "scene/kit/Stage.h"
#include "services/shop/ShopScreen.h"
#include "shopfloor/hub/ShopGameMode.h"
#include "shopfloor/inventory/InventoryBase.h"
#include "support/TutorialTest.h"

#include <sstream>

namespace ff {
namespace {

using Player = CPlayerData;
using scene::Stage;

/// The guide passes over a step that leads nowhere, so reaching the end doesn't by itself show that all went well.
void ExpectEverythingWasDone() {
    EXPECT_EQ(Player::m_TutorialIndex, tutorial::kFinished);
    EXPECT_EQ(Player::m_UpgradeList[EUpgradeType::BasicCardPackSupply], 2);
    EXPECT_TRUE(InventoryBase::IsShelfUnlocked(EShelfType::ShelfFrontA));
    EXPECT_EQ(Player::m_ShelfInventoryData[EShelfType::CounterFront].level, 1);
    EXPECT_EQ(Player::GetCardCollectedAmount(false), 4);
    // Any name will do here; the undisturbed run compares the name itself.
    EXPECT_NE(Player::PlayerName(), Player::kUnnamedShop);
}

struct TutorialOnADisplay : TutorialTest, testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(TutorialOnADisplay, TheMarkerAloneLeadsToTheEndAndItsGift) {
    m_Options.screenSize = {GetParam().first, GetParam().second};
    Playtest& game = OpenShop();
    double longestWait = 0;
    double hintedAt = Time::Now();
    ASSERT_TRUE(FollowUntil(game, Reached("Farewell"), [&](Playtest&) {
        // Moves along with the clock while there is a hint and stands still while there is none.
        // If the last hint was at 20.0 and the next comes at 24.5, the longest wait is about 4.5.
        hintedAt = game.Hint() ? Time::Now() : hintedAt;
        longestWait = std::max(longestWait, Time::Now() - hintedAt);
        FollowHint(game);
    }));
    EXPECT_LT(longestWait, 6) << "nothing takes longer than the first delivery";

    // Taken at the farewell, so that the difference afterwards is the gift of 10,000, give or take
    // 500 for what the shop trades meanwhile.
    const int coins = Player::m_CoinValue.ToInt();
    ASSERT_TRUE(FollowUntil(game, IsFinished));
    EXPECT_LT(Time::Now(), 360);
    ExpectEverythingWasDone();
    EXPECT_EQ(Player::PlayerName(), kShopName);
    EXPECT_NEAR(Player::m_CoinValue.ToInt() - coins, 10'000, 500);
    EXPECT_EQ(InventoryBase::GetStockAmount(EItemType::BasicCardPack), 2000);
    EXPECT_EQ(Preferences::GetInt(CGameManager::kFinishedTutorialKey), 1);
    // From here on the guide has let go: there is no hint, and the buttons and the slider that the
    // player needs are free.
    EXPECT_FALSE(game.Ui().hint);
    EXPECT_TRUE(game.CanTap("Features/Packs"));
    EXPECT_TRUE(GameInstance::m_CanDragMainMenuSlider);
}

INSTANTIATE_TEST_SUITE_P(PhoneAndTablet, TutorialOnADisplay,
                         testing::Values(std::pair(540, 960), std::pair(768, 1024)));

struct TutorialInterrupted : TutorialTest, testing::WithParamInterface<bool> {};

// One player, who leaves on coming to each step for the first time.
TEST_P(TutorialInterrupted, AtEveryStepStillLeadsToTheEnd) {
    // The steps reached so far, each in brackets, so that a name can't match as a part of a longer
    // one. A finished tutorial has an empty step and adds "[]", which ends the loop.
    std::string seen;
    for (int launch = 0; !seen.ends_with("[]"); ++launch) {
        // Stops a tutorial that never finishes from launching for ever.
        ASSERT_LT(launch, 40) << seen;
        seen += LaunchAndAsk([&](Playtest& game) {
            const auto name = [] { return "[" + Step() + "]"; };
            // Before the guide has started its step is empty too, and would be taken for the end.
            EXPECT_TRUE(game.WaitUntil([] { return !Step().empty(); }));
            // Passes through the steps of earlier launches and stops at the first new one: after
            // "[A][B]" it plays on until C.
            EXPECT_TRUE(FollowUntil(game, [&] { return seen.find(name()) == std::string::npos; }));
            const std::string reached = name();
            // Without the quit, the launch ends as if killed and has no chance to save on its way
            // out.
            if (GetParam())
                game.Quit();
            return reached;
        });
        ASSERT_FALSE(HasFailure()) << seen;
    }
    // The launch after the last has to start out finished, with nothing left to follow.
    Playtest& game = OpenShop();
    EXPECT_TRUE(IsFinished());
    EXPECT_FALSE(game.Hint());
    ExpectEverythingWasDone();
}

INSTANTIATE_TEST_SUITE_P(Leaving, TutorialInterrupted, testing::Bool(),
                         [](const auto& test) { return test.param ? "Quit" : "Killed"; });

using Tutorial = TutorialTest;

TEST_F(Tutorial, SalesFromAnEmptyShelfLeaveItEmptyAndNotInDebt) {
    OpenShop();
    // The counter has no packs yet, so taking off 30 has to stop at 0 and not reach -30.
    ShopGameMode::ItemSold(EShelfType::CounterFront, EItemType::BasicCardPack, 30);
    EXPECT_EQ(InventoryBase::GetShelfItemAmount(EShelfType::CounterFront, EItemType::BasicCardPack), 0);
}

TEST_F(Tutorial, TheGiftOutlastsACrashRightAfterIt) {
    const std::string coins = LaunchAndAsk([](Playtest& game) {
        EXPECT_TRUE(FollowUntil(game, IsFinished));
        return std::to_string(Player::m_CoinValue.ToInt());
    });
    OpenShop();
    // Allows for 1000 coins of trade since the last save. A lost gift would leave about 10,000
    // less and fail.
    EXPECT_GE(Player::m_CoinValue.ToInt(), std::stoi(coins) - 1000);
}

TEST_F(Tutorial, StrayTapsDragsAndTheBackKeyNeverLeadAstray) {
    const auto anywhere = [] { return Vec2(Random::Range(0, 540), Random::Range(0, 960)); };
    ASSERT_TRUE(FollowUntil(OpenShop(), IsFinished, [&](Playtest& game) {
        const std::string step = Step();
        // Stops as soon as the step changes, so that the remaining taps don't spill over into the
        // next step.
        for (int tap = 0; tap < 6 && Step() == step; ++tap)
            game.Tap(anywhere());
        // A stray tap may have ended the tutorial, and then there is no hint to follow.
        if (IsFinished())
            return;
        game.Drag(anywhere(), anywhere(), 0.1);
        game.Back();
        game.Wait(0.2);
        // Comes last, so each round makes progress from whatever state the strays have left.
        FollowHint(game);
    }));
    ExpectEverythingWasDone();
    const std::string reported = DataFolder::Read(host::LocalAnalytics::kFileName).value();
    for (const char* event : {"StartTutorial0_0", "EndTutorial0_0", "TutorialFinished", "AddFame"})
        EXPECT_NE(reported.find(event), std::string::npos) << event;
}

TEST_F(Tutorial, TheSettingsCanBeVisitedInAnyStepWithoutLosingIt) {
    Playtest& game = OpenShop();
    for (const char* path : {"Overlay/Options", "Sound/Switch", "Buttons/Language", "Body/Germany"})
        game.TapWhenReady(path);
    EXPECT_EQ(Localisation::Language(), "de");
    EXPECT_EQ(Player::m_SoundVolumeDecrease, 1);

    // Starts with the present step, as the settings have just been opened in it.
    std::set<std::string> visited{Step()};
    ASSERT_TRUE(FollowUntil(game, IsFinished, [&](Playtest&) {
        const std::string step = Step();
        // The order matters: a step is marked as visited only if the settings can be opened in it,
        // so one where the button comes later still gets its visit.
        if (game.CanTap("Overlay/Options") && visited.insert(step).second) {
            game.Tap("Overlay/Options");
            // Longer than the guide's patience, once; otherwise longer than a step that ends by itself.
            game.Wait(step.ends_with("/Order") ? 9 : step.ends_with("Admire") ? 3 : 0.5);
            // With the settings open, the shop behind them can't be tapped and the guide keeps its
            // place.
            EXPECT_TRUE(game.CanTap("Buttons/Language")) << step;
            EXPECT_FALSE(game.CanTap("BottomBar/Upgrades")) << step;
            EXPECT_EQ(Step(), step);
        }
        // The settings are still open here, so the hint also has to lead out of them.
        FollowHint(game);
    }));
    EXPECT_GE(visited.size(), 20u);
    ExpectEverythingWasDone();
}

TEST_F(Tutorial, OfflineItPassesOverTheNameAndKeepsThePackForLater) {
    m_Options.deviceKind = EDeviceKind::Desktop; // It gives up on the connection sooner than a phone.
    Game().SetNetwork(false);
    ASSERT_TRUE(FollowUntil(Game(), IsFinished));
    EXPECT_FALSE(GameInstance::m_IsOnline);
    EXPECT_EQ(Player::PlayerName(), Player::kUnnamedShop);
    // Still closed, where a player who is online has opened it and got the four cards that
    // ExpectEverythingWasDone asks for.
    EXPECT_EQ(Player::m_CollectionCardPackCountList[0], 1);
    EXPECT_EQ(Player::m_UpgradeList[EUpgradeType::BasicCardPackSupply], 2) << "the fame for it was a present";
}

TEST_F(Tutorial, AConnectionThatComesAndGoesLosesNothing) {
    Playtest& game = Game();
    game.SetNetwork(false);
    ASSERT_TRUE(FollowUntil(game, Reached("FillShelf")));
    game.SetNetwork(true);
    // Waits for the connection before going on, since the guide passes over the name when offline.
    ASSERT_TRUE(game.WaitUntil([] { return GameInstance::m_IsOnline; }));
    ASSERT_TRUE(FollowUntil(game, Reached("Name")));
    game.SetNetwork(false);
    ASSERT_TRUE(FollowUntil(game, Reached("Sell")));
    game.SetNetwork(true);
    ASSERT_TRUE(game.WaitUntil([] { return GameInstance::m_IsOnline; }));
    ASSERT_TRUE(FollowUntil(game, IsFinished));
    // Includes the name and the opened pack, so neither may have been passed over in the stretches
    // offline.
    ExpectEverythingWasDone();
}

// The cloud copy is for a new device. Once this one has taken it, what it plays afterwards is the newer game.
TEST_F(Tutorial, PlayOfflineAfterItOutlastsTheNextLaunchOnline) {
    Launch([](Playtest& game) {
        EXPECT_TRUE(FollowUntil(game, IsFinished));
        game.Quit();
    });
    m_Options.deviceKind = EDeviceKind::Desktop; // It gives up on the connection sooner than a phone.
    Launch([](Playtest& game) {
        game.SetNetwork(false);
        game.WaitForShop();
        // Fame that only this device knows of, as the launch has no connection. The next launch is
        // online and would lose it if the cloud copy won.
        CEventManager::QueueEvent(CEventPlayer_AddFame(777'777, true));
        game.Wait(1);
        game.Quit();
    });
    m_Options.deviceKind = EDeviceKind::Android;
    OpenShop();
    EXPECT_GE(Player::m_FamePoint, 777'777);
}

TEST_F(Tutorial, AKillInItsSecondPartLosesNothingToTheCloudCopy) {
    const std::string saved = LaunchAndAsk([](Playtest& game) {
        EXPECT_TRUE(FollowUntil(game, Reached("Trading/Steps/Quests")));
        return std::to_string(Player::m_CoinValue.ToInt()) + " " + std::to_string(Player::m_TutorialSubgroupIndex);
    });
    Playtest& game = OpenShop();
    // Gives the cloud copy time to arrive, which is when it could overwrite the newer save.
    game.Wait(1);
    int coins = 0;
    int step = 0;
    std::istringstream(saved) >> coins >> step;
    EXPECT_EQ(Player::m_TutorialIndex, tutorial::kTrading);
    // The guide may have moved on during that second, but never back.
    EXPECT_GE(Player::m_TutorialSubgroupIndex, step);
    EXPECT_GE(Player::m_CoinValue.ToInt(), coins);
}

TEST_F(Tutorial, ASavedStepBeyondTheLastResumesAtTheLast) {
    Playtest& game = OpenShop();
    Player::m_TutorialIndex = tutorial::kTrading;
    // Far more steps than the group has, so the index must be brought into range before it is
    // used.
    Player::m_TutorialSubgroupIndex = 99;
    game.Reload();
    game.WaitForShop();
    EXPECT_EQ(Step(), "Trading/Steps/Farewell");
}

TEST_F(Tutorial, TheGuideClearsWhatIsInTheWay) {
    Playtest& game = OpenShop();
    ASSERT_TRUE(FollowUntil(game, Reached("/Order")));

    // A stranger's panel is closed, and the step's own is brought back.
    Stage::Get<ShopScreen>().OpenScreenAlone();
    ASSERT_TRUE(FollowUntil(game, Reached("Collect")));
    // The order has been placed, so the guide got back to its own panel and didn't just pass over
    // the step.
    EXPECT_TRUE(Player::m_IsStockProcessingList[0]);

    // A purchase that can't be paid is let go.
    ASSERT_TRUE(FollowUntil(game, Reached("UpgradeCounter")));
    // Leaves no coins at the step that has to pay for the counter.
    CEventManager::QueueEvent(CEventPlayer_SetCoin({}));
    ASSERT_TRUE(FollowUntil(game, Reached("Name")));
    // Nothing was bought, where a full run ends at level 1, and yet the guide has gone on to the
    // next steps.
    EXPECT_EQ(Player::m_ShelfInventoryData[EShelfType::CounterFront].level, 0);
    EXPECT_EQ(InventoryBase::GetShelfCurrentCapacity(EShelfType::CounterFront), 500);
}

TEST(TutorialResumption, GoesBackToTheFirstStepThatTheShopLacks) {
    using enum ENumberNotation;
    // The first number on either side is a step; the rest of the result is what the player is
    // given to play it again. Step 7 with 999 in the third field goes back to 5 with 10K, while
    // 1000 is enough to stay at 7.
    const std::pair<tutorial::Progress, tutorial::Resumption> cases[]{
        {{0, 0, 0, false, 0}, {0}},
        {{12, 0, 0, false, 0}, {2}},
        {{1, 1, 0, false, 0}, {3}},
        {{5, 1, 0, false, 0}, {5}},
        {{7, 1, 999, false, 0}, {5, {K, 10}}},
        {{7, 1, 1000, false, 0}, {7}},
        {{11, 1, 0, false, 0}, {7, {K, 9}, 1000}},
        {{10, 1, 0, true, 0}, {10}},
        {{11, 1, 0, true, 0}, {10, {K, 5}, 500}},
        {{13, 1, 0, true, 1}, {13}},
    };
    // Expects and doesn't assert, so one wrong case doesn't hide the others.
    for (const auto& [saved, expected] : cases)
        EXPECT_EQ(tutorial::ResumeFrom(saved), expected) << "from step " << saved.step;
}

} // namespace
} // namespace ff
