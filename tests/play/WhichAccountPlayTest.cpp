// Which account the shop is played on, as the player sees it: the settings tell it, a new device on a server is asked
// whether its player has a shop already, and the question of moving a device names both shops.
#include "backend/login/GameServiceManager.h"
#include "backend/login/PlayFabLogin.h"
#include "core/events/AccountEvents.h"
#include "core/state/CPlayerData.h"
#include "host/backend/BackendServices.h"
#include "support/CuttingProxy.h"
#include "support/EventSpy.h"
#include "support/PlayTest.h"
#include "support/TwoDevicesTest.h"

#include <optional>

namespace ff {
namespace {

constexpr const char* kAccount = "Settings/Account/Frame/Body/";

/// As the naming does: the account's display name is the shop's name on every device.
void Name(Playtest& game, const char* shop) {
    const EventSpy<CFabEvent_UpdateDisplayNameStatus> named;
    CPlayerData::SetPlayerName(shop);
    PlayFabLogin::UpdateUserDisplayName(shop);
    ASSERT_TRUE(game.WaitUntil([&] { return named.Count() > 0; }, 30));
    ASSERT_TRUE(named.Last().m_IsSuccess);
}

std::string Line(Playtest& game, const char* name) {
    return game.TextOf(std::string(kAccount) + name);
}

using WhichAccountPlayTest = PlayTest;

/// Ann's devices on a server of the test's own.
class WhichAccountOnServerPlayTest : public TwoDevicesTest {
protected:
    /// Through the settings, as a player first signs in, until the game services have.
    static void SignInFirst(Playtest& game) {
        SignIn(game, "NewProfile");
        ASSERT_TRUE(PlayUntil(game, [] { return PlayFabLogin::SignInMethod() == ESignInMethod::GameService; }))
            << VisibleTexts();
    }

    /// Ann's first device, her phone, makes her shop and is put away for longer than its hold on the shop lasts, so
    /// that the next device may play it. Her account.
    std::string SignUpOnThePhone() {
        m_Options.deviceId = "phone";
        const std::string ann = LaunchAndAsk([&](Playtest& game) {
            SignInFirst(game);
            Name(game, "Anns Cards");
            game.Away(1);
            const std::string id = PlayFabLogin::m_PlayerPlayFabID;
            game.Quit();
            return id;
        });
        m_Server.Restart(m_Server.Now() + std::chrono::minutes{2});
        return ann;
    }

    /// Waits for the offer of a new device on a server, on a new account of its own, and answers it with the profile's
    /// password.
    static void SignInOnTheNewDevice(Playtest& game, const std::string& ann) {
        ASSERT_TRUE(PlayUntil(game, [&] { return game.CanTap("ExistingShop/Prompt/Frame/Body/SignIn"); }))
            << "asked before the guide";
        EXPECT_TRUE(game.Shows("Already have a shop?"));
        ASSERT_NE(PlayFabLogin::m_PlayerPlayFabID, ann);
        game.TapWhenReady("ExistingShop/Prompt/Frame/Body/SignIn");
        ASSERT_TRUE(game.WaitUntil([&] { return game.IsVisible("ProfileSignIn/Prompt"); }, 10));
        TypePassword(game, "SignIn");
    }

