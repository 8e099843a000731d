/*
 * Each test plays whole launches against a backend store and reads the outcome from the screen's
 * texts and from the static fields of CPlayerData. Points are planted in the cached field, a
 * reload or an opened board passes them on, and a pause of 31 days brings on the reward screen of
 * the finished season. Launches inside one test share the store and the device's folder, so what
 * one leaves behind is what the next finds. The options must be set before the launch that is to
 * use them.
 */
#include "backend/leaderboard/LeaderboardRules.h"
#include "core/state/CPlayerData.h"
#include "host/backend/BackendServices.h"
#include "management/leaderboard/MonthlyLeaderboardRewardScreen.h"
#include "playtest/ArrangedGame.h"
#include "support/PlayTest.h"
#include "support/SteeredBackend.h"

namespace ff {
namespace {

class LeaderboardPlayTest : public PlayTest {
protected:
    // The store's path is the same for every name, while the data folder and the id differ. Two
    // names are therefore two players on one leaderboard, and going back to an earlier name
    // resumes that player's save.
    void UseDevice(const std::string& name) {
        m_Options.backendFile = m_Folder.Path() / "store";
        m_Options.dataFolder = m_Folder.Path() / name;
        m_Options.deviceId = name;
    }

    /// The points go in at the next start.
    void Score(int points) {
        Playtest& game = OpenShop();
        SilencePrompts();
        CPlayerData::m_GlobalPointCached = points;
        game.Reload();
        game.WaitForShop();
    }

    /// Closes whatever else greets a player who has been away.
    Playtest& ComeBack() {
        // The loop runs over a copy of the list, so a screen that closes cannot disturb the
        // iteration. The monthly reward screen is spared because the tests go on to tap it.
        Playtest& game = OpenShop();
        game.Wait(2);
        for (ModalScreen* screen : std::vector(ModalScreen::AllAwake()))
            if (!dynamic_cast<MonthlyLeaderboardRewardScreen*>(screen))
                screen->CloseScreen();
        game.Wait(0.5);
        return game;
    }

    // No month is longer than 31 days, so the pause crosses a month's end from any starting date.
    void PlayUntilNextMonth(int points) {
        Launch([&](Playtest& game) {
            Score(points);
            game.Quit();
        });
        StayClosed(std::chrono::days(31));
    }

