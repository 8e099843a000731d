// One account, two devices that each played its shop: the one that comes back asks which shop to keep, the other is
// kept aside, and the settings take it back. Each device is a process of its own on a server of the test's own.
#include "backend/calls/Requests.h"
#include "backend/cloudsave/PlayFabSaveData.h"
#include "backend/login/PlayFabLogin.h"
#include "core/events/AccountEvents.h"
#include "core/state/CPlayerData.h"
#include "platform/input/Keyboard.h"
#include "platform/text/Utf8.h"
#include "platform/ui/Label.h"
#include "playtest/ChildLaunch.h"
#include "playtest/ScreenReader.h"
#include "support/EventSpy.h"
#include "support/PlayTest.h"
#include "support/ServerProcess.h"

#include <chrono>
#include <optional>
#include <thread>

namespace ff {
namespace {

using namespace std::chrono_literals;
using P = CPlayerData;

constexpr const char* kDialog = "ProfileSignIn/Prompt/Frame/Body/";
constexpr const char* kKeep = "KeepShop/Prompt/Frame/Body/";
constexpr const char* kAccount = "Settings/Account/Frame/Body/";
constexpr const char* kPassword = "anns secret";
constexpr int kPhoneFame = 1500;
constexpr int kTabletFame = 2000;
/// The server answers in real time; this bounds a wait for it, which is never a pause.
constexpr auto kLongestRealWait = 120s;

class TwoDevicesTest : public PlayTest {
protected:
    TwoDevicesTest()
        : m_Server({.store = "sqlite:" + (m_Folder.Path() / "server.sqlite").string(), .folder = m_Folder.Path()},
                   *m_Options.clock) {
        m_Options.backendAddress = m_Server.Address();
        m_Options.profile = "ann";
    }

    void UseDevice(const std::string& name) {
        m_Options.deviceId = name;
        m_Options.dataFolder = m_Folder.Path() / name;
    }

    /// Runs the game at about the pace of the clock on the wall until `condition`, or fails.
    static bool PlayUntil(Playtest& game, const std::function<bool()>& condition) {
        for (const auto end = std::chrono::steady_clock::now() + kLongestRealWait;
             std::chrono::steady_clock::now() < end;) {
            if (condition())
                return true;
            const auto next = std::chrono::steady_clock::now() + 50ms;
            game.Wait(0.05);
            std::this_thread::sleep_until(next);
        }
        return false;
    }

    static void CloseAwayReport(Playtest& game) {
        constexpr const char* kAwayReport = "AwayReport/Prompt";
        ASSERT_TRUE(PlayUntil(game, [&] { return game.CanTap("Bar/Settings") || game.IsVisible(kAwayReport); }));
        if (game.IsVisible(kAwayReport))
            game.TapWhenReady(std::string(kAwayReport) + "/Frame/Close");
    }

    static void TypePassword(Playtest& game, const char* answer) {
        game.TapWhenReady(std::string(kDialog) + "Password");
        ASSERT_TRUE(game.WaitUntil([] { return Keyboard::IsVisible(); }, 5));
        game.Type(kPassword);
        ASSERT_TRUE(game.WaitUntil(
            [&] { return Utf16Length(game.TextOf(std::string(kDialog) + "Password")) == Utf16Length(kPassword); }, 5));
        game.TapWhenReady(std::string(kDialog) + answer);
    }

    /// Through the settings to the profile's dialog: "NewProfile" on the first device, "SignIn" on the next.
    static void SignIn(Playtest& game, const char* answer) {
        game.WaitForShop();
        CloseAwayReport(game);
        for (const char* path : {"Bar/Settings", "Buttons/GameServices", "Link/Frame/Body/Confirm"})
            game.TapWhenReady(path);
        TypePassword(game, answer);
    }

    /// Once the shop plays on the account's copy, and everything asked has been sent.
    static bool Settles(Playtest& game) {
        return PlayUntil(game, [] {
            return PlayFabLogin::m_FinishedAllDataLoading && PlayFabSaveData::m_CloudLoadDataComplete &&
                   !PlayFabSaveData::IsSendingCopy();
        });
    }

