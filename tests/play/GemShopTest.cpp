/*
 * Drives the gem shop by taps and checks both sides of a deal: the gems in CPlayerData, and the
 * coins, packs, achievements or reported events that they buy. The GemShop fixture opens an empty
 * shop before each test, while the crash test runs on the bare ServicesPlayTest because it makes
 * launches of its own. SetGems gives a balance that the backend goes by too; writing m_GemAmount
 * alone changes just the device's, and the test of failed purchases relies on that difference.
 */
#include "platform/backend/Prices.h"
#include "support/ServicesPlayTest.h"

namespace ff {
namespace {

using testing::SizeIs;

class GemShop : public ServicesPlayTest {
protected:
    void SetUp() override { OpenEmptyShop(); }
};

TEST_F(GemShop, CoinsCostTheirPriceAndPayWhatWasShown) {
    SetGems(Game(), Prices::Get().goldOffers[0].gemCost);
    // The small offer pays the highest spending and the medium one five times as much, so 2M here
    // shows as 2M and 10M.
    CPlayerData::m_HighestSpendingReached = {ENumberNotation::M, 2};
    Tap({"BottomBar/Upgrades", "Coins/Plus"});
    EXPECT_FALSE(Game().IsVisible("Tabs/Prices")) << "the other sheet made way";
    EXPECT_TRUE(Game().IsVisible("SmallCoins/Buy/Pointer"));
    EXPECT_EQ(Game().TextOf("MediumCoins/Gain"), "+10M");

    // Raised while the sheet is open: the tap must still pay the 2M on show, and the 1B counts
    // from the next opening.
    CPlayerData::m_HighestSpendingReached = {ENumberNotation::B, 1};
    const double coins = Coins();
    Tap({"SmallCoins/Buy"});
    Game().Wait(1);
    EXPECT_NEAR(Coins(), coins + 2e6, 10);
    EXPECT_EQ(CPlayerData::m_GemAmount, 0);
    EXPECT_FALSE(Game().IsVisible("SmallCoins/Buy/Pointer"));

    Tap({"BottomBar/Shop", "BottomBar/Shop"});
    EXPECT_EQ(Game().TextOf("SmallCoins/Gain"), "+1B");
}

TEST_F(GemShop, AFoilPackOpensAtOnce) {
    SignIn();
    SetGems(Game(), 130);
    Tap({"Gems/Plus", "RareFoil/Buy"});
    // The condition also acts: it taps on through the opening until the reward can be collected.
    ASSERT_TRUE(Game().WaitUntil([&] {
        if (Game().CanTap("Reward/Collect"))
            return true;
        Game().Tap(Vec2(8, 800));
        return false;
    }));
    Tap({"Reward/Collect"});
    Game().Wait(3);

    EXPECT_EQ(CPlayerData::m_GemAmount, 30);
    EXPECT_EQ(CPlayerData::m_PackFoilOpenCount, 1);
    EXPECT_EQ(Progress(EAchievementID::achievementOpenFoilRare), 100);
    EXPECT_EQ(Progress(EAchievementID::achievementOpenFoilCommon), 0);
    EXPECT_GT(Progress(EAchievementID::achievementCollector1), 0);
    for (const char* event : {"OpenPremiumPackRare", "MinusGem", "FinishWatchAdDoubleFame"})
        EXPECT_THAT(Reported(event), SizeIs(1)) << event;
}

using GemShopAcrossLaunches = ServicesPlayTest;

TEST_F(GemShopAcrossLaunches, WhatWasPaidForOutlastsACrash) {
    for (const std::string_view offer : {"SmallCoins/Buy", "BasicFoil/Buy"}) {
        Launch([&](Playtest& game) {
            OpenEmptyShop();
            SetGems(Game(), 1000);
            Tap({"BottomBar/Shop", offer});
            // No Quit follows, so the deal must be in the save within half a second of the tap.
            game.Wait(0.5);
        });
    }
    OpenShop();
    EXPECT_GT(Coins(), Prices::Get().goldOffers[0].minimumCoins);
    EXPECT_EQ(CPlayerData::m_PackFoilOpenCount, 1);
}

TEST_F(GemShop, APurchaseThatDoesNotGoThroughChangesNothing) {
    const double coins = Coins();
    const auto buyBoth = [&] {
        Tap({"SmallCoins/Buy", "BasicFoil/Buy"});
        Game().Wait(1);
    };
    SetGems(Game(), 29);
    Tap({"BottomBar/Shop"});
    EXPECT_EQ(Game().TextOf("SmallCoins/Gain"), "+500K") << "the offer's minimum";
    buyBoth();
    EXPECT_TRUE(Game().Shows("Not enough gems"));

    // The device believes in gems that the backend knows nothing of.
    CPlayerData::m_GemAmount = 500;
    buyBoth();
    SetGems(Game(), 500);
    for (const EOutcome outcome : {EOutcome::Failed, EOutcome::Empty}) {
        // Only the calls whose names start with ValidateShop go wrong; the rest are served.
        Game().Backend().SetInterceptor([=](const std::string& name) {
            return Treatment{name.starts_with("ValidateShop") ? outcome : EOutcome::Served};
        });
        buyBoth();
    }
    EXPECT_EQ(CPlayerData::m_GemAmount, 500);
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(CPlayerData::m_PackFoilOpenCount, 0);

    // The offer that was left without an answer must not take this one for its own.
    ServeAsUsual(Game());
    // A different offer from before, so a mix-up shows: the small one would add 500K, this one
    // adds 2.5M.
    Tap({"MediumCoins/Buy"});
    Game().Wait(1);
    EXPECT_EQ(CPlayerData::m_GemAmount, 500 - Prices::Get().goldOffers[1].gemCost);
    EXPECT_NEAR(Coins(), coins + 2.5e6, 10);
}

} // namespace
} // namespace ff
