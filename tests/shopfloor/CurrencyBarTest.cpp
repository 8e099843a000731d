/*
 * Checks the counting of balances on its own and then the currency bar, the icon bursts, the boost
 * buttons and a moved effect in a scene that holds just the HUD. Events change the balances, while
 * StartSpawn launches icons that can hold back what the bar shows. Send queues an event and steps
 * one frame, so the text can be read right after it.
 */
#include "core/events/CurrencyEvents.h"
#include "core/events/ServiceEvents.h"
#include "core/events/ShopEvents.h"
#include "core/state/CPlayerData.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/ui/Image.h"
#include "scene/hud/Hud.h"
#include "scene/kit/Stage.h"
#include "shopfloor/currency/CountingBalance.h"
#include "shopfloor/particles/CurrencyParticleSpawnerManager.h"
#include "shopfloor/particles/UIParticleManager.h"
#include "support/PlayTest.h"

namespace ff {
namespace {

TEST(CountingBalance, ACountEndsOnItsTargetWithinItsFrames) {
    struct Case {
        int amount, steps;
    };
    // 5 arrives after 4 steps, so the last step also takes what is left over. A count of 0 still
    // needs one step to end. Two thousand million is close to the largest 32-bit int, so sums on
    // the way must not overflow.
    for (const Case test : {Case{299, 149}, {5, 4}, {0, 1}, {-300, 99}, {2'000'000'000, 149}}) {
        CountingBalance balance;
        balance.Add(test.amount, 150);
        // The bound of 1000 turns a count that never ends into a failed check instead of a hang.
        int steps = 0;
        for (; balance.IsCounting() && steps < 1000; ++steps)
            balance.Step();
        EXPECT_EQ(steps, test.steps) << test.amount;
        EXPECT_EQ(balance.Shown(), test.amount);
    }
}

TEST(CountingBalance, ALossDuringACountDoesNotSendItTheWrongWay) {
    CountingBalance balance;
    balance.Add(100, 150);
    balance.Add(-10, 150);
    balance.Step();
    // The goal is now 90 and the count still stands at 0, so the first step must go up to 1.
    // Following the sign of the last change would give a negative number.
    EXPECT_EQ(balance.Shown(), 1);
}

class CurrencyBarTest : public PlayTest {
protected:
    void SetUp() override {
        m_Options.buildScene = [] {
            scene::Stage stage;
            scene::BuildHud(stage);
        };
        // The first step comes before the opening balances are sent, so that the bar exists to
        // receive them.
        Game().Step();
        Send(CEventPlayer_SetCoin(Coins(100)));
        Send(CEventPlayer_SetGem(0));
    }

    static BigNumberValue Coins(float amount) { return {ENumberNotation::None, amount}; }
    void Send(auto event) {
        CEventManager::QueueEvent(event);
        Game().Step();
    }
    // Icons wait in the scene with their image switched off, so counting enabled images gives the
    // ones in flight.
    int IconsInTheAir(const std::string& currency) {
        const auto icons = Game().Find("Bursts/" + currency).GetAllBelow<Image>();
        return static_cast<int>(std::ranges::count_if(icons, [](const auto& icon) { return icon->IsEnabled(); }));
    }
};

TEST_F(CurrencyBarTest, ABurstHoldsGainsBackForASecondButNotSpending) {
    CurrencyParticleSpawnerManager::StartSpawn(ECurrencyType::Gold, 100);
    Send(CEventPlayer_AddCoin(Coins(50)));
    Send(CEventPlayer_AddGem(30));
    Game().Wait(0.5);
    EXPECT_EQ(IconsInTheAir("Coins"), 16);
    EXPECT_EQ(Game().TextOf("Bar/Coins"), "$100");
    // A gold burst holds gems back as well, not just coins.
    EXPECT_EQ(Game().TextOf("Bar/Gems"), "0");

    // Spending lets the held coins through at once: 100 + 50 - 20 = 130. The gems stay held until
    // the burst is over.
    Send(CEventPlayer_ReduceCoin(Coins(20)));
    EXPECT_EQ(Game().TextOf("Bar/Coins"), "$130");
    Game().Wait(2);
    EXPECT_EQ(Game().TextOf("Bar/Gems"), "30");
    EXPECT_EQ(IconsInTheAir("Coins"), 0);
}

TEST_F(CurrencyBarTest, AReloadDuringABurstDoesNotLeaveTheBarFrozen) {
    CurrencyParticleSpawnerManager::StartSpawn(ECurrencyType::Gold, 100);
    // The reload cuts the burst short, so its normal end may never come. If the hold outlived the
    // scene, the last check would still read $100.
    Scene::Reload();
    Game().Wait(2);
    Send(CEventPlayer_SetCoin(Coins(100)));
    Send(CEventPlayer_AddCoin(Coins(50)));
    EXPECT_EQ(Game().TextOf("Bar/Coins"), "$150");
}

TEST_F(CurrencyBarTest, QueuedBurstsTakeTurnsAndArrivingGemsAreCounted) {
    // The bursts here wait for each other, and the fame burst takes its turn although its amount
    // is 0. The gems are still on the ground 1.9 seconds after the start and in the air at 2.1.
    CurrencyParticleSpawnerManager::StartSpawn(ECurrencyType::Gold, 3, true, false);
    CurrencyParticleSpawnerManager::StartSpawn(ECurrencyType::FamePoint, 0, true, false);
    Game().Wait(0.5);
    CurrencyParticleSpawnerManager::StartSpawn(ECurrencyType::Gem, 5, true, false);
    Game().Wait(1.4);
    EXPECT_EQ(IconsInTheAir("Gems"), 0);
    Game().Wait(0.2);
    EXPECT_EQ(IconsInTheAir("Gems"), 5);
    Game().Wait(3);
    // No gem event was sent, so the 5 comes from the icons that arrived.
    EXPECT_EQ(Game().TextOf("Bar/Gems"), "5");
}

TEST_F(CurrencyBarTest, BoostButtonsComeBackLaterTheMoreBoostsWereTaken) {
    const auto& boosts = scene::Stage::Get<scene::Hud>().m_Boosts;
    const auto isShown = [&](int index) { return boosts.at(index).object->IsActive(); };
    CPlayerData::m_HasFinishedTutorial = true;
    // The first button comes back between 42 and 43 seconds with this value. The next two waits of
    // 45 seconds each bring one more.
    CPlayerData::m_DailyBoostPowerupActivated = 2.5f;
    Send(CEventPlayer_TutorialFinished(true));

    Game().Wait(42);
    EXPECT_FALSE(isShown(0));
    Game().Wait(1);
    EXPECT_TRUE(isShown(0));
    Game().Wait(45);
    // One of the buttons 2 and 3 is up, never both, and the test does not fix which.
    EXPECT_NE(isShown(2), isShown(3));
    EXPECT_FALSE(isShown(1));
    Game().Wait(45);
    EXPECT_TRUE(isShown(1));

    // Closing the ad screen for 3 takes down whichever of that pair was up and leaves 0 and 1
    // alone.
    Send(CEventPlayer_CloseWatchAdScreen(3));
    EXPECT_FALSE(isShown(2) || isShown(3));
    EXPECT_TRUE(isShown(0) && isShown(1));
}

TEST_F(CurrencyBarTest, AMovedEffectAlwaysStartsFromItsOwnPlace) {
    const SceneObject& stars = UIParticleManager::Instance()->m_ParticleList[EParticleType::StarStream]->Object();
    const Vec3 home = stars.LocalPosition();
    // The second spawn comes after 0.2 seconds, while the first move is still under way. It must
    // start from home again: the effect then ends at home.x - 2, where adding to a half-done move
    // would carry it further.
    for (const double seconds : {0.2, 0.6}) {
        UIParticleManager::SpawnParticleMove(EParticleType::StarStream, {-2, 0, 0}, 0.45f);
        Game().Wait(seconds);
    }
    EXPECT_TRUE(stars.IsShown());
    EXPECT_FLOAT_EQ(stars.LocalPosition().x, home.x - 2);
    Game().Wait(2);
    EXPECT_FALSE(stars.IsShown());
    EXPECT_EQ(stars.LocalPosition(), home);
}

} // namespace
} // namespace ff