    static void ToggleBoard(Playtest& game) {
        // The player's own row is visible only while the board is open, so it decides whether this
        // tap opens or closes.
        game.TapWhenReady(game.IsVisible("OwnShop") ? "Leaderboard/Sheet/Riser/Frame/Close" : "Features/Leaderboard");
        game.Wait(0.6);
    }
};

TEST_F(LeaderboardPlayTest, TwoShopsSeeEachOtherAndTheNextMonthPaysOnce) {
    UseDevice("phone");
    Launch([&](Playtest& game) {
        Score(700);
        game.Quit();
    });
    UseDevice("tablet");
    Launch([&](Playtest& game) {
        Score(900);
        ToggleBoard(game);
        EXPECT_EQ(game.TextOf("Shop2/Points"), "700 pts");
        EXPECT_TRUE(game.IsVisible("OwnShop/Medal1"));
    });
    UseDevice("phone");
    Launch([&](Playtest& game) {
        ComeBack();
        ToggleBoard(game);
        EXPECT_EQ(game.TextOf("Shop1/Points"), "900 pts");
        EXPECT_TRUE(game.IsVisible("OwnShop/Medal2"));
        game.Quit();
    });

    StayClosed(std::chrono::days(31));
    // The launch hands its result back as text, hence the conversion to a string and back. The
    // champion card is looked up before the reward is collected, since moving on to the new season
    // raises the version it is derived from.
    const int champion = std::stoi(LaunchAndAsk([&](Playtest& game) {
        ComeBack();
        const int card = static_cast<int>(ChampionOfSeason(CPlayerData::m_LeaderboardVersion));
        EXPECT_EQ(game.TextOf("Body/Rank/Amount"), "2");
        EXPECT_EQ(game.TextOf("Body/Gems/Amount"), "5000");
        game.Tap("Top100/Frame/Body/Collect");
        game.TapWhenReady("NewSeason/Frame/Body/Ok");
        EXPECT_EQ(CPlayerData::m_GemAmount, 5000);
        // Killed, not quit: the backend will not offer the card again.
        return std::to_string(card);
    }));

    // The next start shows both halves of the deal: no second offer, and the 5000 gems and the
    // card still there after the kill.
    EXPECT_FALSE(ComeBack().IsVisible("MonthlyReward/Pages"));
    EXPECT_EQ(CPlayerData::m_GemAmount, 5000);
    EXPECT_EQ(CPlayerData::m_CardCollectedChampionList, List<int>{champion});
}

TEST_F(LeaderboardPlayTest, OnlyMoreThanAHundredPointsAreSentInAfterAFetch) {
    Score(10);
    // The order matters. With 100 cached the board shows 110, but the confirmed points stay at 10.
    // Then 101 replaces the 100, and 10 + 101 = 111 is both shown and confirmed.
    for (const auto& [cached, confirmed] : {std::pair{100, 10}, {101, 111}}) {
        CPlayerData::m_GlobalPointCached = cached;
        ToggleBoard(Game());
        EXPECT_EQ(Game().TextOf("Shop1/Points"), std::to_string(10 + cached) + " pts");
        EXPECT_EQ(CPlayerData::m_GlobalPoint, confirmed);
        ToggleBoard(Game());
    }
}

TEST_F(LeaderboardPlayTest, TheFirstShopToScoreIsListedFirst) {
    Playtest& game = OpenShop();
    SilencePrompts();
    // Earned since the last points were sent in.
    CPlayerData::m_GlobalPointCached = 40;
    ToggleBoard(game);
    EXPECT_FALSE(game.Shows("No shop has scored yet this month"));
    EXPECT_EQ(game.TextOf("Shop1/Points"), "40 pts");
    EXPECT_TRUE(game.IsVisible("OwnShop/Medal1")) << "the row at the foot agrees";
}

TEST_F(LeaderboardPlayTest, TheBackKeyClosesOneLayerAtATime) {
    Score(10);
    Playtest& game = Game();
    ToggleBoard(game);
    game.TapWhenReady("Rewards");
    game.TapWhenReady("Body/Album");
    // Listed from the front layer to the back, as each press may close only the foremost one. The
    // check before each press proves that the previous press left this layer open.
    for (const char* front : {"ChampionAlbum/Sheet", "Body/Album", "OwnShop"}) {
        game.Wait(0.6);
        ASSERT_TRUE(game.IsVisible(front)) << front;
        game.Back();
        game.Wait(0.6);
        EXPECT_FALSE(game.IsVisible(front)) << front;
    }
}

TEST_F(LeaderboardPlayTest, ARewardThatFailsSixTimesCanStillBeCollected) {
    PlayUntilNextMonth(50);
    Playtest& game = ComeBack();
    int requests = 0;
    game.Backend().SetInterceptor([&](const std::string& name) {
        // Only the reward call fails and is counted, as true adds one. Other calls are served, so
        // nothing else can upset the launch.
        const bool isReward = name == "ValidateMonthlyReward";
        requests += isReward;
        return Treatment{.outcome = isReward ? EOutcome::Failed : EOutcome::Served};
    });
    game.Tap("Top100/Frame/Body/Collect");
    // All six tries have to fit into these three seconds, because the backend serves normally
    // again right after them.
    game.Wait(3);
    ServeAsUsual(game);
    EXPECT_EQ(requests, 6);
    EXPECT_TRUE(CPlayerData::m_CardCollectedChampionList.empty());

    game.Tap("Top100/Frame/Body/Collect");
    game.Wait(1);
    // The only shop on the board is first and gets 10,000 gems, where second place got 5000 in the
    // test with two shops.
    EXPECT_EQ(CPlayerData::m_GemAmount, 10'000);
    EXPECT_EQ(CPlayerData::m_CardCollectedChampionList.Count(), 1);
}

TEST_F(LeaderboardPlayTest, AShopOutsideTheTopHundredMovesOnWithoutAReward) {
    PlayUntilNextMonth(0);
    Playtest& game = ComeBack();
    // Read before the taps, since moving on raises it by one.
    const int season = CPlayerData::m_LeaderboardVersion;
    game.Tap("NotTop100/Frame/Body/Continue");
    game.TapWhenReady("NewSeason/Frame/Body/Ok");
    EXPECT_EQ(CPlayerData::m_LeaderboardVersion, season + 1);
    EXPECT_EQ(CPlayerData::m_GemAmount, 0);
    EXPECT_TRUE(CPlayerData::m_CardCollectedChampionList.empty());
}

} // namespace
} // namespace ff
