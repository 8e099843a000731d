// The game-services profile's sign-in against a server of the test's own, played by taps: the first device chooses
// the password, and the next one gets into the same account only with it.
#include "backend/login/GameServiceManager.h"
#include "backend/login/PlayFabLogin.h"
#include "platform/input/Keyboard.h"
#include "platform/text/Utf8.h"
#include "support/TwoDevicesTest.h"

#include <fmt/format.h>

namespace ff {
namespace {

constexpr const char* kDialog = "ProfileSignIn/Prompt/Frame/Body/";

class ProfileSignInPlayTest : public TwoDevicesTest {
protected:
    /// As a player reaches it: through the settings.
    static void OpenSignIn(Playtest& game) {
        // The server's clock runs on while the game's races ahead, so a shop brought from the cloud may open on the
        // report of its time away, which a player closes first.
        constexpr const char* kAwayReport = "AwayReport/Prompt";
        ASSERT_TRUE(PlayUntil(game, [&] { return game.CanTap("Bar/Settings") || game.IsVisible(kAwayReport); }));
        if (game.IsVisible(kAwayReport))
            game.TapWhenReady(std::string(kAwayReport) + "/Frame/Close");
        for (const char* path : {"Bar/Settings", "Buttons/GameServices", "Link/Frame/Body/Confirm"})
            game.TapWhenReady(path);
    }

    /// Types the password into the dialog, and answers with `answer`.
    static void SignIn(Playtest& game, const std::string& password, const char* answer) {
        game.TapWhenReady(std::string(kDialog) + "Password");
        ASSERT_TRUE(game.WaitUntil([] { return Keyboard::IsVisible(); }, 5));
        game.Type(password);
        const auto typed = [&] {
            return Utf16Length(game.TextOf(std::string(kDialog) + "Password")) == Utf16Length(password);
        };
        ASSERT_TRUE(game.WaitUntil(typed, 5)) << "the field shows a dot for each character";
        EXPECT_EQ(game.TextOf(std::string(kDialog) + "Password").find(password), std::string::npos);
        game.TapWhenReady(std::string(kDialog) + answer);
    }
};

TEST_F(ProfileSignInPlayTest, TheFirstDeviceChoosesThePasswordAndTheNextTypesIt) {
    m_Options.deviceId = "phone";
    const std::string ann = LaunchAndAsk([](Playtest& game) {
        game.WaitForShop();
        OpenSignIn(game);
        EXPECT_EQ(game.TextOf(std::string(kDialog) + "Name"), "ann") << "as the launch named it";
        SignIn(game, "anns secret", "NewProfile");
        EXPECT_TRUE(PlayUntil(game, [] { return PlayFabLogin::SignInMethod() == ESignInMethod::GameService; }));
        return PlayFabLogin::m_PlayerPlayFabID;
    });
    // The phone is put away for longer than its hold on the shop lasts, so that the tablet may play it.
    m_Server.Restart(m_Server.Now() + std::chrono::minutes{2});

    m_Options.deviceId = "tablet";
    m_Options.dataFolder = m_Folder.Path() / "tablet";
    Playtest& game = OpenShop();
    const std::string tablet = PlayFabLogin::m_PlayerPlayFabID;
    ASSERT_NE(tablet, ann);
    OpenSignIn(game);
    const struct {
        const char* password;
        const char* answer;
        const char* refusal;
    } refused[] = {{"not her secret", "SignIn", "Wrong password"},
                   {"not her secret", "NewProfile", "This name is taken"}};
    for (const auto& attempt : refused) {
        SCOPED_TRACE(attempt.refusal);
        SignIn(game, attempt.password, attempt.answer);
        EXPECT_TRUE(PlayUntil(game, [&] { return game.Shows(attempt.refusal); }));
        EXPECT_EQ(PlayFabLogin::m_PlayerPlayFabID, tablet) << "the tablet's own account goes on";
    }

    SignIn(game, "anns secret", "SignIn");
    EXPECT_TRUE(PlayUntil(
        game, [&] { return PlayFabLogin::m_PlayerPlayFabID == ann && PlayFabLogin::m_FinishedAllDataLoading; }));
    EXPECT_FALSE(game.IsVisible("ProfileSignIn/Prompt")) << "asked once: the restart signs in with it";
}

// The password is kept for one run only, so the later launches of a device that proved it sign in by the token that
// the server gave it then, unasked.
TEST_F(ProfileSignInPlayTest, ADeviceThatSignedInBeforeGoesStraightToTheProfileAtItsNextLaunch) {
    m_Options.deviceId = "phone";
    const std::string ann = LaunchAndAsk([](Playtest& game) {
        game.WaitForShop();
        OpenSignIn(game);
        SignIn(game, "anns secret", "NewProfile");
        EXPECT_TRUE(PlayUntil(game, [] { return PlayFabLogin::SignInMethod() == ESignInMethod::GameService; }));
        return PlayFabLogin::m_PlayerPlayFabID;
    });
    // The phone is put away for longer than its hold on the shop lasts, so that the tablet may play it.
    m_Server.Restart(m_Server.Now() + std::chrono::minutes{2});

    m_Options.deviceId = "tablet";
    m_Options.dataFolder = m_Folder.Path() / "tablet";
    const std::string tablet = LaunchAndAsk([&](Playtest& game) {
        game.WaitForShop();
        const std::string own = PlayFabLogin::m_PlayerPlayFabID;
        OpenSignIn(game);
        SignIn(game, "anns secret", "SignIn");
        // The tablet has a shop of its own, and the account the phone's: its player keeps the phone's.
        EXPECT_TRUE(PlayUntil(game, [&] {
            if (game.CanTap("KeepShop/Prompt/Frame/Body/OtherDevice/Keep"))
                game.Tap("KeepShop/Prompt/Frame/Body/OtherDevice/Keep");
            return PlayFabLogin::m_PlayerPlayFabID == ann && PlayFabLogin::m_FinishedAllDataLoading;
        }));
        return own;
    });
    ASSERT_NE(tablet, ann);

    StayClosed(std::chrono::hours(1));
    Playtest& game = Game();
    bool isAsked = false;
    EXPECT_TRUE(PlayUntil(game, [&] {
        isAsked |= game.IsVisible("ProfileSignIn/Prompt");
        // The launch before was stopped before it saved the phone's shop: the tablet's own is still on it.
        if (game.CanTap("KeepShop/Prompt/Frame/Body/OtherDevice/Keep"))
            game.Tap("KeepShop/Prompt/Frame/Body/OtherDevice/Keep");
        return PlayFabLogin::m_PlayerPlayFabID == ann && PlayFabLogin::m_FinishedAllDataLoading;
    }));
    game.WaitForShop();
    isAsked |= game.IsVisible("ProfileSignIn/Prompt");
    EXPECT_FALSE(isAsked) << "the password is asked for on a new device only";
    EXPECT_EQ(PlayFabLogin::SignInMethod(), ESignInMethod::GameService);

    // Signing out forgets the token: the next sign-in asks again.
    GameServiceManager::SignOut(true);
    ASSERT_TRUE(PlayUntil(game, [] { return PlayFabLogin::m_FinishedAllDataLoading; }));
    OpenSignIn(game);
    EXPECT_TRUE(PlayUntil(game, [&] { return game.IsVisible("ProfileSignIn/Prompt"); }));
}

} // namespace
} // namespace ff
