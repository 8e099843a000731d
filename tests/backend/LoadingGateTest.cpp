/*
 * Drives the login's wave of requests through delays, failures, empty answers and restarts, and
 * checks when the loading gate opens and what state it leaves. A test sets how a request is
 * treated under its name in m_Treatments, lets the game run, then reads the static state of
 * PlayFabLogin, CPlayerData, GameInstance and CGameManager. Event spies count what is sent only
 * while they exist, so they are created before the step they watch. Later tests check the time
 * away, the calendar, the news and the version notice that the same answers feed.
 */
#include "backend/BackendLinkTest.h"

#include "core/events/AppEvents.h"
#include "core/events/CalendarEvents.h"
#include "core/events/ServiceEvents.h"
#include "core/state/CPlayerData.h"
#include "core/state/GameInstance.h"
#include "lifecycle/manager/CGameManager.h"
#include "platform/Log.h"
#include "platform/Random.h"

namespace ff {
namespace {

using namespace std::chrono_literals;

// A request of the wave; holdsGate tells whether the gate stays shut while that request has no
// good answer.
struct WaveRequest {
    const char* name;
    bool holdsGate;
};

constexpr WaveRequest kWaves[] = {
    {"GetServerTimeNow", true},         {"GetGameStartTimestamp", true}, {"GetServerTimestamp", false},
    {"GetPlayerLeaderboardStat", true}, {"GetUserData", true},           {"GetUserReadOnlyData", true},
    {"GetPlayerTags", false},           {"GetAccountInfo", false},       {"GetGameVersion", true},
    {"GetGameTitleData", false},        {"GetTitleNews", false},         {"GetProfile", false},
    {"GetUnacknowledgedGrants", true},
};

using LoadingGateTest = BackendLinkTest;

TEST_F(LoadingGateTest, AFirstLaunchOpensItWhateverTheOrderOfTheAnswers) {
    for (int order = 0; order < 24; ++order) {
        SCOPED_TRACE(order);
        // A new device name for each pass makes every launch a first one, with an account still to
        // be created.
        UseFreshDevice("phone" + std::to_string(order));
        Launch([&](Playtest& game) {
            // The seed is the pass number, so the order that fails can be played again from the
            // number in the trace.
            Random::Seed(order);
            for (const WaveRequest& request : kWaves)
                m_Treatments[request.name].extraFrames = Random::Range(0, 40);
            // Both spies exist before the gate is passed, as the events come while it opens.
            // However the answers are shuffled, each event must come exactly once.
            const EventSpy<CFabEvent_FinishPlayfabDataLoading> opened;
            const EventSpy<CFabEvent_EvaluateTimePassed> timeAway;
            PassGate();
            game.Wait(2);
            EXPECT_EQ(Sent("Login"), 2) << "the retry creates the account";
            EXPECT_EQ(opened.Count(), 1);
            EXPECT_EQ(timeAway.Count(), 1);
            EXPECT_EQ(CPlayerData::PlayerName(), CPlayerData::kUnnamedShop);
            EXPECT_EQ(GameInstance::m_PlayerAge, 0);
            EXPECT_TRUE(PlayFabLogin::m_CanClaimDailyReward);
        });
    }
}

// A failed or empty answer to a request that holds the gate keeps it shut for the 3 s watched; the
// other requests don't matter to it. After the treatments are cleared, a restart must open the
// gate in every case.
TEST_F(LoadingGateTest, EachRequestCanFailOrComeBackEmptyAndARestartRecovers) {
    for (const WaveRequest& request : kWaves) {
        for (const EOutcome outcome : {EOutcome::Failed, EOutcome::Empty}) {
            SCOPED_TRACE(request.name + std::string(outcome == EOutcome::Failed ? " failed" : " empty"));
            UseFreshDevice("phone");
            Launch([&](Playtest& game) {
                Log::SetThreshold(ELogLevel::Error);
                // An empty cloud save is a valid answer, that of a player who has none yet, so it
                // opens the gate though GetUserData holds it.
                const bool isEmptyCloudSave = outcome == EOutcome::Empty && request.name == std::string("GetUserData");
                m_Treatments[request.name].outcome = outcome;
                Server();
                game.Wait(3);
                // Only a failed GetUserData is repeated within the 3 s, which makes three sends.
                // The rest are sent once, whether they fail or come back empty.
                EXPECT_EQ(Sent(request.name), request.name == std::string("GetUserData") && !isEmptyCloudSave ? 3 : 1);
                EXPECT_EQ(PlayFabLogin::m_FinishedAllDataLoading, !request.holdsGate || isEmptyCloudSave);

                m_Treatments.clear();
                CGameManager::RestartGame();
                PassGate();
                game.Wait(1);
            });
        }
    }
}

// Here nothing restarts the game: once the failures stop, the game's own repeat has 14 s to open
// the gate. The time away must still be evaluated once, not once for each attempt.
TEST_F(LoadingGateTest, ALostRequestIsSentAgainWithoutARestart) {
    for (const WaveRequest& request : kWaves) {
        if (!request.holdsGate)
            continue;
        SCOPED_TRACE(request.name);
        UseFreshDevice("phone");
        Launch([&](Playtest& game) {
            Log::SetThreshold(ELogLevel::Error);
            const EventSpy<CFabEvent_EvaluateTimePassed> timeAway;
            m_Treatments[request.name].outcome = EOutcome::Failed;
            Server();
            game.Wait(3);
            m_Treatments.clear();
            game.Wait(14);
            EXPECT_TRUE(PlayFabLogin::m_FinishedAllDataLoading);
            EXPECT_EQ(timeAway.Count(), 1);
        });
    }
}

TEST_F(LoadingGateTest, EachAnswerCanComeAfterARestartAndItsReload) {
    // In the whole game, whose screens are the ones that a late answer could find gone.
    m_Options.buildScene = {};
    for (const WaveRequest& request : kWaves) {
        SCOPED_TRACE(request.name);
        UseFreshDevice("phone");
        Launch([&](Playtest& game) {
            // At 60 frames a second, 240 frames are 4 s, longer than the 1 s before the restart
            // and the 2 s after it together.
            m_Treatments[request.name].extraFrames = 240;
            Server();
            game.Wait(1);
            // The handle turns false when its object is destroyed, which proves that the scene was
            // really reloaded.
            const Handle<SceneObject> oldScene = Scene::Create("OldScene");
            CGameManager::RestartGame();
            game.Wait(2);
            EXPECT_FALSE(oldScene);
            PassGate();
            game.Wait(5);
            EXPECT_TRUE(PlayFabLogin::m_FinishedAllDataLoading);
        });
    }
}

TEST_F(LoadingGateTest, TheTimeAwayCountsOnceAndTheDayRollsOverOnce) {
    Launch([&](Playtest& game) {
        PassGate();
        // The flag is set on the first day so that the next launch can show that the new day
        // clears it.
        CPlayerData::m_NPCLoanHasVisitedShop = true;
        game.Quit();
    });
    StayClosed(24h);
    Launch([&](Playtest& game) {
        const EventSpy<CFabEvent_NewDayCallback> newDay;
        const EventSpy<CFabEvent_FinishPlayfabDataLoading> opened;
        PassGate();
        // 24 h are 86400 s; the 2 s of tolerance cover the time that the launches themselves take.
        EXPECT_NEAR(GameInstance::m_OfflineTimeToEvaluate, 86400, 2);
        EXPECT_FALSE(CPlayerData::m_NPCLoanHasVisitedShop);
        EXPECT_EQ(GameInstance::m_PlayerAge, 1);

        // No save comes between, so the stamp on the server is still yesterday's.
        CGameManager::RestartGame();
        game.Wait(3);
        EXPECT_EQ(opened.Count(), 3) << "once for each opening, and once more for the reloaded scene";
        EXPECT_NEAR(GameInstance::m_OfflineTimeToEvaluate, 86400, 2);
        // Still one after the restart, though the gate opened again: the day that has rolled over
        // isn't rolled over twice. The assertion also guards Last(), which needs an event to
        // return.
        ASSERT_EQ(newDay.Count(), 1);
        EXPECT_EQ(newDay.Last().m_DayIndex, 3);
        game.Quit();
    });
    // One hour later it is still the same day, so only the time away changes, to 3600 s.
    StayClosed(1h);
    Game();
    const EventSpy<CFabEvent_NewDayCallback> newDay;
    PassGate();
    EXPECT_EQ(newDay.Count(), 0);
    EXPECT_NEAR(GameInstance::m_OfflineTimeToEvaluate, 3600, 2);
}

TEST_F(LoadingGateTest, ASaveBeforeTheStampIsReadKeepsTheTimeAway) {
    Launch([&](Playtest& game) {
        PassGate();
        game.Quit();
    });
    StayClosed(2h);
    Launch([&](Playtest& game) {
        // The game runs and quits without having read when it was last played. That quit must not
        // replace the stamp, or the 2 h would be lost to the next launch.
        m_Treatments["GetGameStartTimestamp"].outcome = EOutcome::Failed;
        Server();
        game.Wait(2);
        game.Quit();
    });
    PassGate();
    // The 2 h are 7200 s, counted from the first quit; the 5 s leave room for the short launch in
    // between.
    EXPECT_NEAR(GameInstance::m_OfflineTimeToEvaluate, 7200, 5);
}

TEST_F(LoadingGateTest, TheTimeAwayOutlastsARestartAfterAFailedCloudLoad) {
    Launch([&](Playtest& game) {
        PassGate();
        game.Quit();
    });
    StayClosed(2h);
    UseFreshDevice("phone");
    m_Treatments["GetUserData"].outcome = EOutcome::Failed;
    Server();
    Game().Wait(2);
    m_Treatments.clear();
    // Loading twice more checks that the time away neither drops to the few seconds since the
    // failed load nor adds up.
    AskAgain();
    AskAgain();
    EXPECT_NEAR(GameInstance::m_OfflineTimeToEvaluate, 7200, 5);
}

TEST_F(LoadingGateTest, TheNewsIsFetchedEveryFiveMinutesInTheShopOnly) {
    PassGate();
    // The one fetch so far is that of the login, and 400 s outside the shop add none.
    GameInstance::m_CurrentSceneIndex = 1;
    Game().Wait(400);
    EXPECT_EQ(Sent("GetTitleNews"), 1);
    GameInstance::m_CurrentSceneIndex = 0;
    // Back in the shop a fetch that is overdue comes at once, the second. The third follows 300 s
    // later: not yet after 299 s, but by 301 s.
    Game().Wait(299);
    EXPECT_EQ(Sent("GetTitleNews"), 2);
    Game().Wait(2);
    EXPECT_EQ(Sent("GetTitleNews"), 3);
}

TEST_F(LoadingGateTest, TheServersTimestampSetsTheCalendar) {
    struct Case {
        const char* text;
        int day;
        // The day's countdown ends one second before midnight, the month's on the full second. At
        // 10:00:00 on 31 January 14 h are left, 50400 s, so the two are 50399 and 50400.
        double tillNextDay, tillNextMonth;
        int breakMinutes;
    };
    // The rows cover a month's end, a leap day, the last second of a year and the first half hour
    // of a month. At 0:10:59 on the first, the break has 30 - 10 = 20 minutes to go, seconds left
    // out; at 0:30 there is none.
    const Case cases[] = {
        {"2027:1:31:10:0:0:false", 31, 50399, 50400, 0},
        {"2028:2:29:0:0:0:false", 29, 86399, 86400, 0},
        {"2027:12:31:23:59:59:false", 31, 0, 1, 0},
        {"2027:4:1:0:10:59:false", 1, 85740, 30 * 86400 - 659, 20},
        {"2027:4:1:0:30:0:false", 1, 84599, 30 * 86400 - 1800, 0},
    };
    PassGate();
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.text);
        const EventSpy<CEventUI_ShowMaintenanceBreak> notice;
        m_Treatments["GetServerTimestamp"].text = expected.text;
        PlayFabLogin::Instance()->GetServerTimestamp();
        Game().Step(6);
        EXPECT_EQ(PlayFabLogin::m_CurrentDay, expected.day);
        EXPECT_NEAR(CGameManager::m_TimeTillNextDay, expected.tillNextDay, 0.2);
        EXPECT_NEAR(CGameManager::m_TimeTillNextMonth, expected.tillNextMonth, 0.2);
        // With no notice the minutes count as 0, and Last() isn't called.
        EXPECT_EQ(notice.Count() > 0 ? notice.Last().m_BreakTimeMinute : 0, expected.breakMinutes);
    }
}