    /// Waits for the other process, which has no frames of this one's to wait by.
    static bool Until(const std::function<bool()>& condition) {
        for (const auto end = std::chrono::steady_clock::now() + kLongestRealWait;
             std::chrono::steady_clock::now() < end; std::this_thread::sleep_for(20ms))
            if (condition())
                return true;
        return false;
    }

    /// The account's cloud copy as the backend has it.
    static KeyValues CloudCopy(Playtest& game, const Strings& keys) {
        std::optional<KeyValues> copy;
        Backend().Call<contract::GetUserData>(
            {EUserData::Writable, PlayFabLogin::m_PlayerPlayFabID, keys},
            MakeReply<UserDataResult>([&](const auto& answer) { copy = answer ? answer->data : KeyValues(); }));
        EXPECT_TRUE(PlayUntil(game, [&] { return copy.has_value(); }));
        return copy.value_or(KeyValues());
    }

    ServerProcess m_Server;
};

class KeepShopPlayTest : public TwoDevicesTest, public testing::WithParamInterface<bool> {};

/// What the phone's process tells the tablet's.
struct Told {
    bool isPlaying = false;
    bool hasMoved = false;
    bool hasTabletSaved = false;
    bool hasQuit = false;
};

// The phone is left open while the tablet takes the shop and plays it. The phone is told, and what it does before it
// quits, last of the two, changes nothing in the account's copy.
TEST_F(TwoDevicesTest, ADeviceLeftOpenWhileTheOtherPlaysQuitsLastAndChangesNothing) {
    const SharedValue<Told> told;
    UseDevice("phone");
    const ChildLaunch phoneProcess([&] {
        Playtest& game = Game();
        const EventSpy<CFabEvent_LinkGameServiceCallback> linked;
        SignIn(game, "NewProfile");
        EXPECT_TRUE(PlayUntil(game, [&] { return linked.Count() > 0; }));
        P::m_FamePoint = 1000;
        PlayFabSaveData::SaveCloudData();
        EXPECT_TRUE(Settles(game));
        told->isPlaying = true;
        EXPECT_TRUE(PlayUntil(game, [&] {
            return game.Shows("Your shop moved to another device.") ||
                   game.Shows("Your shop was saved on another device since.");
        })) << "the phone tells its player";
        told->hasMoved = true;
        EXPECT_TRUE(PlayUntil(game, [&] { return told->hasTabletSaved; }));
        P::m_FamePoint = 1500;
        PlayFabSaveData::SaveCloudData();
        game.Quit();
        told->hasQuit = true;
        return !HasFailure();
    });
    ASSERT_TRUE(Until([&] { return told->isPlaying; })) << "the phone never played";

    UseDevice("tablet");
    Playtest& tablet = Game();
    SignIn(tablet, "SignIn");
    ASSERT_TRUE(PlayUntil(tablet, [&] { return tablet.CanTap("PlayLease/Elsewhere/Frame/Body/PlayHere"); }));
    tablet.TapWhenReady("PlayLease/Elsewhere/Frame/Body/PlayHere");
    ASSERT_TRUE(PlayUntil(tablet, [] { return P::m_FamePoint == 1000 && PlayFabLogin::m_FinishedAllDataLoading; }))
        << "the tablet plays the phone's shop";
    P::m_FamePoint = 3000;
    PlayFabSaveData::SaveCloudData();
    ASSERT_TRUE(Settles(tablet));
    const Strings keys = {"m_FamePoint", cloud::kVersionKey};
    const KeyValues before = CloudCopy(tablet, keys);
    EXPECT_EQ(before.at("m_FamePoint"), "3000");
    told->hasTabletSaved = true;

    ASSERT_TRUE(Until([&] { return told->hasQuit; }));
    EXPECT_TRUE(phoneProcess.Wait().isClean) << "the phone's part failed or had a fault";
    // The tablet plays on meanwhile, and may have sent a copy of its own since: only the phone's play must be missing.
    const KeyValues after = CloudCopy(tablet, keys);
    EXPECT_EQ(after.at("m_FamePoint"), "3000") << "the phone's last copy changed nothing";
    EXPECT_GE(std::stoll(after.at(cloud::kVersionKey)), std::stoll(before.at(cloud::kVersionKey)));
}

// The phone plays offline at the end, the tablet plays on the account's copy meanwhile. The phone asks when it is back.
TEST_P(KeepShopPlayTest, ADeviceThatPlayedOfflineKeepsEitherShopAndTakesTheOtherBack) {
    const bool keepsThisOne = GetParam();
    UseDevice("phone");
    Launch([&](Playtest& game) {
        const EventSpy<CFabEvent_LinkGameServiceCallback> linked;
        SignIn(game, "NewProfile");
        ASSERT_TRUE(PlayUntil(game, [&] { return linked.Count() > 0; }));
        P::m_FamePoint = 1000;
        PlayFabSaveData::SaveCloudData();
        ASSERT_TRUE(Settles(game));
        game.SetNetwork(false);
        P::m_FamePoint = kPhoneFame;
        game.Quit();
    });
    // The phone's hold on the shop lapses, as it went without a word.
    m_Server.Restart(m_Server.Now() + 2min);

    UseDevice("tablet");
    Launch([&](Playtest& game) {
        SignIn(game, "SignIn");
        ASSERT_TRUE(PlayUntil(game, [] { return P::m_FamePoint == 1000 && PlayFabLogin::m_FinishedAllDataLoading; }))
            << "the tablet plays the account's shop";
        P::m_FamePoint = kTabletFame;
        PlayFabSaveData::SaveCloudData();
        ASSERT_TRUE(Settles(game));
        game.Quit();
    });
    // A device that quits keeps its hold until it lapses.
    m_Server.Restart(m_Server.Now() + 2min);

    UseDevice("phone");
    Playtest& phone = Game();
    ASSERT_TRUE(PlayUntil(phone,
                          [&] {
                              if (phone.CanTap(std::string(kDialog) + "Password"))
                                  TypePassword(phone, "SignIn");
                              return phone.CanTap(std::string(kKeep) + "ThisDevice/Keep");
                          }))
        << "both have played since the phone's copy" << [] {
               std::string texts;
               for (const Label* label : ScreenReader::VisibleLabels())
                   texts += label->GetText().Str() + " | ";
               return texts;
           }();
    EXPECT_TRUE(phone.Shows("Your shop was saved on another device since."));
    EXPECT_EQ(phone.TextOf(std::string(kKeep) + "ThisDevice/Fame/Amount"), std::to_string(kPhoneFame));
    EXPECT_EQ(phone.TextOf(std::string(kKeep) + "OtherDevice/Fame/Amount"), std::to_string(kTabletFame));
    EXPECT_FALSE(PlayFabLogin::m_FinishedAllDataLoading) << "nothing plays before the answer";

    phone.TapWhenReady(std::string(kKeep) + (keepsThisOne ? "ThisDevice/Keep" : "OtherDevice/Keep"));
    ASSERT_TRUE(Settles(phone));
    const int kept = keepsThisOne ? kPhoneFame : kTabletFame;
    const int aside = keepsThisOne ? kTabletFame : kPhoneFame;
    EXPECT_EQ(P::m_FamePoint, kept);

    CloseAwayReport(phone);
    for (const char* path : {"Bar/Settings", "Rows/Shop"})
        phone.TapWhenReady(path);
    ASSERT_TRUE(PlayUntil(phone, [&] { return phone.CanTap(std::string(kAccount) + "TakeBack"); }))
        << "the shop that wasn't kept waits aside";
    phone.TapWhenReady(std::string(kAccount) + "TakeBack");
    EXPECT_EQ(phone.TextOf("Settings/TakeBack/Frame/Body/Shop/Fame/Amount"), std::to_string(aside));
    phone.TapWhenReady("Settings/TakeBack/Frame/Body/Confirm");
    ASSERT_TRUE(PlayUntil(phone, [&] { return P::m_FamePoint == aside && PlayFabLogin::m_FinishedAllDataLoading; }))
        << "the game restarts with the shop taken back";
    ASSERT_TRUE(Settles(phone));
    EXPECT_EQ(CloudCopy(phone, {"m_FamePoint"}).at("m_FamePoint"), std::to_string(aside))
        << "the shop taken back is the account's copy, which every device loads";
}

INSTANTIATE_TEST_SUITE_P(Choosing, KeepShopPlayTest, testing::Bool(),
                         [](const auto& each) { return each.param ? "ThisShop" : "TheOtherShop"; });

} // namespace
} // namespace ff
