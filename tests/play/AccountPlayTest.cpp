/*
 * Plays against a steered backend to check how the game behaves around account calls. One test
 * slows an answer and watches the shop being covered and freed; the other plays two devices in
 * turn on one backend and follows the account from the first to the second.
 */
#include "backend/login/GameServiceManager.h"
#include "backend/login/PlayFabLogin.h"
#include "host/backend/BackendServices.h"
#include "support/PlayTest.h"
#include "support/SteeredBackend.h"

namespace ff {
namespace {

TEST_F(PlayTest, ASlowCloudCallCoversTheShopUntilItsAnswer) {
    Playtest& game = OpenShop();
    DelayAnswers(game, 90);
    PlayFabLogin::Server_ClaimDailyReward(true);
    game.Step();
    // Taps are blocked from the first frame, while the message comes only if the answer takes
    // long.
    EXPECT_TRUE(game.Ui().controls.empty());
    EXPECT_FALSE(game.Shows("One moment")) << "a quick answer shows nothing";
    game.Wait(1);
    EXPECT_TRUE(game.Shows("One moment"));
    game.Wait(1);
    EXPECT_FALSE(game.Shows("One moment"));
    EXPECT_FALSE(game.Ui().controls.empty());
}

TEST_F(PlayTest, ASecondDeviceMovesToTheAccountOfItsProfile) {
    const auto connect = [](Playtest& game) {
        game.WaitForShop();
        game.App().Backend().m_GameServices.SetProfile("ann");
        GameServiceManager::ConnectGameService();
        game.Wait(1);
    };
    // Both launches share this backend file, so the tablet finds the account that the phone made.
    // Its own device id and data folder keep it from starting as the phone.
    m_Options.backendFile = m_Folder.Path() / "store";
    m_Options.deviceId = "phone";
    const std::string ann = LaunchAndAsk([&](Playtest& game) {
        connect(game);
        return PlayFabLogin::m_PlayerPlayFabID;
    });
    // The first device is put away for longer than its hold on the shop lasts, so that the next may play it.
    StayClosed(std::chrono::minutes{2});

    m_Options.deviceId = "tablet";
    m_Options.dataFolder = m_Folder.Path() / "tablet";
    Playtest& game = Game();
    connect(game);
    game.TapWhenReady("DevicePrompt/Frame/Body/Move", 20);
    game.Wait(1);
    EXPECT_FALSE(game.Shows("another account"));

    GameServiceManager::SignOut(true);
    ASSERT_TRUE(game.WaitUntil([] { return PlayFabLogin::m_FinishedAllDataLoading; }));
    EXPECT_EQ(PlayFabLogin::m_PlayerPlayFabID, ann);
}

} // namespace
} // namespace ff
