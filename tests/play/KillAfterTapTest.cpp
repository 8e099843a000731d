// A purchase or a reward that the backend charges or ticks off, with the game killed at each frame from the tap on, and
// as it begins to write each file after the tap.
#include "backend/login/PlayFabLogin.h"
#include "core/events/CurrencyEvents.h"
#include "management/events/SpecialEventRules.h"
#include "management/leaderboard/MonthlyLeaderboardRewardScreen.h"
#include "platform/backend/Prices.h"
#include "platform/storage/DataFolder.h"
#include "playtest/ChildLaunch.h"
#include "playtest/Plain.h"
#include "support/DealValues.h"
#include "support/ReturningPlayerTest.h"

#include <csignal>

namespace ff {
namespace {

using namespace std::chrono_literals;

// Declared ahead because a Deal's arrange takes it by reference before the class is defined.
class RewoundPlayerTest;

// One row of the parameterized test. Its paid and given are read just before the tap in the launch
// that is killed and again in the launch after it; either both have moved by then or neither has.
struct Deal {
    std::string name;
    /// Earlier launches, before those that are killed.
    std::function<void(RewoundPlayerTest&)> arrange;
    /// From the launch to the moment when one tap makes the deal.
    std::function<void(Playtest&)> approach;
    std::string tap;
    /// What the backend keeps of the deal, as a login hands it to the game: gems, or the claim of a reward.
    std::function<int()> paid;
    /// What the save keeps of it.
    std::function<double()> given;
    /// For a claim: the same claim tried again after the restart, which must pay nothing more.
    std::function<void(Playtest&)> again;
};

void PrintTo(const Deal& deal, std::ostream* out) {
    *out << deal.name;
}

/// Where a launch ends after the tap: after a number of frames, or as it creates the nth file since.
struct Kill {
    // For a kill at a file this is only how long the launch may run on if that file is never
    // created.
    int frames = 0;
    // Counts from 1; 0 means that the launch ends by frames alone.
    int fileCreation = 0;
};

void PrintTo(const Kill& kill, std::ostream* out) {
    *out << (kill.fileCreation > 0 ? "killed as it began to write file " + std::to_string(kill.fileCreation)
                                   : "killed " + std::to_string(kill.frames) + " frames")
         << " after the tap";
}

using Values = DealValues;

Values Read(const Deal& deal) {
    return {deal.paid(), deal.given()};
}

// The two values cross from one process to another as text, in the order in which Parse reads
// them. Gems of 1000 and no packs become "1000 0".
std::string Tell(const Values& values) {
    return fmt::format("{} {}", values.paid, values.given);
}

Values Parse(const std::string& told) {
    std::istringstream text(told);
    Values values;
    text >> values.paid >> values.given;
    return values;
}

/// What a killed launch leaves for the test, which outlasts the kill.
struct Told {
    Values before;
    // Microseconds since the epoch, as LaunchAndKill turns them back into a time.
    std::int64_t clock = 0;
    // Tells a kill that landed from a launch that ran to its end because the file never came.
    bool isKilled = false;
};

/// A device and its backend that a test can take back to how they were, to try one moment after another.
class RewoundPlayerTest : public ReturningPlayerTest {
public:
    // The protected members, for the deals.
    using PlayTest::Launch;
    using PlayTest::StayClosed;
    LaunchOptions& Options() { return m_Options; }

protected:
    // Beside the test's folder and not inside it, as GoBack empties that folder and Keep copies
    // all of it.
    std::filesystem::path Kept() const {
        return m_Folder.Path().parent_path() / (m_Folder.Path().filename().string() + "-kept");
    }

    /// The device and the backend, and the time, as they are now.
    void Keep() {
        // Once per test: without an overwrite option, a second copy would fail on the files that
        // are already there.
        std::filesystem::copy(m_Folder.Path(), Kept(), std::filesystem::copy_options::recursive);
        m_KeptClock = m_Options.clock;
    }
    void GoBack() {
        // Emptied first, so that no file of the last launch stays behind and the copy meets none
        // in its way.
        for (const auto& entry : std::filesystem::directory_iterator(m_Folder.Path()))
            std::filesystem::remove_all(entry);
        std::filesystem::copy(Kept(), m_Folder.Path(), std::filesystem::copy_options::recursive);
        // LaunchAndKill moves the clock past its tap; without this each kill would start later
        // than the one before.
        m_Options.clock = m_KeptClock;
    }
    void TearDown() override {
        // The kept copy lies outside the test's folder, so it has to be removed here.
        std::filesystem::remove_all(Kept());
        ReturningPlayerTest::TearDown();
    }

