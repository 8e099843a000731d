/*
 * Follows which account a device ends up on: by its own id, by a linked game services profile,
 * after a lost account, and after sign-outs and network failures. Most tests compare
 * m_PlayerPlayFabID between launches, or mark a save with a number of its own and look for that
 * number later. Switching accounts restarts the game, and login goes on only after
 * GameServiceCheck, so FinishRestart has to follow each switch. The last two tests run two games
 * in one process, where static state outlives the first.
 */
#include "backend/BackendLinkTest.h"

#include "backend/login/GameServiceManager.h"
#include "core/events/AccountEvents.h"
#include "core/state/CPlayerData.h"
#include "lifecycle/manager/CGameManager.h"
#include "playtest/TempFolder.h"

namespace ff {
namespace {

class LoginTest : public BackendLinkTest {
protected:
    // Launches the game on the current device and returns the player id that it got once the gate
    // was open.
    std::string LaunchForPlayerId() {
        return LaunchAndAsk([&](Playtest&) {
            PassGate();
            return PlayFabLogin::m_PlayerPlayFabID;
        });
    }

    // The profile has to be set before the connect call that signs in with it; the half second
    // lets the answer come in.
    void ConnectProfile(const std::string& profile) {
        Game().App().Backend().m_GameServices.SetProfile(profile);
        GameServiceManager::ConnectGameService();
        Game().Wait(0.5);
    }

