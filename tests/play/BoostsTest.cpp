/*
 * Takes the boosts offered beside the shop and checks their effects, their prompts, the time until
 * they return and what is reported to the backend. TapBoost notes the frame in which a boost was
 * started, and SecondsUntilBack measures from that frame, so a measured wait needs a TapBoost
 * before it. Times are counted in game frames, not by the clock on the wall. The day's count of
 * boosts lengthens the wait, which is why the tests set it or deliberately leave it alone.
 */
#include "platform/backend/Prices.h"
#include "platform/ui/Image.h"
#include "support/ServicesPlayTest.h"

namespace ff {
namespace {

using testing::SizeIs;

class Boosts : public ServicesPlayTest {
protected:
    /// Coins and gems share a place, so the other one may have to be taken first.
    void WaitForCurrencyBoost(std::string_view wanted, std::string_view other) {
        // Each turn waits for whichever of the two comes up. The other one is started to clear the
        // place, and the limit of 12 turns ends the search if the wanted one never follows.
        for (int turn = 0; turn < 12; ++turn) {
            ASSERT_TRUE(Game().WaitUntil([&] { return Game().CanTap(wanted) || Game().CanTap(other); }, 90));
            if (Game().CanTap(wanted))
                return;
            TapBoost(other);
        }
        FAIL() << wanted << " never came up";
    }

    /// The day's count fades with time, so it is set just before the tap, unless it is left as it is.
    void TapBoost(std::string_view path, std::optional<float> earlierBoosts = 0.f) {
        // Passing nullopt keeps the count that the game has reached by itself; leaving the
        // argument out sets it to 0.
        ASSERT_TRUE(Game().WaitUntil([&] { return Game().CanTap(path); }, 130));
        if (earlierBoosts)
            CPlayerData::m_DailyBoostPowerupActivated = *earlierBoosts;
        Game().Tap(path);
        ASSERT_TRUE(Game().Shows("Not now")) << "the boost asks first";
        Game().Tap("Take/Start");
        // Noted before the two steps below, so that they belong to the measured wait.
        m_TappedInFrame = Game().Stats().frames;
        Game().Step(2);
    }

