/*
 * Shows the report on time away and checks what closing, doubling, leaving, reloading or replacing
 * it does to the player's coins. Most tests fill the report by hand through ShowReport, then
 * measure with GainFrom how far the coins have moved once everything has played out. Others go
 * through a real absence or call the evaluation directly. The shop is mostly opened without items,
 * so that sales do not blur the sums.
 */
#include "core/save/CGameData.h"
#include "core/save/CSaveLoad.h"
#include "core/state/GameInstance.h"
#include "management/reports/OfflineReportScreen.h"
#include "platform/ui/Label.h"
#include "support/BusyShopTest.h"

namespace ff {
namespace {

class OfflineReportTest : public BusyShopTest {
protected:
    static OfflineReportScreen& Report() { return *ShopGameMode::Instance()->m_OfflineReportScreen; }

    // The same earning serves as the total and as that of the one item sold, so both texts can be
    // checked from one number. Zero gives an empty BigNumberValue, the case with nothing to
    // double.
    void ShowReport(float thousands, int storePoints = 0) {
        const BigNumberValue earning = thousands > 0 ? BigNumberValue{ENumberNotation::K, thousands} : BigNumberValue{};
        Report().UpdateOfflineData("2h", "14h", 0.14f, 300, earning, {{EItemType::RareCardPack, 12, 0, earning}},
                                   {{EItemType::RareCardPack, 40}}, 6, storePoints);
        Game().Wait(0.5);
    }

