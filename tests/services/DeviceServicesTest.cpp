// The game's fronts together with the stand-ins behind them.

#include "core/events/ServiceEvents.h"
#include "core/state/CPlayerData.h"
#include "core/state/GameInstance.h"
#include "lifecycle/manager/CGameManager.h"
#include "platform/storage/DataFolder.h"
#include "services/achievements/AchievementManager.h"
#include "services/adverts/AdManager.h"
#include "services/analytics/CorvelAnalytic.h"
#include "support/EventSpy.h"
#include "support/ManagersTest.h"

#include <gmock/gmock.h>

namespace ff {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

using DeviceServicesTest = ManagersTest;

// Timeline in seconds: the first request is granted at 0, the second is made at 0.9, is still
// missing at 0.95 and has come by 1.1, once a full second has passed since the first grant.
TEST_F(DeviceServicesTest, AnAdvertButtonGrantsAtOnceButOnlyOnceASecond) {
    constexpr auto kIndex = &CEventPlayer_FinishedCorvelWatchAd::m_AdIndex;
    EventSpy<CEventPlayer_FinishedCorvelWatchAd> grants;
    EventSpy<CEventPlayer_LoadAdComplete> loads;
    AdManager::ShowAd(AdIndex::kDoubleEarning);
    m_Engine.Run(0.9f);
    AdManager::ShowAd(AdIndex::kDoubleFame);
    m_Engine.Run(0.05f);
    EXPECT_THAT(grants.m_Seen, ElementsAre(Field(kIndex, 4)));
    m_Engine.Run(0.15f);
    EXPECT_THAT(grants.m_Seen, ElementsAre(Field(kIndex, 4), Field(kIndex, 5))) << "the second waits for its turn";
    // Of two that wait, the later one is granted.
    AdManager::ShowAd(AdIndex::kOpenPacks);
    AdManager::ShowAd(AdIndex::kDoubleDailyReward);
    // No load event may come from the first two grants, nor from the act of asking while others
    // wait.
    EXPECT_THAT(loads.m_Seen, IsEmpty());
    // Five seconds would be enough to grant both waiting requests at one a second, so a single new
    // entry shows that the earlier one was dropped and not just delayed.
    m_Engine.Run(5);

    EXPECT_THAT(grants.m_Seen, ElementsAre(Field(kIndex, 4), Field(kIndex, 5), Field(kIndex, 6)));
    EXPECT_EQ(loads.Count(), 1);
}

// The calls that must leave no line are mixed with those that must, and the whole file is
// compared, so an extra line fails the test as surely as a missing one. The gem call before the
// tutorial flag is set leaves nothing, while the fame call beside it is already written.
TEST_F(DeviceServicesTest, AnalyticsEventsKeepToTheirConditions) {
    CorvelAnalytic::AddGem(5);
    CorvelAnalytic::AddFame(5);
    CPlayerData::m_HasFinishedTutorial = true;
    CorvelAnalytic::AddGem(-30);
    // An amount in this notation leaves no line, whereas the next one is written under an event
    // name that ends in its notation.
    CorvelAnalytic::AddGold({ENumberNotation::Qb, 3.5f});
    CorvelAnalytic::AddGold({ENumberNotation::K, 12.5f});
    CorvelAnalytic::OfflineEarning({ENumberNotation::None, 7});
    // Three packs are opened but only one line is expected, so the number passed decides whether
    // an event is written.
    CorvelAnalytic::OpenPremiumPack(3);
    CorvelAnalytic::OpenPremiumPack(7);
    CorvelAnalytic::OpenPremiumPack(8);
    CorvelAnalytic::FirstSessionPlaytimeTillQuit();
    CorvelAnalytic::StartTutorial(2, 10);

    // The raw string begins with a line break, so one is put before the file's text to match. The
    // times are all equal, which holds only while the clock stands still between the calls.
    EXPECT_EQ("\n" + DataFolder::Read(host::LocalAnalytics::kFileName).value(), R"(
{"time":1803945600,"event":"TotalFame","parameters":{"FameAmount":5}}
{"time":1803945600,"event":"AddFame","parameters":{"FameAmount":5}}
{"time":1803945600,"event":"TotalGem","parameters":{"GemAmount":-30}}
{"time":1803945600,"event":"MinusGem","parameters":{"GemAmount":30}}
{"time":1803945600,"event":"AddGoldK","parameters":{"EarningValue":12.5}}
{"time":1803945600,"event":"OfflineEarningGold","parameters":{"EarningValue":7}}
{"time":1803945600,"event":"OpenPremiumPackLegend","parameters":{"PlayerAge":-1}}
{"time":1803945600,"event":"StartTutorial2_10","parameters":{}}
)");
}

// Enough events are written to fill the log and make it roll over: reading the ".1" file with
// value() would throw if there were none. The last count, 11999, must be in the current file, and
// the two files together may take up twice the limit of one.
TEST_F(DeviceServicesTest, TheAnalyticsFileStaysBounded) {
    for (int count = 0; count < 12'000; ++count)
        CorvelAnalytic::OfflineCustomerVisit(count);
    const std::string newest = DataFolder::Read("analytics.jsonl").value();
    EXPECT_THAT(newest, HasSubstr(":11999}"));
    EXPECT_LE(newest.size() + DataFolder::Read("analytics.jsonl.1").value().size(), 2 * host::BoundedLog::kMostBytes);
}

TEST_F(DeviceServicesTest, FaultsReachTheCrashReporterThroughTheFilter) {
    // Both faults count here, though only the first may appear in the report.
    m_ExpectedFaults = 2;
    // Each fault has a callback of its own, so the second is raised whatever the first does to the
    // callback it is raised in.
    Engine::Post([] { RaiseFault("a bad shelf"); });
    Engine::Post([] { RaiseFault("x java.lang.NoSuchMethodError: no static method with name='ActivateApp' y"); });
    m_Engine.Run(0.1f);
    const std::string reports = DataFolder::Read(host::LocalCrashReporter::kFileName).value();
    EXPECT_THAT(reports, HasSubstr(R"("server":"","exception":"a bad shelf")"));
    EXPECT_THAT(reports, Not(HasSubstr("ActivateApp")));
}

// Pausing and quitting both stand for leaving the game. Reminders need the tutorial flag, are
// dropped on resuming, and must outlive the object that scheduled them.
TEST_F(DeviceServicesTest, RemindersAreScheduledOnLeavingAndComeDueAcrossLaunches) {
    m_Engine.Run(1);
    m_Engine.SetPaused(true);
    EXPECT_THAT(m_Device.m_Notifications.Scheduled(), IsEmpty()) << "the tutorial isn't finished";
    m_Engine.SetPaused(false);

    CPlayerData::m_HasFinishedTutorial = true;
    m_Engine.SetPaused(true);
    m_Engine.SetPaused(false);
    EXPECT_THAT(m_Device.m_Notifications.Scheduled(), IsEmpty()) << "coming back cancels them";

    // The list was empty just before this, so the three reminders below come from quitting alone.
    m_Engine.Quit();
    // The delays start from the longest time that offline earning counts, in whole seconds. The
    // second reminder follows the first by 21,600 seconds, or six hours.
    const double cap = std::floor(CPlayerData::GetOffflineTimeMax(true));
    constexpr auto kDelay = &Notification::delaySeconds;
    EXPECT_THAT(m_Device.m_Notifications.Scheduled(),
                ElementsAre(Field(kDelay, cap + 60), Field(kDelay, cap + 21'660), Field(kDelay, cap + 86'400)));

    // This is 40 seconds past the first reminder, at cap + 60, and well short of the other two,
    // hence one delivered and two still scheduled.
    WallClock::Skip(cap + 100);
    // A new object stands for the next launch, so it can know the reminders only from what was
    // stored.
    const host::LocalNotifications nextLaunch;
    EXPECT_THAT(nextLaunch.Delivered(), ElementsAre(Field(&Notification::id, "notif_nextday")));
    EXPECT_EQ(nextLaunch.Scheduled().size(), 2u);
}

TEST_F(DeviceServicesTest, AchievementsCountOnceSignedInAndStayWithTheProfile) {
    using enum EAchievementID;
    const auto storedPercent = [&](EAchievementID id) {
        double percent = -1;
        host::LocalAchievements().Load(AchievementManager::GetAllIds(), [&](const auto& list, const auto&) {
            percent = list.at(static_cast<int>(id)).percent;
        });
        m_Engine.Run(0.1f);
        return percent;
    };
    AchievementManager::UpdateAchievement(achievementUnlockRoom1, 100, true);
    m_Backend.m_GameServices.Authenticate();
    m_Engine.Run(1);
    // Progress given as a count is dropped until the list has loaded, but the full unlock on the
    // next line is stored even so.
    AchievementManager::UpdateAchievement(achievementCollector1, 13, false);
    AchievementManager::UpdateAchievement(achievementUnlockRoom2, 100, true);
    EXPECT_EQ(storedPercent(achievementUnlockRoom1), 0) << "signed out";
    EXPECT_EQ(storedPercent(achievementCollector1), 0) << "the list hasn't loaded";
    EXPECT_EQ(storedPercent(achievementUnlockRoom2), 100);

    // The login event is what makes the manager load its list; from here on counts are accepted.
    CEventManager::QueueEvent(CEventPlayer_OnGameServiceLoginSuccess());
    m_Engine.Run(0.1f);
    AchievementManager::UpdateAchievement(achievementCollector3, 13, false);
    // The 13 is stored as 5.2 per cent, that is 13 of 250. The smaller count that follows neither
    // adds to it, as 15 would give 6 per cent, nor lowers it.
    AchievementManager::UpdateAchievement(achievementCollector3, 2, false);
    EXPECT_DOUBLE_EQ(storedPercent(achievementCollector3), 5.2);

    m_Backend.m_GameServices.SetProfile("somebody else");
    EXPECT_EQ(storedPercent(achievementCollector3), 0);
}

TEST_F(DeviceServicesTest, OnlyWebAndMailLinksOpen) {
    // The third address has an accepted scheme but contains a line break, which alone must be
    // enough to refuse it. The second has no scheme and looks like a command-line option.
    for (const char* url : {"file:///etc/passwd", "--help", "https://a\nb", "mailto:a@example.org"})
        m_Device.m_Links.Open(url);
    CGameManager::Instance()->GoToStoreLink();
    EXPECT_THAT(m_Device.m_Links.Recorded(), ElementsAre("mailto:a@example.org", HasSubstr("android")));
}

TEST_F(DeviceServicesTest, TheGalleryKeepsEveryPictureInsideItsFolder) {
    const Picture dot{1, 1, {255, 0, 0, 255}};
    // Both dots and the slash of the name become underscores, giving "___Name.png", so the name
    // can't lead out of the folder. Using the same name again must give a different result.
    const auto first = m_Device.m_Gallery.InsertImage(dot, "../Name", "");
    EXPECT_NE(m_Device.m_Gallery.InsertImage(dot, "../Name", ""), first);
    EXPECT_THAT(DataFolder::Read("Gallery/___Name.png").value(), HasSubstr("PNG"));
    // A picture of 9 by 9 needs 324 bytes but brings only 4, so it has to be refused before its
    // pixels are read.
    EXPECT_FALSE(m_Device.m_Gallery.InsertImage({9, 9, dot.rgba}, "Short", ""));
}

} // namespace
} // namespace ff