    static bool PlaysTheShopOf(const std::string& account) {
        return PlayFabLogin::m_PlayerPlayFabID == account && PlayFabLogin::m_FinishedAllDataLoading &&
               CPlayerData::PlayerName() == "Anns Cards";
    }
};

/// The same, through a proxy that keeps one answer from the game until the game stops waiting for it: a busy server
/// that answers later than the game waits. Made once the earlier launches, which are forks, have gone.
class WhichAccountOnASlowServerPlayTest : public WhichAccountOnServerPlayTest {
protected:
    CuttingProxy& Proxy() {
        if (!m_Proxy)
            m_Proxy.emplace([this] { return m_Server.Port(); });
        return *m_Proxy;
    }

private:
    std::optional<CuttingProxy> m_Proxy;
};

TEST_F(WhichAccountPlayTest, TheSettingsTellTheAccountOnThisDeviceAlone) {
    Playtest& game = OpenShop();
    CPlayerData::SetPlayerName("Dragon Den");
    game.TapWhenReady("Bar/Settings");
    EXPECT_EQ(game.TextOf("Rows/Shop/Account"), "This device only");
    game.TapWhenReady("Rows/Shop");
    ASSERT_TRUE(game.WaitUntil([&] { return game.IsVisible("Settings/Account/Frame"); }, 5));
    EXPECT_EQ(Line(game, "Shop"), "Dragon Den");
    EXPECT_EQ(Line(game, "PlayerId"), PlayFabLogin::m_PlayerPlayFabID);
    EXPECT_FALSE(PlayFabLogin::m_PlayerPlayFabID.empty());
    EXPECT_EQ(Line(game, "SignIn"), "This device only");
    EXPECT_EQ(Line(game, "Server"), "None: the shop plays on this device alone");
    EXPECT_FALSE(game.IsVisible("ExistingShop/Prompt")) << "without a server there is no other shop to sign in to";
    game.TapWhenReady(std::string(kAccount) + "Ok");
    EXPECT_TRUE(game.WaitUntil([&] { return !game.IsVisible("Settings/Account/Frame"); }, 5));
}

TEST_F(WhichAccountOnServerPlayTest, TheSettingsTellTheAccountAndTheServer) {
    Playtest& game = OpenShop();
    const std::string before = PlayFabLogin::m_PlayerPlayFabID;
    SignInFirst(game);
    ASSERT_TRUE(PlayUntil(game, [] { return PlayFabLogin::m_FinishedAllDataLoading; }));
    CloseAwayReport(game);
    CPlayerData::SetPlayerName("Anns Cards");
    if (!game.IsVisible("Settings/Sheet"))
        game.TapWhenReady("Bar/Settings");
    EXPECT_TRUE(game.WaitUntil([&] { return game.TextOf("Rows/Shop/Account") == "Signed in as ann"; }, 5));
    game.TapWhenReady("Rows/Shop");
    ASSERT_TRUE(game.WaitUntil([&] { return game.IsVisible("Settings/Account/Frame"); }, 5));
    EXPECT_EQ(Line(game, "Shop"), "Anns Cards");
    EXPECT_EQ(Line(game, "PlayerId"), PlayFabLogin::m_PlayerPlayFabID);
    EXPECT_EQ(PlayFabLogin::m_PlayerPlayFabID, before) << "a new profile joins the device's account";
    EXPECT_EQ(Line(game, "SignIn"), "Signed in as ann");
    EXPECT_EQ(Line(game, "Server"), m_Server.Address());
}

TEST_F(WhichAccountOnServerPlayTest, ANewDeviceOnAServerSignsInToTheShopItHasAlready) {
    const std::string ann = SignUpOnThePhone();
    UseDevice("tablet");
    m_PlaysTutorial = true;
    Playtest& game = Game();
    SignInOnTheNewDevice(game, ann);
    EXPECT_TRUE(PlayUntil(game, [&] { return PlaysTheShopOf(ann); })) << "the account's shop, not a new one";
    EXPECT_FALSE(game.IsVisible("ExistingShop/Prompt"));
}

TEST_F(WhichAccountOnASlowServerPlayTest, AFirstSignInWhoseLinkIsAnsweredLateFinishes) {
    m_Options.backendAddress = Proxy().Address();
    Playtest& game = OpenShop();
    const std::string device = PlayFabLogin::m_PlayerPlayFabID;
    const EventSpy<CFabEvent_LinkGameServiceCallback> linked;
    Proxy().Outwait({"POST /v1/Link "});
    SignInFirst(game);
    EXPECT_TRUE(PlayUntil(game, [&] { return Proxy().HasBeenOutwaited(); }))
        << "the game stopped waiting for the first link's answer";
    ASSERT_TRUE(PlayUntil(game, [&] { return linked.Count() > 0; }));
    EXPECT_TRUE(linked.Last().m_IsSuccess);
    EXPECT_EQ(PlayFabLogin::m_PlayerPlayFabID, device) << "the device's own account took the profile";
    ASSERT_TRUE(PlayUntil(game, [] { return PlayFabLogin::m_FinishedAllDataLoading; }));
    CloseAwayReport(game);
    if (!game.IsVisible("Settings/Sheet"))
        game.TapWhenReady("Bar/Settings");
    EXPECT_TRUE(game.WaitUntil([&] { return game.TextOf("Rows/Shop/Account") == "Signed in as ann"; }, 5));
}

TEST_F(WhichAccountOnASlowServerPlayTest, ANewDeviceWhoseLoginIsAnsweredLateSignsInToTheShopItHasAlready) {
    const std::string ann = SignUpOnThePhone();
    m_Options.backendAddress = Proxy().Address();
    UseDevice("tablet");
    m_PlaysTutorial = true;
    // The profile is another account's, so the game restarts to log in to that one with it.
    Proxy().Outwait({"POST /v1/Login ", R"("id":"ann")"});
    Playtest& game = Game();
    SignInOnTheNewDevice(game, ann);
    EXPECT_TRUE(PlayUntil(game, [&] { return PlaysTheShopOf(ann); })) << "the account's shop, not a new one";
    EXPECT_TRUE(PlayUntil(game, [&] { return Proxy().HasBeenOutwaited(); }))
        << "the game stopped waiting for its first login to the profile";
}

TEST_F(WhichAccountPlayTest, TheQuestionOfMovingADeviceNamesBothShops) {
    m_Options.backendFile = m_Folder.Path() / "store";
    m_Options.deviceId = "phone";
    Launch([&](Playtest& game) {
        game.WaitForShop();
        game.App().Backend().m_GameServices.SetProfile("ann");
        GameServiceManager::ConnectGameService();
        ASSERT_TRUE(game.WaitUntil([] { return PlayFabLogin::SignInMethod() == ESignInMethod::GameService; }, 30));
        Name(game, "Anns Cards");
    });
    // Longer than the phone's hold on the shop lasts, so that the tablet may play it.
    StayClosed(std::chrono::minutes{2});

    m_Options.deviceId = "tablet";
    m_Options.dataFolder = m_Folder.Path() / "tablet";
    Playtest& game = OpenShop();
    Name(game, "Tablet Corner");
    game.App().Backend().m_GameServices.SetProfile("ann");
    GameServiceManager::ConnectGameService();
    ASSERT_TRUE(game.WaitUntil([&] { return game.CanTap("DevicePrompt/Frame/Body/Move"); }, 30));
    EXPECT_EQ(game.TextOf("DevicePrompt/Frame/Body/Message"),
              "This device belongs to “Tablet Corner”, the shop of another account. Move it to “Anns Cards”, the "
              "shop of this one? “Tablet Corner” may be lost.");
}

} // namespace
} // namespace ff
