// One shop, one device at a time: two phones of one player on a server of the test's own, both running at once. The
// second is asked before it plays the shop that the first plays, and Play here brings the shop over with what the
// first played.
#include "backend/login/GameServiceManager.h"
#include "backend/login/PlayFabLogin.h"
#include "core/events/AccountEvents.h"
#include "core/state/CPlayerData.h"
#include "platform/input/Keyboard.h"
#include "platform/text/Utf8.h"
#include "playtest/ChildLaunch.h"
#include "support/EventSpy.h"
#include "support/PlayTest.h"
#include "support/ServerProcess.h"

#include <chrono>
#include <thread>

namespace ff {
namespace {

using namespace std::chrono_literals;

constexpr const char* kDialog = "ProfileSignIn/Prompt/Frame/Body/";
constexpr const char* kElsewhere = "PlayLease/Elsewhere/Frame/Body/";
constexpr const char* kMoved = "PlayLease/Moved/Frame/Body/";
constexpr const char* kPassword = "anns secret";
constexpr int kFirstFame = 4321;
/// The other device's process answers in real time; this bounds a wait for it, which is never a pause.
constexpr auto kLongestRealWait = 300s;

/// What the first phone's process tells the second's.
struct Told {
    bool isPlaying = false;
    bool hasMoved = false;
    bool isLeaving = false;
};

class PlayLeasePlayTest : public PlayTest {
protected:
    PlayLeasePlayTest()
        : m_Server({.store = "sqlite:" + (m_Folder.Path() / "server.sqlite").string(), .folder = m_Folder.Path()},
                   *m_Options.clock) {
        m_Options.backendAddress = m_Server.Address();
        m_Options.profile = "ann";
    }

    /// Through the settings to the profile's dialog, where `answer` is "NewProfile" on the first device and "SignIn"
    /// on the next.
    static void SignIn(Playtest& game, const char* answer) {
        constexpr const char* kAwayReport = "AwayReport/Prompt";
        ASSERT_TRUE(game.WaitUntil([&] { return game.CanTap("Bar/Settings") || game.IsVisible(kAwayReport); }));
        if (game.IsVisible(kAwayReport))
            game.TapWhenReady(std::string(kAwayReport) + "/Frame/Close");
        for (const char* path : {"Bar/Settings", "Buttons/GameServices", "Link/Frame/Body/Confirm"})
            game.TapWhenReady(path);
        game.TapWhenReady(std::string(kDialog) + "Password");
        ASSERT_TRUE(game.WaitUntil([] { return Keyboard::IsVisible(); }, 5));
        game.Type(kPassword);
        ASSERT_TRUE(game.WaitUntil(
            [&] { return Utf16Length(game.TextOf(std::string(kDialog) + "Password")) == Utf16Length(kPassword); }, 5));
        game.TapWhenReady(std::string(kDialog) + answer);
    }

    /// Runs the game at about the pace of the clock on the wall until `condition`, or fails.
    static bool PlayUntil(Playtest& game, const std::function<bool()>& condition) {
        for (const auto end = std::chrono::steady_clock::now() + kLongestRealWait;
             std::chrono::steady_clock::now() < end;) {
            if (condition())
                return true;
            const auto next = std::chrono::steady_clock::now() + 100ms;
            game.Wait(0.1);
            std::this_thread::sleep_until(next);
        }
        return false;
    }

    /// Waits for the other process, which has no frames of this one's to wait by.
    static bool Until(const std::function<bool()>& condition) {
        for (const auto end = std::chrono::steady_clock::now() + kLongestRealWait;
             std::chrono::steady_clock::now() < end; std::this_thread::sleep_for(20ms))
            if (condition())
                return true;
        return false;
    }

    ServerProcess m_Server;
};

TEST_F(PlayLeasePlayTest, TheSecondDeviceAsksAndTheFirstHandsItsShopOver) {
    const SharedValue<Told> told;
    m_Options.deviceId = "first";
    m_Options.dataFolder = m_Folder.Path() / "first";
    const ChildLaunch first([&] {
        Playtest& game = Game();
        game.WaitForShop();
        const EventSpy<CFabEvent_LinkGameServiceCallback> linked;
        SignIn(game, "NewProfile");
        EXPECT_TRUE(game.WaitUntil([&] { return linked.Count() > 0; }, 60));
        EXPECT_TRUE(linked.Count() > 0 && linked.Last().m_IsSuccess) << "the profile is the first phone's player's";
        CPlayerData::m_FamePoint = kFirstFame;
        told->isPlaying = true;
        // It plays on until the second asks for the shop.
        EXPECT_TRUE(PlayUntil(game, [&] { return game.CanTap(std::string(kMoved) + "PlayHere"); }));
        EXPECT_TRUE(game.Shows("Your shop moved to another device."));
        EXPECT_FALSE(PlayFabLogin::m_FinishedAllDataLoading) << "the shop stands still while it shows";
        told->hasMoved = true;
        EXPECT_TRUE(PlayUntil(game, [&] { return told->isLeaving; }));
        EXPECT_TRUE(game.CanTap(std::string(kMoved) + "PlayHere")) << "it stays until Play here";
        return !HasFailure();
    });
    ASSERT_TRUE(Until([&] { return told->isPlaying; })) << "the first phone never played";

    m_Options.deviceId = "second";
    m_Options.dataFolder = m_Folder.Path() / "second";
    Playtest& phone = OpenShop();
    SignIn(phone, "SignIn");
    ASSERT_TRUE(phone.WaitUntil([&] { return phone.CanTap(std::string(kElsewhere) + "PlayHere"); }, 120))
        << "signed in to the first phone's player, the second is asked first";
    EXPECT_TRUE(phone.Shows("Your shop is open on an Android phone. Play here?"));
    EXPECT_FALSE(PlayFabLogin::m_FinishedAllDataLoading);
    EXPECT_NE(CPlayerData::m_FamePoint, kFirstFame) << "nothing of the other shop is loaded before the answer";

    phone.TapWhenReady(std::string(kElsewhere) + "PlayHere");
    bool wasWaiting = false;
    EXPECT_TRUE(PlayUntil(phone, [&] {
        wasWaiting |= phone.Shows("Waiting for the other device…");
        return PlayFabLogin::m_FinishedAllDataLoading && !phone.IsVisible("PlayLease/Elsewhere");
    }));
    EXPECT_TRUE(wasWaiting);
    EXPECT_TRUE(Until([&] { return told->hasMoved; })) << "the first phone let its shop go";
    EXPECT_EQ(CPlayerData::m_FamePoint, kFirstFame) << "the first phone's last play reached the second";
    told->isLeaving = true;
    EXPECT_TRUE(first.Wait().isClean) << "the first phone's part failed or had a fault";
}

} // namespace
} // namespace ff
