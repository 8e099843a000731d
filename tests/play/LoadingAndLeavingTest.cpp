/*
 * These tests follow the cover over the shop from launch until it lifts, through normal logins,
 * broken or full stores and a lost network, and then the ways out of the game. They steer the game
 * by options set before Game() is first called, by events queued as if a service had sent them,
 * and by static flags. Time is the main thing measured: many checks come in pairs, one just before
 * a change is due and one just after.
 */
#include "backend/login/PlayFabLogin.h"
#include "core/events/AccountEvents.h"
#include "core/events/AppEvents.h"
#include "core/events/ServiceEvents.h"
#include "core/state/CPlayerData.h"
#include "core/state/GameInstance.h"
#include "host/backend/EmbeddedBackend.h"
#include "lifecycle/connection/SaveProblemNotice.h"
#include "lifecycle/loading/LoadingScreen.h"
#include "platform/Application.h"
#include "support/EventSpy.h"
#include "support/PlayTest.h"

#include <fstream>

namespace ff {
namespace {

using LoadingAndLeaving = PlayTest;

// The flag outweighs the first number: with it 30 still gives 276 after two restarts, without it
// 18 after one. Three restarts leave 3 out of 10, so the limit does not fall to zero.
TEST(LoadingTimeLimit, EachRestartShortensIt) {
    EXPECT_EQ(LoadingScreen::TimeLimit(30, true, 2), 276);
    EXPECT_EQ(LoadingScreen::TimeLimit(30, false, 1), 18);
    EXPECT_EQ(LoadingScreen::TimeLimit(10, false, 3), 3);
}

TEST_F(LoadingAndLeaving, TheCoverGoesThreeSecondsAfterTheDataAndReturnsForAReload) {
    Playtest& game = Game();
    ASSERT_TRUE(game.WaitUntil([] { return PlayFabLogin::m_FinishedAllDataLoading; }));
    // Taken on the step that finds the data loaded, so the three seconds count from there and not
    // from the launch. The tolerance of 0.2 absorbs the length of the steps.
    const double loadedAt = Time::Now();
    game.Wait(1);
    EXPECT_TRUE(game.Shows("#" + PlayFabLogin::m_PlayerPlayFabID));
    EXPECT_FALSE(game.CanTap("BottomBar/Restock"));
    game.WaitForShop();
    EXPECT_NEAR(Time::Now() - loadedAt, 3, 0.2);

    game.Reload();
    game.Wait(0.6);
    EXPECT_TRUE(game.IsVisible("Loading/Cover"));
    game.WaitForShop();
}

TEST_F(LoadingAndLeaving, AnOldVersionStopsTheLoadingForGood) {
    Playtest& game = Game();
    game.Wait(0.5);
    CEventManager::QueueEvent(CEventUI_GameVersionNotLatest(1, 1.25f, "1.25"));
    // Far longer than the three seconds after which the cover would otherwise go, so a cover that
    // is still there has been stopped and is not just late.
    game.Wait(20);
    EXPECT_TRUE(game.IsVisible("Loading/Cover"));
    EXPECT_EQ(game.TextOf("Latest/Number"), "1.25");
    EXPECT_TRUE(game.CanTap("Body/Update"));
}

// The player is told, and has time to read it, whichever way the store on the device has gone wrong.
TEST_F(LoadingAndLeaving, ADamagedStoreIsToldOfWhileTheShopOpens) {
    m_Options.backendFile = m_Folder.Path() / "store";
    // Written before the game is first asked for, so the launch already finds a file that it
    // cannot read as a store.
    std::ofstream(m_Options.backendFile) << "no store at all";
    Playtest& game = Game();
    ASSERT_TRUE(game.WaitUntil([] { return PlayFabLogin::m_FinishedAllDataLoading; }));
    const double loadedAt = Time::Now();
    EXPECT_TRUE(game.IsVisible("Loading/Cover/Notice"));
    EXPECT_EQ(game.TextOf("Loading/Cover/Notice/Message"), LoadingScreen::NoticeOf(ELocalStore::Replaced).Str());
    game.WaitForShop();
    // The notice stretches the usual three seconds to its reading time plus one.
    EXPECT_NEAR(Time::Now() - loadedAt, LoadingScreen::kSecondsToReadNotice + 1, 0.2);
}

TEST_F(LoadingAndLeaving, AStoreThatIsNoFileIsToldOfAndTheShopOpensOfflineWithoutWaitingForIt) {
    m_Options.backendFile = m_Folder.Path() / "store";
    // A folder in the store's place can neither be opened as a file nor be replaced like a damaged
    // one. The last check makes sure that it was left where it was.
    std::filesystem::create_directory(m_Options.backendFile);
    Playtest& game = Game();
    ASSERT_TRUE(game.WaitUntil([&] { return game.IsVisible("Loading/Cover/Notice"); }, 5));
    EXPECT_EQ(game.TextOf("Loading/Cover/Notice/Message"), LoadingScreen::NoticeOf(ELocalStore::Unusable).Str());
    EXPECT_TRUE(game.WaitUntil([&] { return !game.IsVisible("Loading/Cover"); }, 10)) << "not the five minutes";
    EXPECT_FALSE(PlayFabLogin::PlayerLoginIsValid());
    EXPECT_TRUE(std::filesystem::is_directory(m_Options.backendFile));
}

TEST_F(LoadingAndLeaving, ABackendWithoutRoomToLogInIsToldOfAndTheShopOpensOfflineUntilThereIsRoom) {
    // This launch logs in under the usual rules, so the shortage below meets a player who already
    // has an account.
    Launch([](Playtest& game) {
        game.WaitForShop();
        game.Quit();
    });
    Playtest& game = Game();
    // No disk has this many bytes free, so the backend finds itself short of room without the test
    // filling anything.
    game.Backend().Rules().keptFreeBytes = std::numeric_limits<std::uintmax_t>::max();
    const std::string nearlyFull = SaveProblemNotice::BackendShortOfRoomMessage().Str();
    ASSERT_TRUE(game.WaitUntil([&] { return game.Shows(nearlyFull); }, 5));
    EXPECT_TRUE(game.WaitUntil([&] { return !game.IsVisible("Loading/Cover"); }, 10)) << "not the five minutes";
    EXPECT_FALSE(PlayFabLogin::PlayerLoginIsValid());
    game.Backend().Rules().keptFreeBytes = 0;
    // There is no new launch or reload here: the game that is already playing offline has to log
    // in by itself once there is room.
    EXPECT_TRUE(game.WaitUntil([] { return PlayFabLogin::m_FinishedAllDataLoading; }, 40));
    EXPECT_FALSE(game.Shows(nearlyFull));
}

struct WithoutANetwork : PlayTest, testing::WithParamInterface<EDeviceKind> {};

TEST_P(WithoutANetwork, TheGameRestartsTwicePlaysOfflineAndComesBack) {
    m_Options.deviceKind = GetParam();
    Playtest& game = Game();
    game.SetNetwork(false);
    ASSERT_TRUE(game.WaitUntil([&] { return game.IsVisible("NoConnection/Prompt"); }));
    EXPECT_EQ(GameInstance::m_NoInternetResetCountTotal, 1) << "the first retry is silent";

    // The bound has to suit the slowest device kind, since the same body runs for all three.
    ASSERT_TRUE(game.WaitUntil([&] { return !game.IsVisible("Loading/Cover"); }, 300));
    game.Wait(40); // Longer than the longest pause between two logins.
    // Still two after the long wait, so once the shop is open offline, failed logins no longer
    // restart the game.
    EXPECT_EQ(GameInstance::m_NoInternetResetCountTotal, 2);
    EXPECT_FALSE(GameInstance::m_IsOnline);
    EXPECT_FALSE(game.IsVisible("NoConnection/Prompt"));

    game.SetNetwork(true);
    EXPECT_TRUE(game.WaitUntil([] { return GameInstance::m_IsOnline; }));
}

INSTANTIATE_TEST_SUITE_P(Devices, WithoutANetwork,
                         testing::Values(EDeviceKind::Android, EDeviceKind::Ios, EDeviceKind::Desktop),
                         [](const auto& test) {
                             // The names must stand in the same order as the values above, because
                             // the index picks them. The outer parentheses keep the macro from
                             // splitting its arguments at the commas inside the braces.
                             return (std::array{"Android", "Ios", "Desktop"}[test.index]);
                         });

// A page in a browser reports itself as a phone, yet it is not left covered for a phone's five minutes: after the same
// restarts it opens the shop offline as soon as a desktop does.
TEST_F(LoadingAndLeaving, APageWithoutItsServerOpensTheShopOfflineAsADesktopDoes) {
    // The flag is static and would leak into later tests, so the destructor resets it even when a
    // failed ASSERT leaves the body early. Copying is deleted because a copy's destructor would
    // reset the flag too soon.
    struct AsPage {
        AsPage() { Application::m_IsPage = true; }
        ~AsPage() { Application::m_IsPage = false; }
        AsPage(const AsPage&) = delete;
        AsPage& operator=(const AsPage&) = delete;
    } asPage;
    m_Options.deviceKind = EDeviceKind::Android;
    Playtest& game = Game();
    game.SetNetwork(false);
    ASSERT_TRUE(game.WaitUntil([&] { return game.IsVisible("NoConnection/Prompt"); }));
    EXPECT_TRUE(game.WaitUntil([&] { return !game.IsVisible("Loading/Cover"); }, 60)) << "not the phone's wait";
    EXPECT_EQ(GameInstance::m_NoInternetResetCountTotal, 2);
    EXPECT_FALSE(GameInstance::m_IsOnline);
}

TEST_F(LoadingAndLeaving, AReconnectCancelsTheRestartAndALaterLossStartsAnother) {
    Playtest& game = OpenShop();
    game.Wait(5); // Past the launch's own connection test.
    // The handle turns false once its object is destroyed, so it tells whether the scene was
    // restarted, even though a new scene has a Hud as well.
    const Handle<SceneObject> thisScene = game.Find("Hud");
    CEventManager::QueueEvent(CFabEvent_ReconnectLogin(true));
    game.Wait(4);
    EXPECT_TRUE(game.IsVisible("NoConnection/Prompt"));
    CEventManager::QueueEvent(CFabEvent_ReconnectSuccess());
    // Longer than the seven seconds that are enough for a restart below, so a countdown that was
    // not cancelled would show.
    game.Wait(10);
    EXPECT_FALSE(game.IsVisible("NoConnection/Prompt"));
    EXPECT_TRUE(thisScene);

    CEventManager::QueueEvent(CFabEvent_ReconnectLogin(true));
    game.Wait(7);
    EXPECT_FALSE(thisScene);
}

TEST_F(LoadingAndLeaving, TheBackKeyTogglesTheQuitPromptWhichSavesBeforeItQuits) {
    Playtest& game = OpenShop();
    game.Pinch(1.2f);
    game.Back();
    EXPECT_TRUE(game.IsVisible("QuitGame/Prompt"));
    game.Back();
    EXPECT_FALSE(game.IsVisible("QuitGame/Prompt"));
    EXPECT_TRUE(GameInstance::m_CanDragMainMenuSlider);

    // Created only after the prompt has been opened and closed, so it counts just the saves that
    // come with quitting.
    const EventSpy<CEventPlayer_ForceCloudSave> saves;
    game.Back();
    game.TapWhenReady("QuitGame/Prompt/Frame/Body/Quit");
    // The save has gone out by 4.5 seconds but the game still runs, and one second later it has
    // quit. The exit thus falls between 4.5 and 5.5 seconds after the tap.
    game.Wait(4.5);
    EXPECT_EQ(saves.Count(), 1);
    EXPECT_FALSE(game.HasQuit());
    game.Wait(1);
    EXPECT_TRUE(game.HasQuit());
}

TEST_F(LoadingAndLeaving, TheCloseGamePanelWaitsForTheCloudSync) {
    Playtest& game = OpenShop();
    CEventManager::QueueEvent(CEventPlayer_PlayerQuiting());
    // Set before the tap, so that quitting meets a sync already under way. While it holds, three
    // seconds pass without an exit; once it is cleared, 0.3 seconds are enough.
    GameInstance::m_IsSyncingToCloud = true;
    game.TapWhenReady("CloseGame/Prompt/Frame/Body/Quit");
    game.Wait(3);
    EXPECT_TRUE(game.Shows("Saving"));
    EXPECT_FALSE(game.HasQuit());
    GameInstance::m_IsSyncingToCloud = false;
    game.Wait(0.3);
    EXPECT_TRUE(game.HasQuit());
}

} // namespace
} // namespace ff
