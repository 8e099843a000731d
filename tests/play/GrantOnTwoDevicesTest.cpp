// A grant on an account that two devices play: the phone is killed after the server has made the deal and before it
// hears the answer. The goods then reach the account's shop once, on whichever device plays it next, and never again.
#include "backend/login/PlayFabLogin.h"
#include "core/events/AccountEvents.h"
#include "core/state/CPlayerData.h"
#include "playtest/ArrangedGame.h"
#include "playtest/ChildLaunch.h"
#include "support/CuttingProxy.h"
#include "support/DealValues.h"
#include "support/EventSpy.h"
#include "support/TwoDevicesTest.h"

#include <csignal>
#include <sstream>
#include <thread>

namespace ff {
namespace {

using namespace std::chrono_literals;
using P = CPlayerData;

constexpr int kGems = 1000;
constexpr const char* kPassword = "ProfileSignIn/Prompt/Frame/Body/Password";
constexpr const char* kKeepTheOther = "KeepShop/Prompt/Frame/Body/OtherDevice/Keep";

/// The gems that the server hands the game, and the upgrade that they buy.
DealValues Read() {
    return {P::m_GemAmount, double(P::m_UpgradeList[EUpgradeType::BasicCardPackCollectionUsingGemMax])};
}

std::string Told(const DealValues& values) {
    return fmt::format("{} {}", values.paid, values.given);
}

DealValues Heard(const std::string& told) {
    DealValues values;
    std::istringstream(told) >> values.paid >> values.given;
    return values;
}

/// What the killed launch tells the test, which outlasts the kill.
struct Kill {
    DealValues before;
    std::int64_t clock = 0;
    bool mustDie = false;
    bool isDying = false;
};

class AGrantOnTwoDevices : public TwoDevicesOnEachStoreTest {
protected:
    /// A launch of a device that has signed in before, once its shop plays the account's copy: its profile may ask for
    /// the password again, and it may ask which shop to keep, where it keeps the other device's.
    static void PlayTheAccountsShop(Playtest& game) {
        ASSERT_TRUE(PlayUntil(game, [&] {
            if (game.CanTap(kPassword))
                TypePassword(game, "SignIn");
            if (game.CanTap(kKeepTheOther))
                game.TapWhenReady(kKeepTheOther);
            return PlayFabLogin::m_FinishedAllDataLoading && game.CanTap("BottomBar/Upgrades");
        })) << VisibleTexts();
        ASSERT_TRUE(Settles(game));
        EnterShop(game);
    }

    CuttingProxy m_Proxy{[this] { return m_Server.Port(); }};
};

TEST_P(AGrantOnTwoDevices, KilledBeforeItsAnswerReachesTheShopOnce) {
#if defined(__SANITIZE_ADDRESS__)
    // A launch is a fork while the proxy's thread runs, and the sanitizers' allocator can be left locked in the child.
    GTEST_SKIP() << "a fork beside a running thread can hang under the sanitizers";
#endif
    m_Options.backendAddress = m_Proxy.Address();
    UseDevice("phone");
    const std::string player = LaunchAndAsk([](Playtest& game) {
        const EventSpy<CFabEvent_LinkGameServiceCallback> linked;
        SignIn(game, "NewProfile");
        EXPECT_TRUE(PlayUntil(game, [&] { return linked.Count() > 0; }));
        EXPECT_TRUE(Settles(game));
        return PlayFabLogin::m_PlayerPlayFabID;
    });
    ASSERT_EQ(m_Server.Admin({"send", player, "GemAmount", std::to_string(kGems)}), 0);

    // The phone buys the upgrade with gems, and dies once the server has answered, before the answer reaches it.
    const auto shared = std::make_shared<SharedValue<Kill>>();
    const SharedValue<Kill>& kill = *shared;
    m_Proxy.Watch("\"ValidateGemPurchase\"", [shared](CuttingProxy::EStage stage) {
        Kill& seen = **shared;
        if (stage != CuttingProxy::EStage::Answered)
            return true;
        seen.mustDie = true;
        for (const auto end = std::chrono::steady_clock::now() + 60s;
             !seen.isDying && std::chrono::steady_clock::now() < end;)
            std::this_thread::sleep_for(1ms);
        std::this_thread::sleep_for(50ms); // For the kill to land.
        return false;
    });
    const ChildLaunch purchase([&] {
        Playtest& game = Game();
        PlayTheAccountsShop(game);
        EXPECT_TRUE(PlayUntil(game, [] { return P::m_GemAmount == kGems; })) << "the server's gems reached the phone";
        game.TapWhenReady("BottomBar/Upgrades");
        game.TapWhenReady("Tabs/Storage");
        kill->before = Read();
        kill->clock = WallClock::Now().time_since_epoch().count();
        game.TapWhenReady("Row1/Buy");
        EXPECT_TRUE(PlayUntil(game, [&] {
            if (kill->mustDie) {
                kill->isDying = true;
                std::raise(SIGKILL);
            }
            return false;
        })) << "the purchase reached the server";
        return !HasFailure();
    });
    ASSERT_TRUE(purchase.Wait().wasKilled) << "the phone died with the purchase";
    m_Proxy.Watch({}, {});
    m_Options.clock = UtcTime(std::chrono::microseconds(kill->clock)) + 10s;
    const DealValues before = kill->before;
    ASSERT_EQ(before.paid, kGems);
    // The phone's hold on the shop lapses, as it went without a word.
    m_Server.Restart(m_Server.Now() + 2min);

    // The tablet signs in to the player and plays the shop: the goods are its to give, once.
    UseDevice("tablet");
    const DealValues onTablet = Heard(LaunchAndAsk([&](Playtest& game) {
        SignIn(game, "SignIn");
        EXPECT_TRUE(
            PlayUntil(game, [&] { return Read().given > before.given && PlayFabLogin::m_FinishedAllDataLoading; }))
            << "the upgrade that the phone paid for reached the tablet: " << VisibleTexts();
        EXPECT_TRUE(SettlesItsGrants(game)) << "the server heard that the tablet gave the goods";
        return Told(Read());
    }));
    const DealValues shift = onTablet - before;
    EXPECT_EQ(shift.given, 1) << testing::PrintToString(onTablet);
    EXPECT_LT(shift.paid, 0) << "the gems were paid";
    m_Server.Restart(m_Server.Now() + 2min);

    // The phone comes back to the account's shop, which has them already: nothing is given or paid again.
    // In a process of its own too, so that this one never runs the game, whose state would outlast this test.
    UseDevice("phone");
    const DealValues onPhone = Heard(LaunchAndAsk([](Playtest& game) {
        PlayTheAccountsShop(game);
        EXPECT_TRUE(SettlesItsGrants(game)) << "the phone settled its purchase with the server";
        return Told(Read());
    }));
    EXPECT_EQ(onPhone - before, shift) << testing::PrintToString(onPhone);
}

INSTANTIATE_TEST_SUITE_P(On, AGrantOnTwoDevices, testing::ValuesIn(AGrantOnTwoDevices::Stores()),
                         AGrantOnTwoDevices::NameOf);

} // namespace
} // namespace ff
