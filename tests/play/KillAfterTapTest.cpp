// A purchase or a reward that the backend charges or ticks off, with the game killed at each frame from the tap on.
#include "backend/leaderboard/MonthlyLeaderboardRewardScreen.h"
#include "core/events/CurrencyEvents.h"
#include "management/events/SpecialEventRules.h"
#include "platform/backend/Prices.h"
#include "playtest/Plain.h"
#include "support/ReturningPlayerTest.h"

#include <sstream>

namespace ff {
namespace {

using namespace std::chrono_literals;

class RewoundPlayerTest;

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
};

void PrintTo(const Deal& deal, std::ostream* out) {
    *out << deal.name;
}

/// A device and its backend that a test can take back to how they were, to try one moment after another.
class RewoundPlayerTest : public ReturningPlayerTest {
public:
    // The protected members, for the deals.
    using PlayTest::Launch;
    using PlayTest::StayClosed;
    LaunchOptions& Options() { return m_Options; }

protected:
    std::filesystem::path Kept() const {
        return m_Folder.Path().parent_path() / (m_Folder.Path().filename().string() + "-kept");
    }

    /// The device and the backend, and the time, as they are now.
    void Keep() {
        std::filesystem::copy(m_Folder.Path(), Kept(), std::filesystem::copy_options::recursive);
        m_KeptClock = m_Options.clock;
    }
    void GoBack() {
        for (const auto& entry : std::filesystem::directory_iterator(m_Folder.Path()))
            std::filesystem::remove_all(entry);
        std::filesystem::copy(Kept(), m_Folder.Path(), std::filesystem::copy_options::recursive);
        m_Options.clock = m_KeptClock;
    }
    void TearDown() override {
        std::filesystem::remove_all(Kept());
        ReturningPlayerTest::TearDown();
    }

    std::optional<UtcTime> m_KeptClock;
};

class AKillAtAnyFrame : public RewoundPlayerTest, public testing::WithParamInterface<Deal> {};

std::string Tell(int paid, double given) {
    return std::to_string(paid) + " " + std::to_string(given);
}

std::pair<int, double> Read(const std::string& told) {
    std::istringstream text(told);
    std::pair<int, double> values;
    text >> values.first >> values.second;
    return values;
}

TEST_P(AKillAtAnyFrame, LeavesTheBackendAndTheSaveAgreeing) {
    const Deal& deal = GetParam();
    if (deal.arrange)
        deal.arrange(*this);
    Keep();
    bool hasSeenNeither = false, hasSeenBoth = false;
    for (int frames = 0; frames <= 5; ++frames) {
        GoBack();
        const auto before = Read(LaunchAndAsk([&](Playtest& game) {
            deal.approach(game);
            const std::string values = Tell(deal.paid(), deal.given());
            game.TapWhenReady(deal.tap);
            game.Step(frames);
            return values;
        }));
        const auto after = Read(LaunchAndAsk([&](Playtest& game) {
            game.WaitForShop();
            return Tell(deal.paid(), deal.given());
        }));
        const bool isPaid = after.first != before.first;
        const bool isGiven = after.second != before.second;
        EXPECT_EQ(isPaid, isGiven) << "killed " << frames << " frames after the tap";
        hasSeenNeither |= !isPaid && !isGiven;
        hasSeenBoth |= isPaid && isGiven;
    }
    EXPECT_TRUE(hasSeenNeither && hasSeenBoth) << "the kills cover the stretch from the tap to the save";
}

Playtest& WithGems(Playtest& game, int gems) {
    EnterShop(game);
    SetGems(game, gems);
    return game;
}

double Coins() {
    return Plain(CPlayerData::m_CoinValue);
}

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
         .given = [] { return double(CPlayerData::m_QuestLevelList[EQuestType::CommonPackRestock]); }},
        {.name = "Milestone",
         .arrange = [](RewoundPlayerTest& test) { test.Options().clock = ParseUtcTime("2027-04-05T09:00:00Z"); },
         .approach =
             [](Playtest& game) {
                 EnterShop(game);
                 const int points = LoadMilestones(SpecialEventId::kGemGala)[0].cardsRequired *
                                    Prices::Get().SpecialEvent(SpecialEventId::kGemGala).pointsPerCard;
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
                 test.StayClosed(std::chrono::days(31));
             },
         .approach =
             [](Playtest& game) {
                 game.WaitForShop();
                 SilencePrompts();
                 game.Wait(2);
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
            const double reported = Coins();
            game.TapWhenReady("AwayReport/Prompt/Frame/Body/Bottom/Double");
            game.Step(frames);
            return std::to_string(reported) + " " + std::to_string(reported - atStart);
        }));
        double beforeTap = 0, earned = 0;
        told >> beforeTap >> earned;
        const double after = std::stod(LaunchAndAsk([](Playtest& game) {
            game.WaitForShop();
            return std::to_string(Coins());
        }));
        EXPECT_GT(earned, 0);
        EXPECT_GE(after, beforeTap + 0.9 * earned) << "killed " << frames << " frames after the tap";
    }
}

} // namespace
} // namespace ff