    /// From the last boost until one of `buttons` shows.
    double SecondsUntilBack(std::initializer_list<std::string_view> buttons) {
        // Several buttons can be named because coins and gems share a place, and either may be the
        // one that comes back. EXPECT is used, as a gtest ASSERT can't stand in a function that
        // returns a value.
        const auto isVisible = [&](std::string_view path) { return Game().IsVisible(path); };
        EXPECT_TRUE(Game().WaitUntil([&] { return std::ranges::any_of(buttons, isVisible); }, 200));
        return (Game().Stats().frames - m_TappedInFrame) * Playtest::kFrameSeconds;
    }

private:
    int m_TappedInFrame = 0;
};

TEST_F(Boosts, TheCrowdBoostStaysAwayLongerEachTime) {
    OpenEmptyShop();
    // One earlier boost adds five seconds: 35 for a count of 0, and 40 for a count of 1.
    for (const auto& [earlierBoosts, seconds] : {std::pair(0.f, 35), std::pair(1.f, 40)}) {
        TapBoost("Boosts/Customers", earlierBoosts);
        EXPECT_TRUE(Game().Shows("Big spenders"));
        EXPECT_TRUE(CPlayerData::m_CustomerPercentageAddEnabled[ECustomerType::Shark]);
        EXPECT_NEAR(SecondsUntilBack({"Boosts/Customers"}), seconds, 0.5);
    }
    EXPECT_THAT(Reported("StartBoostCustomerCount"), SizeIs(2));
}

TEST_F(Boosts, ALongSessionNeverCutsABoostsWaitShort) {
    OpenEmptyShop();
    CPlayerData::m_DailyBoostPowerupActivated = 0;
    // The count starts at 0 and has ten minutes in which to fade. If it went below 0, the next
    // wait would come out shorter than 35 seconds.
    Game().Wait(10 * 60);
    EXPECT_EQ(CPlayerData::m_DailyBoostPowerupActivated, 0) << "the count fades to nothing, and no further";
    TapBoost("Boosts/Customers", std::nullopt);
    EXPECT_NEAR(SecondsUntilBack({"Boosts/Customers"}), 35, 0.5);
    // As an earlier version could have saved it.
    TapBoost("Boosts/Customers", -6.f);
    // At five seconds for each boost, -6 would bring 35 down to 5. The expected 30 shows that the
    // wait has a floor.
    EXPECT_NEAR(SecondsUntilBack({"Boosts/Customers"}), 30, 0.5);
}

TEST_F(Boosts, TheExpressBoostFinishesAnOrder) {
    Playtest& game = OpenEmptyShop();
    UnlockBasicPacks();
    // The boost must be on offer before anything is ordered. An order takes five seconds, so
    // waiting for the boost afterwards would let it arrive unaided.
    ASSERT_TRUE(game.WaitUntil([&] { return game.CanTap("Boosts/Restock"); }, 130));
    Tap({"BottomBar/Restock", "Order0/Buttons/Order", "BottomBar/Restock"});
    TapBoost("Boosts/Restock");
    Tap({"BottomBar/Restock"});
    game.Wait(0.3);
    EXPECT_TRUE(game.CanTap("Order0/Buttons/Collect")) << "the order takes five seconds otherwise";
    Tap({"BottomBar/Restock"});
    EXPECT_NEAR(SecondsUntilBack({"Boosts/Restock"}), 125, 0.5);
    EXPECT_THAT(Reported("FinishWatchAdReduceRestockTime"), SizeIs(1));
}

TEST_F(Boosts, TheCoinBoostPaysItsMinimumInANewShop) {
    OpenEmptyShop();
    WaitForCurrencyBoost("Boosts/Coins", "Boosts/Gems");
    // Read only once the boost is up, so that coins earned during the long wait aren't counted as
    // its pay.
    const double coins = Coins();
    TapBoost("Boosts/Coins");
    EXPECT_NEAR(Coins(), coins + 200'000, 1);
    EXPECT_NEAR(SecondsUntilBack({"Boosts/Coins", "Boosts/Gems"}), 80, 0.5);
    EXPECT_THAT(Reported("FinishWatchAdGoldBoost"), SizeIs(1));
}

TEST_F(Boosts, TheGemBoostPaysOnlyWhatTheBackendGrantsIt) {
    Playtest& game = OpenEmptyShop();
    SetGems(Game(), 50);
    WaitForCurrencyBoost("Boosts/Gems", "Boosts/Coins");
    // The boost's call gets an empty outcome, so nothing is granted for it and the 50 gems stay as
    // they are.
    TreatCalls(game, "FinishWatchGemAd", {.outcome = EOutcome::Empty});
    TapBoost("Boosts/Gems");
    game.Wait(1);
    // Its answer is of the same kind as the one that never came. It spends its own price, and pays no boost.
    PlayFabLogin::Server_ValidateGemPurchase(20, EUpgradeType::None, 0, 0);
    game.Wait(1);
    // 50 less the price of 20. A larger sum would mean that the purchase's answer had also paid
    // out the boost that was never granted.
    EXPECT_EQ(CPlayerData::m_GemAmount, 30);

    ServeAsUsual(game);
    WaitForCurrencyBoost("Boosts/Gems", "Boosts/Coins");
    TapBoost("Boosts/Gems");
    EXPECT_NEAR(SecondsUntilBack({"Boosts/Coins", "Boosts/Gems"}), 80, 0.5);
    EXPECT_EQ(CPlayerData::m_GemAmount, 30 + Prices::Get().boostGems);
    // Two gem boosts were started, but only the granted one is reported.
    EXPECT_THAT(Reported("FinishWatchAdGemBoost"), SizeIs(1));
}

TEST_F(Boosts, EachBoostKeepsItsPlaceWhileAnotherIsAway) {
    Playtest& game = OpenEmptyShop();
    ASSERT_TRUE(game.WaitUntil([&] { return game.CanTap("Boosts/Customers") && game.CanTap("Boosts/Restock"); }, 130));
    // Matches the end of the path and gives nothing when the boost has no control on screen, so
    // the same lookup serves to show that one is away.
    const auto placeOf = [&](std::string_view path) -> std::optional<Vec2> {
        for (const auto& control : game.Ui().controls)
            if (control.path.ends_with(path))
                return control.at;
        return std::nullopt;
    };
    const std::optional<Vec2> restock = placeOf("Boosts/Restock");
    ASSERT_TRUE(restock);
    TapBoost("Boosts/Customers");
    ASSERT_FALSE(placeOf("Boosts/Customers"));
    const std::optional<Vec2> restockAlone = placeOf("Boosts/Restock");
    ASSERT_TRUE(restockAlone);
    // Only the height is compared, as the boosts must not close up when one of them leaves.
    EXPECT_EQ(restockAlone->y, restock->y) << "a tap meant for one boost would hit another";
}

TEST_F(Boosts, ABoostSaysWhatItDoesAndForHowLongAndThenCountsDown) {
    Playtest& game = OpenEmptyShop();
    ASSERT_TRUE(game.WaitUntil([&] { return game.CanTap("Boosts/Customers"); }, 130));
    const float earlier = CPlayerData::m_DailyBoostPowerupActivated;
    // A plain tap, because TapBoost would go on to start the boost and this part is about backing
    // out.
    Tap({"Boosts/Customers"});
    EXPECT_TRUE(game.Shows("more of them spend big"));
    EXPECT_TRUE(game.Shows("For 30 seconds"));
    Tap({"Take/Cancel"});
    EXPECT_TRUE(game.CanTap("Boosts/Customers")) << "a boost that was only looked at stays";
    EXPECT_FALSE(CPlayerData::m_CustomerPercentageAddEnabled[ECustomerType::Shark]);
    EXPECT_EQ(CPlayerData::m_DailyBoostPowerupActivated, earlier);

    TapBoost("Boosts/Customers", std::nullopt);
    EXPECT_TRUE(game.Shows("0:30"));
    game.Wait(10);
    EXPECT_TRUE(game.Shows("0:20")) << "the crowd's time left";
    // Together with the ten seconds before, 31 have passed, one more than the boost lasts, so the
    // clock must be gone.
    game.Wait(21);
    EXPECT_FALSE(game.IsVisible("Boosts/Clock"));
}

TEST_F(Boosts, TheClockShowsTheBoostThatBroughtTheCrowd) {
    Playtest& game = OpenEmptyShop();
    const auto clockPicture = [&] { return game.Find("Boosts/Clock/Icon").Get<Image>()->m_Sprite.Name(); };
    ASSERT_TRUE(game.WaitUntil([&] { return game.CanTap("Hud/MegaBlast"); }, 130));
    Tap({"Hud/MegaBlast", "Take/Start"});
    ASSERT_TRUE(game.WaitUntil([&] { return game.IsVisible("Boosts/Clock"); }, 5));
    EXPECT_EQ(clockPicture(), "icons/mega_blast");
    // The first clock has to go before the next boost starts; otherwise the picture read below
    // could still be that of the blast.
    ASSERT_TRUE(game.WaitUntil([&] { return !game.IsVisible("Boosts/Clock"); }, 60));

    TapBoost("Boosts/Customers");
    ASSERT_TRUE(game.IsVisible("Boosts/Clock"));
    EXPECT_EQ(clockPicture(), "icons/boost_customer");
}

TEST_F(Boosts, ExpressWithNoOrderOnItsWaySaysSoAndIsNotSpent) {
    Playtest& game = OpenEmptyShop();
    ASSERT_TRUE(game.WaitUntil([&] { return game.CanTap("Boosts/Restock"); }, 130));
    const float earlier = CPlayerData::m_DailyBoostPowerupActivated;
    Tap({"Boosts/Restock"});
    EXPECT_TRUE(game.Shows("No order is on its way"));
    EXPECT_FALSE(game.CanTap("Take/Start"));
    // Closing the notice must leave the boost on offer, the day's count as it was and nothing
    // reported.
    Tap({"NothingToDo/Ok"});
    EXPECT_TRUE(game.CanTap("Boosts/Restock"));
    EXPECT_EQ(CPlayerData::m_DailyBoostPowerupActivated, earlier);
    EXPECT_THAT(Reported("FinishWatchAdReduceRestockTime"), SizeIs(0));
}

TEST_F(Boosts, ExpressIsNotSpentOnOrdersThatHaveArrived) {
    Playtest& game = OpenEmptyShop();
    UnlockBasicPacks();
    ASSERT_TRUE(game.WaitUntil([&] { return game.CanTap("Boosts/Restock"); }, 130));
    const float earlier = CPlayerData::m_DailyBoostPowerupActivated;
    Tap({"BottomBar/Restock", "Order0/Buttons/Order"});
    // The order is left uncollected, so the sheet still holds one, but there is no time left to
    // cut.
    ASSERT_TRUE(game.WaitUntil([&] { return game.CanTap("Order0/Buttons/Collect"); }, 30));
    Tap({"BottomBar/Restock", "Boosts/Restock"});
    EXPECT_TRUE(game.Shows("Your orders have arrived"));
    EXPECT_FALSE(game.CanTap("Take/Start"));
    Tap({"NothingToDo/Ok"});

    // The order arrives while Express is offered.
    Tap({"BottomBar/Restock", "Order0/Buttons/Collect", "Order0/Buttons/Order", "BottomBar/Restock", "Boosts/Restock"});
    ASSERT_TRUE(game.CanTap("Take/Start"));
    // The prompt stays open while the order runs out its time, so it has to withdraw its offer by
    // itself, without another tap.
    ASSERT_TRUE(game.WaitUntil([&] { return !game.CanTap("Take/Start"); }, 30)) << "it still offers to speed it up";
    EXPECT_TRUE(game.Shows("Your orders have arrived"));
    Tap({"NothingToDo/Ok"});
    EXPECT_TRUE(game.CanTap("Boosts/Restock"));
    EXPECT_EQ(CPlayerData::m_DailyBoostPowerupActivated, earlier);
    EXPECT_THAT(Reported("FinishWatchAdReduceRestockTime"), SizeIs(0));
}

} // namespace
} // namespace ff