TEST_F(LoadingGateTest, MalformedDatesAndTitleDataAreIgnored) {
    PassGate();
    EXPECT_EQ(PlayFabLogin::m_ActiveSpecialEventID, 2);
    // Negative, as the event has already begun: 25 days and 9 h ago.
    EXPECT_NEAR(CGameManager::m_DayTimeTillSpecialEventStart, -25.375, 0.001);

    // Each text answers all three requests in turn, so it is malformed for each parser: too few
    // fields, a 30 February, a letter for a month, dates that can't be read. What the good load
    // set before must stay.
    for (const char* text : {"", "5:5", "2027:2:30:0:0:0:true", "2027:x:1:0:0:0:true", "1_2", "0_100_1_1%soon%later",
                             "0_100_1_1%02/05/2027 00:00:00"}) {
        SCOPED_TRACE(text);
        const EventSpy<CFabEvent_NewDayCallback> newDay;
        for (const char* request : {"GetServerTimeNow", "GetServerTimestamp", "GetGameTitleData"})
            m_Treatments[request].text = text;
        AskAgain();
        EXPECT_EQ(newDay.Count(), 0);
        EXPECT_EQ(PlayFabLogin::m_CurrentDay, 2);
        EXPECT_EQ(PlayFabLogin::m_ActiveSpecialEventID, 2);
        EXPECT_EQ(PlayFabLogin::m_PowerData, 0);
    }
}

TEST_F(LoadingGateTest, OnlyANewerServerVersionAsksForAnUpdate) {
    PassGate();
    EXPECT_TRUE(PlayFabLogin::m_IsLatestGameVersion);
    const EventSpy<CEventUI_GameVersionNotLatest> notice;
    // A version that can't be read as a number must not count as newer.
    Server().Rules().gameVersion = "unreadable";
    AskAgain();
    EXPECT_EQ(notice.Count(), 0);
    Server().Rules().gameVersion = "12.5";
    AskAgain();
    ASSERT_EQ(notice.Count(), 1);
    EXPECT_EQ(notice.Last().m_LatestVersionString, "12.5");
    // The notice carries the version as the server wrote it, while the player data keeps the whole
    // number.
    EXPECT_EQ(CPlayerData::m_ServerGameVersion, 12);
}

} // namespace
} // namespace ff