    /// Does what the main menu does in the reloaded scene.
    void FinishRestart() {
        Game().Wait(2);
        // A failed ASSERT leaves only this helper, not the test that called it, which goes on with
        // its next line.
        ASSERT_TRUE(PlayFabLogin::m_IsRestarting);
        GameServiceManager::GameServiceCheck();
        PassGate();
    }
};

TEST_F(LoginTest, EveryKindOfDeviceKeepsAnAccountOfItsOwn) {
    for (const EDeviceKind kind : {EDeviceKind::Android, EDeviceKind::Ios, EDeviceKind::Desktop}) {
        m_Options.deviceKind = kind;
        UseFreshDevice("first");
        const std::string first = LaunchForPlayerId();
        // The same device must find its account again, and another device must get a different
        // one.
        EXPECT_EQ(LaunchForPlayerId(), first);
        UseFreshDevice("second");
        EXPECT_NE(LaunchForPlayerId(), first);
    }
}

// The ways to lose an account: the backend's file is deleted, the device comes back under another
// id, or the file is cut to 1000 bytes.
enum class ELoss { Store, DeviceId, StoreToDamage };

struct LostAccount : LoginTest, testing::WithParamInterface<ELoss> {};

// The save is the device's own. A new account made for it goes on from the save's gems, once.
TEST_P(LostAccount, ANewOneForADeviceWithASaveStartsFromItsGems) {
    const ELoss loss = GetParam();
    Launch([&](Playtest& game) {
        PassGate();
        // The gems are set in the backend's record, and asking again brings them into the game,
        // whose save on the device then holds 350.
        SetRecord("GemAmount", "350");
        AskAgain();
        game.Quit();
    });
    const std::string first = LaunchForPlayerId();
    switch (loss) {
    case ELoss::Store: std::filesystem::remove(m_Options.backendFile); break;
    case ELoss::DeviceId: m_Options.deviceId += "-again"; break;
    case ELoss::StoreToDamage: std::filesystem::resize_file(m_Options.backendFile, 1000); break;
    }
    Launch([&](Playtest& game) {
        PassGate();
        // A different id proves that the account was really lost, so the 350 gems can only come
        // from the device's save.
        EXPECT_NE(PlayFabLogin::m_PlayerPlayFabID, first);
        EXPECT_EQ(CPlayerData::m_GemAmount, 350);
        game.Quit();
    });
    // The launch after that finds the new account with its gems, and must not start it from the
    // save again.
    PassGate();
    EXPECT_EQ(CPlayerData::m_GemAmount, 350);
    EXPECT_EQ(Sent("StartFromSave"), 0) << "the account isn't new any more";
}

INSTANTIATE_TEST_SUITE_P(Losing, LostAccount, testing::Values(ELoss::Store, ELoss::DeviceId, ELoss::StoreToDamage),
                         [](const auto& test) {
                             // The names are picked by index, so they must stay in the order of
                             // the values above.
                             return (std::array{"TheStore", "TheDeviceId", "TheStoreToDamage"}[test.index]);
                         });

TEST_F(LoginTest, RetriesSlowDownUntilTheNetworkIsBack) {
    Server().SetNetworkOn(false);
    const EventSpy<CFabEvent_ReconnectLogin> connectionLost;
    Game().Wait(0.9);
    EXPECT_EQ(Sent("Login"), 2);
    // The seven pauses add up to 91 s and the next one, 30 s again, would end at 121 s, just past
    // the 120.9 s waited. The loss of the connection is announced once, not at each retry.
    Game().Wait(120);
    EXPECT_EQ(Sent("Login"), 9) << "after 1, 2, 4, 8, 16, 30 and 30 s";
    EXPECT_EQ(connectionLost.Count(), 1);
    Server().SetNetworkOn(true);
    PassGate();
}

TEST_F(LoginTest, AProfileLeadsASecondDeviceToTheFirstOnesAccount) {
    const std::string ann = LaunchAndAsk([&](Playtest& game) {
        PassGate();
        const EventSpy<CFabEvent_LinkGameServiceCallback> linked;
        ConnectProfile("ann");
        EXPECT_TRUE(linked.Last().m_IsSuccess);
        EXPECT_EQ(PlayFabLogin::SignInMethod(), ESignInMethod::GameService);
        // 77 marks the save of ann's account and 5 that of the tablet's own, so that the points
        // tell which one is loaded.
        CPlayerData::m_FamePoint = 77;
        game.Quit();
        return PlayFabLogin::m_PlayerPlayFabID;
    });
    // The first device is put away for longer than its hold on the shop lasts, so that the next may play it.
    StayClosed(std::chrono::minutes{2});

    UseFreshDevice("tablet");
    PassGate();
    const std::string tabletsOwn = PlayFabLogin::m_PlayerPlayFabID;
    const EventSpy<CFabEvent_DeviceAlreadyLinkedPrompt> prompt;
    CPlayerData::m_FamePoint = 5;
    // The profile already belongs to the first device's account, so connecting prompts and
    // restarts the game on that account instead of linking the tablet's own.
    ConnectProfile("ann");
    FinishRestart();
    EXPECT_EQ(PlayFabLogin::m_PlayerPlayFabID, ann);
    EXPECT_EQ(CPlayerData::m_FamePoint, 77);
    EXPECT_EQ(prompt.Count(), 1);

    // Signing out brings the tablet back to the account that its device id leads to.
    GameServiceManager::SignOut(true);
    FinishRestart();
    EXPECT_EQ(PlayFabLogin::m_PlayerPlayFabID, tabletsOwn);
    EXPECT_EQ(CPlayerData::m_FamePoint, 5) << "what was played before switching is kept";

    ConnectProfile("ann");
    FinishRestart();
    // Now the device itself is linked to ann's account, so the same sign-out no longer leads back
    // to the tablet's own.
    PlayFabLogin::ForceLinkAndroidDevice();
    GameServiceManager::SignOut(true);
    FinishRestart();
    EXPECT_EQ(PlayFabLogin::m_PlayerPlayFabID, ann);
}

TEST_F(LoginTest, AnIosPlayerWhoHasLinkedAProfileLogsInWithIt) {
    m_Options.deviceKind = EDeviceKind::Ios;
    const std::string player = LaunchAndAsk([&](Playtest&) {
        PassGate();
        ConnectProfile("ann");
        return PlayFabLogin::m_PlayerPlayFabID;
    });
    // The first device is put away for longer than its hold on the shop lasts, so that the next may play it.
    StayClosed(std::chrono::minutes{2});
    // With a new device id, only the profile can lead to the old account. It is set before the
    // login, and nothing calls ConnectGameService this time.
    m_Options.deviceId = "replacement";
    Game().App().Backend().m_GameServices.SetProfile("ann");
    PassGate();
    EXPECT_EQ(PlayFabLogin::m_PlayerPlayFabID, player);
}

TEST_F(LoginTest, AnAnswerFromBeforeALogoutDoesNotBlockTheNextLogin) {
    // The answer is still on its way when the player signs out after 1 s. The check is in
    // FinishRestart: the next login has to pass the gate.
    m_Treatments["GetGameStartTimestamp"].extraFrames = 90;
    Server();
    Game().Wait(1);
    GameServiceManager::SignOut(true);
    FinishRestart();
}

TEST_F(LoginTest, AGameServicesPlayerWhoStartedOfflineGetsInLater) {
    Launch([&](Playtest&) {
        PassGate();
        ConnectProfile("profile-phone");
    });
    Server().SetNetworkOn(false);
    Game().Wait(5);
    CGameManager::RestartGame();
    // The network returns only after the restart has been asked for, so the sign-in has to recover
    // from an offline start. Passing the gate is the check.
    Server().SetNetworkOn(true);
    Game().Wait(1.5);
    GameServiceManager::GameServiceCheck();
    PassGate();
}

// Tests that share a process play one game after another, each on a backend of its own.
TEST(GamesOfOneProcess, EachLogsInToItsOwnBackendBeforeItsGateOpens) {
    for (const std::string device : {"first", "second"}) {
        // Declared before the game, so the folder is removed only after the game that uses it is
        // destroyed.
        const TempFolder folder;
        Playtest game({.dataFolder = folder.Path(), .deviceId = device, .seed = 1, .buildScene = scene::BuildManagers});
        List<std::string> requests;
        // Only notes the requests in the order they are made; a default Treatment asks for no
        // delay or failure.
        game.Backend().SetInterceptor([&](const std::string& request) {
            requests.push_back(request);
            return host::EmbeddedBackend::Treatment{};
        });
        // The flag is static and the first game left it true, so the second has to start with it
        // reset. Otherwise the wait below would end at once, before any login.
        EXPECT_FALSE(PlayFabLogin::m_FinishedAllDataLoading) << device;
        ASSERT_TRUE(game.WaitUntil([] { return PlayFabLogin::m_FinishedAllDataLoading; }, 40)) << device;
        ASSERT_FALSE(requests.empty());
        EXPECT_EQ(requests.front(), "Login") << device;
        game.Quit();
    }
}

// The first game's sign-in to the game services was handled by that game; the next one handles its own.
TEST(GamesOfOneProcess, EachLinksTheProfileThatItSignsInWith) {
    for (const std::string device : {"first", "second"}) {
        const TempFolder folder;
        Playtest game({.dataFolder = folder.Path(), .deviceId = device, .seed = 1, .buildScene = scene::BuildManagers});
        ASSERT_TRUE(game.WaitUntil([] { return PlayFabLogin::m_FinishedAllDataLoading; }, 40)) << device;
        // A new spy for each game, so the first game's link can't pass for the second's.
        const EventSpy<CFabEvent_LinkGameServiceCallback> linked;
        game.App().Backend().m_GameServices.SetProfile("ann");
        GameServiceManager::ConnectGameService();
        ASSERT_TRUE(game.WaitUntil([&] { return linked.Count() > 0; }, 10)) << device;
        EXPECT_TRUE(linked.Last().m_IsSuccess) << device;
        game.Quit();
    }
}

} // namespace
} // namespace ff