    std::optional<UtcTime> m_KeptClock;
};

class AKillAtAnyFrame : public RewoundPlayerTest, public testing::WithParamInterface<Deal> {
protected:
    /// Makes the deal in a launch that ends as `kill` says. The clock moves on from the tap.
    Told LaunchAndKill(const Deal& deal, const Kill& kill) {
        // Memory that both processes see, so what the child writes is still here after it dies.
        const SharedValue<Told> told;
        const ChildLaunch launch([&] {
            Playtest& game = Game();
            deal.approach(game);
            // Read after the approach, so that gems or upgrades which the approach itself sets
            // don't count as part of the deal.
            told->before = Read(deal);
            told->clock = WallClock::Now().time_since_epoch().count();
            (void)game.WaitUntil([&] { return game.CanTap(deal.tap); });
            // Armed only once the tap is possible, so that files written while the game gets there
            // aren't counted.
            if (kill.fileCreation > 0) {
                DataFolder::SetFaultHook([&told, left = kill.fileCreation](FileOperation operation) mutable {
                    // With a fileCreation of 2, the first file created brings left to 1 and the
                    // second brings it to 0, where the process dies.
                    if (operation == FileOperation::Create && --left == 0) {
                        // Set before the signal, since nothing in this process runs after it.
                        told->isKilled = true;
                        std::raise(SIGKILL);
                    }
                    return false;
                });
            }
            game.TapWhenReady(deal.tap);
            // A kill by frames raises no signal: the body returns after these steps without a
            // Quit, so nothing gets a last chance to save.
            game.Step(kill.frames);
            return !HasFailure();
        });
        const ChildLaunch::Outcome outcome = launch.Wait();
        // A launch that met its file must have died by the signal; one that ended by frames must
        // have finished without a failure.
        EXPECT_TRUE(told->isKilled ? outcome.wasKilled : outcome.isClean) << "the launch failed or had a fault";
        // The next launch starts ten seconds after the time noted before the tap, so that its
        // clock doesn't run back.
        m_Options.clock = UtcTime(std::chrono::microseconds(told->clock)) + 10s;
        return *told;
    }
};

TEST_P(AKillAtAnyFrame, LeavesTheBackendAndTheSaveAgreeing) {
    constexpr int kFramesToTheSave = 5;
    constexpr int kFramesToWrite = 12;
    constexpr int kMostFiles = 12;
    const Deal& deal = GetParam();
    if (deal.arrange)
        deal.arrange(*this);
    Keep();
    std::vector<Kill> kills;
    // Six kills, after 0 to 5 frames; those at a file are added as the loop goes.
    for (int frames = 0; frames <= kFramesToTheSave; ++frames)
        kills.push_back({.frames = frames});

    std::optional<Values> change;
    std::vector<Values> shiftsAfterAgain;
    bool hasSeenNeither = false;
    // By index, and with a copy of the kill, because the loop appends to the vector and that can
    // move its elements.
    for (std::size_t index = 0; index < kills.size(); ++index) {
        const Kill kill = kills[index];
        SCOPED_TRACE(testing::PrintToString(kill));
        GoBack();
        const Told told = LaunchAndKill(deal, kill);
        if (kill.fileCreation > 0 && !told.isKilled)
            continue; // The files were all written by then.
        // The last kill by frames adds the one at file 1, and each that lands adds the next, up to
        // file 12. The first that finds no file left to interrupt adds nothing, which ends the
        // series.
        if ((kill.fileCreation > 0 || kill.frames == kFramesToTheSave) && kill.fileCreation < kMostFiles)
            kills.push_back({.frames = kFramesToWrite, .fileCreation = kill.fileCreation + 1});

        // A fresh launch answers with two lines: the values as the login and the save restore
        // them, and the values after the claim is tried again. Without an again the two lines are
        // read from the same state.
        std::istringstream answer(LaunchAndAsk([&](Playtest& game) {
            game.WaitForShop();
            const Values values = Read(deal);
            if (deal.again)
                deal.again(game);
            return Tell(values) + "\n" + Tell(Read(deal));
        }));
        std::string afterText, againText;
        std::getline(answer, afterText);
        std::getline(answer, againText);
        const Values shift = Parse(afterText) - told.before;
        // A shift of -100 gems and 1 pack passes, as does 0 and 0; -100 gems and no pack means
        // paid for nothing, and fails.
        EXPECT_EQ(shift.paid != 0, shift.given != 0) << "paid " << shift.paid << ", given " << shift.given;
        // Kept even when the kill came before the deal: the repeated claim then makes it for the
        // first time, and must end at the same shift.
        if (deal.again)
            shiftsAfterAgain.push_back(Parse(againText) - told.before);
        // Skipped before change is set, so that an untouched state never becomes the measure for
        // the others.
        if (shift == Values{}) {
            hasSeenNeither = true;
            continue;
        }
        // Paid twice would shift the values twice as far.
        EXPECT_EQ(shift, change.value_or(shift));
        change = shift;
    }
    // Kills that all fell on one side of the deal would prove nothing about the moment between.
    ASSERT_TRUE(hasSeenNeither && change) << "the kills cover the stretch from the tap to the save";
    // Compared only now, as change may still have been unknown when the first of these were
    // collected.
    for (const Values& shift : shiftsAfterAgain)
        EXPECT_EQ(shift, *change) << "a claim made again after a restart is the same claim";
}

Playtest& WithGems(Playtest& game, int gems) {
    EnterShop(game);
    SetGems(game, gems);
    return game;
}

double Coins() {
    return Plain(CPlayerData::m_CoinValue);
}

// One static list, returned by reference, so that the begin and end taken from two calls below
// belong to the same container.
const List<Deal>& Deals() {
    const auto gems = [] { return CPlayerData::m_GemAmount; };
    static const List<Deal> deals = {
        {.name = "CoinOffer",
         .approach = [](Playtest& game) { WithGems(game, 1000).TapWhenReady("BottomBar/Shop"); },
         .tap = "SmallCoins/Buy",
         .paid = gems,
         .given = Coins},
        {.name = "FoilPack",
         .approach = [](Playtest& game) { WithGems(game, 1000).TapWhenReady("BottomBar/Shop"); },
         .tap = "BasicFoil/Buy",
         .paid = gems,
         .given = [] { return double(CPlayerData::m_PackFoilOpenCount); }},
        {.name = "GemUpgrade",
         .approach =
             [](Playtest& game) {
                 WithGems(game, 1000).TapWhenReady("BottomBar/Upgrades");
                 game.TapWhenReady("Tabs/Storage");
             },
         .tap = "Row1/Buy",
         .paid = gems,
         .given = [] { return double(CPlayerData::m_UpgradeList[EUpgradeType::BasicCardPackCollectionUsingGemMax]); }},
        {.name = "Quest",
         .approach =
             [](Playtest& game) {
                 EnterShop(game);
                 CPlayerData::m_UpgradeList[EUpgradeType::BasicCardPackSupply] = 1;
                 game.TapWhenReady("BottomBar/Quests");
             },
         .tap = "Quest0/Claim",
         .paid = gems,
         .given = [] { return double(CPlayerData::m_QuestLevelList[EQuestType::CommonPackRestock]); },
         .again =
             [](Playtest& game) {
                 // The killed launch may not have saved the upgrade that the quest asks for, so it
                 // is set once more before the claim.
                 EnterShop(game);
                 CPlayerData::m_UpgradeList[EUpgradeType::BasicCardPackSupply] = 1;
                 game.TapWhenReady("BottomBar/Quests");
                 game.Wait(1);
                 game.Tap("Quest0/Claim");
                 game.Wait(1);
             }},
        {.name = "DailyReward",
         .approach =
             [](Playtest& game) {
                 // The given value is 0 while the reward can be claimed and 1 once it can't, so
                 // one claim shifts it by 1.
                 EnterShop(game);
                 game.TapWhenReady("Features/DailyReward");
             },
         .tap = "Body/Claim",
         .paid = gems,
         .given = [] { return PlayFabLogin::m_CanClaimDailyReward ? 0.0 : 1.0; }},
        {.name = "Milestone",
         .arrange = [](RewoundPlayerTest& test) { test.Options().clock = ParseUtcTime("2027-04-05T09:00:00Z"); },
         .approach =
             [](Playtest& game) {
                 EnterShop(game);
                 const int points = LoadMilestones(SpecialEventId::kGemGala)[0].cardsRequired *
                                    Prices::Get().SpecialEvent(SpecialEventId::kGemGala).pointsPerCard;
                 // The same number of gems comes and goes, so the balance ends where it was. Both
                 // are queued, hence the second of play before the event is opened.
                 CEventManager::QueueEvent(CEventPlayer_AddGem(points));
                 CEventManager::QueueEvent(CEventPlayer_AddGem(-points));
                 game.Wait(1);
                 game.TapWhenReady("Features/SpecialEvent");
             },
         .tap = "Calendar/Claim",
         .paid = [] { return CPlayerData::m_EventPoint2; },
         .given = [] { return double(CPlayerData::m_PackOpenCount); }},
        {.name = "MonthlyReward",
         .arrange =
             [](RewoundPlayerTest& test) {
                 test.Launch([](Playtest& game) {
                     game.WaitForShop();
                     CPlayerData::m_GlobalPointCached = 50;
                     game.Reload();
                     game.WaitForShop();
                     game.Quit();
                 });
                 // Longer than any month, so the next launch always falls in a later one.
                 test.StayClosed(std::chrono::days(31));
             },
         .approach =
             [](Playtest& game) {
                 game.WaitForShop();
                 SilencePrompts();
                 game.Wait(2);
                 // Walks a copy of the list, as closing a screen may change the original. Only the
                 // reward's own screen stays open for the tap.
                 for (ModalScreen* screen : std::vector(ModalScreen::AllAwake()))
                     if (!dynamic_cast<MonthlyLeaderboardRewardScreen*>(screen))
                         screen->CloseScreen();
             },
         .tap = "Top100/Frame/Body/Collect",
         .paid = [] { return CPlayerData::m_LeaderboardVersion; },
         .given = [] { return double(CPlayerData::m_CardCollectedChampionList.Count()); }},
    };
    return deals;
}

INSTANTIATE_TEST_SUITE_P(Each, AKillAtAnyFrame, testing::ValuesIn(Deals().begin(), Deals().end()),
                         [](const auto& deal) { return deal.param.name; });

using DoubledAwayEarnings = RewoundPlayerTest;

TEST_F(DoubledAwayEarnings, OutliveAKillAtAnyFrameAfterTheTap) {
    Launch([](Playtest& game) {
        ArrangeGame(game, EGameStage::Middle);
        FillShelves(4);
        game.Reload();
        EnterShop(game);
        game.Quit();
    });
    Keep();
    for (int frames : {0, 2, 5}) {
        GoBack();
        std::istringstream told(LaunchAndAsk([&](Playtest& game) {
            EnterShop(game);
            const double atStart = Coins();
            game.Away(3600);
            EXPECT_TRUE(game.WaitUntil([&] { return game.IsVisible("AwayReport/Prompt"); }));
            game.Wait(1);
            // The away earnings are in by now, so the difference from atStart is what doubling
            // must add once more.
            const double reported = Coins();
            game.TapWhenReady("AwayReport/Prompt/Frame/Body/Bottom/Double");
            // The launch ends after these frames without a Quit, so the doubled coins have to be
            // saved already.
            game.Step(frames);
            return std::to_string(reported) + " " + std::to_string(reported - atStart);
        }));
        double beforeTap = 0, earned = 0;
        told >> beforeTap >> earned;
        const double after = std::stod(LaunchAndAsk([](Playtest& game) {
            game.WaitForShop();
            return std::to_string(Coins());
        }));
        // With nothing earned, the next check would pass without any doubling.
        EXPECT_GT(earned, 0);
        // From 1000 coins at the start and 1500 reported, 500 were earned, so at least 1950 must
        // be there; without the doubling about 1500 would be.
        EXPECT_GE(after, beforeTap + 0.9 * earned) << "killed " << frames << " frames after the tap";
    }
}

} // namespace
} // namespace ff