    /// What the coins have grown by when all that follows `action` has played out.
    double GainFrom(const std::function<void()>& action) {
        const double before = Coins();
        action();
        // Long enough for the coin burst and for a second payment, if one came, to be part of the
        // difference.
        Game().Wait(3);
        return Coins() - before;
    }
};

TEST_F(OfflineReportTest, TheEarningIsPaidOnceMoreHoweverTheReportEnds) {
    Playtest& game = OpenBusyShop(0);
    const std::function<void()> endings[] = {
        [&] { game.Tap("AwayReport/Prompt/Frame/Close"); },
        [&] { game.Back(); },
        [&] {
            game.Tap("Double");
            game.TapWhenReady("Doubled");
        },
    };
    for (const auto& end : endings) {
        ShowReport(5);
        // The gain is 5000 for the Double button as well as for closing: a payment on both the tap
        // and the close would give 10'000.
        EXPECT_NEAR(GainFrom(end), 5000, 1);
        EXPECT_FALSE(Report().m_IsScreenOpen);
    }
}

TEST_F(OfflineReportTest, LeavingTheGameNeitherLosesNorRepeatsTheDoubling) {
    Playtest& game = OpenBusyShop(0);
    // The coins must be there after two steps. GainFrom then measures again after the time away,
    // which would reveal a second payment.
    const auto closeAndLeaveAtOnce = [&] {
        const double before = Coins();
        game.Back();
        game.Step(2);
        EXPECT_NEAR(Coins() - before, 5000, 1) << "the player's at once, before the burst has shown";
        game.Away(1);
    };
    // Here the absence comes while the report is still open, and the report must come back in its
    // doubled state.
    const auto pauseAndThenClose = [&] {
        game.Away(1);
        game.TapWhenReady("Doubled");
    };
    // The report is not answered at all; the gain has to come through the save.
    const auto reload = [&] {
        game.Reload();
        game.WaitForShop();
    };
    for (const auto& leave : std::vector<std::function<void()>>{closeAndLeaveAtOnce, pauseAndThenClose, reload}) {
        ShowReport(5);
        EXPECT_NEAR(GainFrom(leave), 5000, 1);
    }

    ShowReport(5);
    const double before = Coins();
    game.Quit();

    // Loads the saved data over what is in memory, so that Coins() below reads what the save
    // holds.
    ASSERT_TRUE(CSaveLoad::Load());
    CGameData::PropagateLoadData();
    EXPECT_NEAR(Coins(), before + 5000, 1) << "in the saved game";
}

TEST_F(OfflineReportTest, ASecondReportPaysTheFirstAndTakesItsPlace) {
    Playtest& game = OpenBusyShop(0);
    ShowReport(5, 70);
    EXPECT_TRUE(game.Shows("+70"));
    // Opening the second report pays the 5000 of the first; its own 7000 must wait until it is
    // closed.
    EXPECT_NEAR(GainFrom([&] { ShowReport(7); }), 5000, 1);
    EXPECT_FALSE(game.Shows("+70"));
    // The button names the doubled sum, 2 * 7K. The rows below are those of the second report
    // alone, not added to the first.
    EXPECT_TRUE(game.TextOf("Double").ends_with("$14K"));
    EXPECT_TRUE(game.TextOf("Rows/Row0").ends_with("X12 $7K"));
    EXPECT_TRUE(game.TextOf("Rows/Row1").ends_with("X40"));
    EXPECT_FALSE(game.IsVisible("Rows/Row2"));
    EXPECT_NEAR(GainFrom([&] { game.Back(); }), 7000, 1);
}

TEST_F(OfflineReportTest, AnEmptyShopEarnsNothingAndTheCurrencyBarThaws) {
    Playtest& game = OpenBusyShop(0);
    CPlayerData::m_DailyBoostPowerupActivated = 10;
    CPlayerData::m_TradeNPCVisitStoreCount = 3;
    GameInstance::m_CanAutoRestock = false;
    game.Away(3601);
    EXPECT_NEAR(CPlayerData::m_DailyBoostPowerupActivated, 3.04f, 0.01f);
    EXPECT_EQ(CPlayerData::m_TradeNPCVisitStoreCount, 0);
    game.Wait(0.5);
    EXPECT_TRUE(game.Shows("You were away for 1h"));
    EXPECT_FALSE(game.CanTap("Double"));

    // Exactly 0, with no tolerance: there was nothing to sell. Closing must still let the currency
    // texts move again and turn restocking back on, although no coins are paid.
    EXPECT_EQ(GainFrom([&] { game.Back(); }), 0);
    EXPECT_FALSE(GameInstance::m_StopCoinGemTextLerp);
    EXPECT_TRUE(GameInstance::m_CanAutoRestock);
}

// Full shelves sell little in a moment away, such as a restart; only bare ones call for restocking.
TEST_F(OfflineReportTest, AReportWithNoSaleSaysWhyOnlyWhereTheShelvesWereTheCause) {
    constexpr std::string_view kFillShelves = "Fill your shelves";
    struct Case {
        int itemsOfEachKind;
        double secondsAway;
        bool blamesShelves;
    };
    // The same two seconds away appear with bare and with stocked shelves, so the shelves alone
    // decide the notice.
    for (const Case c : {Case{0, 2, true}, Case{0, 3601, true}, Case{40, 2, false}}) {
        Playtest& game = OpenBusyShop(c.itemsOfEachKind);
        // Sets the time and calls the evaluation directly, which avoids really going away.
        GameInstance::m_OfflineTimeToEvaluate = c.secondsAway;
        ShopGameMode::Instance()->EvaluateOfflineEarning();
        game.Wait(0.5);
        ASSERT_TRUE(Report().m_IsScreenOpen);
        // Read from the label itself, because only the bare shop is required to have the notice
        // visible.
        const std::string notice = Report().m_NoSaleText->GetText().Str();
        EXPECT_EQ(notice.find(kFillShelves) != std::string::npos, c.blamesShelves) << notice;
        if (c.itemsOfEachKind == 0) {
            EXPECT_TRUE(game.Shows(notice));
        }
        game.Back();
    }
}

TEST_F(OfflineReportTest, WithNothingToDoubleTheReportOffersOnlyAWayOn) {
    Playtest& game = OpenBusyShop(0);
    ShowReport(0);
    EXPECT_FALSE(game.IsVisible("Bottom/Double"));
    EXPECT_FALSE(game.Shows("Double it"));
    EXPECT_EQ(GainFrom([&] { game.Tap("Bottom/Continue"); }), 0);
    EXPECT_FALSE(Report().m_IsScreenOpen);

    // A report with an earning after one without has to bring Double back and hide Continue again.
    ShowReport(5);
    EXPECT_FALSE(game.IsVisible("Bottom/Continue"));
    // No tap on Doubled follows here; the coins must arrive by themselves within the wait.
    EXPECT_NEAR(GainFrom([&] { game.Tap("Bottom/Double"); }), 5000, 1);
}

} // namespace
} // namespace ff
