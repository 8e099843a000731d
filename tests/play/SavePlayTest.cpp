// Saving, and the device's own screens, in the whole game.

#include "core/events/CurrencyEvents.h"
#include "core/save/CGameData.h"
#include "core/save/CSaveLoad.h"
#include "core/state/CPlayerData.h"
#include "host/backend/BackendServices.h"
#include "host/device/DeviceServices.h"
#include "lifecycle/connection/SaveProblemNotice.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Preferences.h"
#include "playtest/Commands.h"
#include "server/store/SqliteStore.h"
#include "services/achievements/AchievementManager.h"
#include "services/consent/GDPR_Screen.h"
#include "shopfloor/hub/ShopGameMode.h"
#include "shopfloor/inventory/InventoryBase.h"
#include "support/PlayTest.h"

#include <gmock/gmock.h>

namespace ff {
namespace {

using testing::HasSubstr;

// What a new game holds before anything is earned. The sums below build on it: 15K and 2.5K make
// 17.5K.
constexpr BigNumberValue kStartingCoins{ENumberNotation::K, 15};

TEST_F(PlayTest, ASecondLaunchHasWhatTheFirstEarned) {
    Launch([](Playtest& game) {
        game.WaitForShop();
        EXPECT_EQ(CPlayerData::m_CoinValue, kStartingCoins);
        CEventManager::QueueEvent(CEventPlayer_AddCoin({ENumberNotation::K, 2.5f}));
        CEventManager::QueueEvent(CEventPlayer_AddFame(500'000'000));
        // Both events are only queued, so the game needs some frames to apply them before it
        // quits.
        game.Wait(1);
        game.Quit();
    });
    // Without a network the second launch has to find the progress on the device and can't be
    // helped by the cloud copy.
    Game().SetNetwork(false);
    Game().Wait(1);
    EXPECT_EQ(CPlayerData::m_CoinValue, (BigNumberValue{ENumberNotation::K, 17.5f}));
    EXPECT_EQ(CPlayerData::m_FamePoint, 500'000'000);
}

// The shelf empties at once, and its coins wait for the next drain of the queue.
TEST_F(PlayTest, ASaleInTheFrameOfAQuitOrAPauseIsSaved) {
    // Both ways out are tried in turn on the same save. The second round starts from what the
    // first left, which is why the expected balance is read afresh each time.
    for (const bool quits : {true, false}) {
        const std::string coins = LaunchAndAsk([&](Playtest& game) {
            game.WaitForShop();
            InventoryBase::AddShelfItem(EShelfType::CounterFront, EItemType::BasicCardPack, 30);
            // The balance doesn't include the sale yet, so the expected sum is made here from the
            // old balance and the amount ItemSold returns.
            BigNumberValue earned = CPlayerData::m_CoinValue;
            earned.AddValue(ShopGameMode::ItemSold(EShelfType::CounterFront, EItemType::BasicCardPack, 30));
            if (quits)
                game.Quit();
            else
                game.Away(1); // and then killed
            return std::to_string(earned.ToInt());
        });
        Launch([&](Playtest& game) {
            game.WaitForShop();
            EXPECT_EQ(CPlayerData::m_CoinValue.ToInt(), std::stoi(coins)) << (quits ? "quit" : "paused");
            // The shelf and the coins must be saved together. Coins saved with a full shelf would
            // let the same 30 packs be sold twice, and an empty shelf without the coins would lose
            // the sale.
            EXPECT_EQ(InventoryBase::GetShelfItemAmount(EShelfType::CounterFront, EItemType::BasicCardPack), 0);
            game.Quit();
        });
    }
}

TEST_F(PlayTest, APlayerIsToldAtOnceAndForAsLongAsTheDiskIsFull) {
    Playtest& game = OpenShop();
    constexpr const char* kFull = "Your progress could not be saved: the disk is full";
    // Only writes fail, with the error the system gives for a full disk; other file operations
    // carry on as usual.
    DataFolder::SetFaultHook([](FileOperation operation) { return operation == FileOperation::Write; }, ENOSPC);
    game.Away(1);
    EXPECT_TRUE(game.Shows(kFull));
    // Much longer than a passing message would last, so the notice must depend on the trouble
    // itself and not on a timer.
    game.Wait(20);
    EXPECT_TRUE(game.Shows(kFull));
    EXPECT_TRUE(game.CanTap("BottomBar/Restock")) << "it is in nobody's way";

    DataFolder::SetFaultHook({});
    // Gives the save a value that can be recognised. Nothing here asks for a save, so within the
    // six seconds the game has to try again on its own.
    CEventManager::QueueEvent(CEventPlayer_AddFame(321));
    game.Wait(6);
    EXPECT_FALSE(game.Shows("could not be saved"));
    EXPECT_TRUE(CSaveLoad::Load());
    // Reads the value from the save that was just loaded rather than from the live player data,
    // which would hold 321 even if nothing had reached the disk.
    EXPECT_EQ(std::get<int>(CSaveLoad::m_SavedGame.m_Members[FindSavedMember("m_FamePoint")]), 321);
}

// The game's own save still fits; only the backend keeps its room for it.
TEST_F(PlayTest, APlayerIsToldForAsLongAsTheBackendHasNoRoomAndTheCloudCopyCatchesUpAfter) {
    Playtest& game = OpenShop();
    const std::string nearlyFull = SaveProblemNotice::BackendShortOfRoomMessage().Str();
    // Opens the backend's database anew at each call and reads the stored fame as text, or "none"
    // when there is no such row yet.
    const auto cloudFame = [&] {
        const std::optional<server::Row> row =
            server::SqliteStore(m_Options.dataFolder / host::BackendServices::kDefaultStoreName)
                .First("SELECT value FROM player_data WHERE section = 'save' AND key = 'm_FamePoint'");
        return row ? row->Text(0) : "none";
    };
    // No disk can keep this many bytes free, so the backend finds itself short of room whatever
    // the machine has.
    game.Backend().Rules().keptFreeBytes = std::numeric_limits<std::uintmax_t>::max();
    CEventManager::QueueEvent(CEventPlayer_AddFame(321));
    game.Away(1); // which saves, and sends the cloud copy
    game.Wait(1);
    EXPECT_TRUE(game.Shows(nearlyFull));
    EXPECT_NE(cloudFame(), "321") << "the copy that found no room waits";
    game.Wait(20);
    EXPECT_TRUE(game.Shows(nearlyFull));
    EXPECT_TRUE(CSaveLoad::Load()) << "the game's save goes on";

    // With nothing to keep free the waiting copy fits again. No new event or pause follows, so the
    // copy has to be sent again without the player's help.
    game.Backend().Rules().keptFreeBytes = 0;
    game.Wait(6);
    EXPECT_FALSE(game.Shows(nearlyFull));
    EXPECT_EQ(cloudFame(), "321");
}

TEST_F(PlayTest, AFolderTakenAwayWhilePlayingIsMadeAgainByTheNextSave) {
    Launch([&](Playtest& game) {
        game.WaitForShop();
        CEventManager::QueueEvent(CEventPlayer_AddFame(321));
        game.Wait(1);
        // The fame now exists only in memory. The save made on quitting has to create the folder
        // before it can write the file.
        std::filesystem::remove_all(m_Options.dataFolder);
        game.Quit();
    });
    Launch([](Playtest& again) {
        again.WaitForShop();
        EXPECT_EQ(CPlayerData::m_FamePoint, 321) << "not a new game";
        again.Quit();
    });
}

TEST_F(PlayTest, AGameKilledBeforeItsFirstSaveKeepsItsStartingCoins) {
    // Three steps and no Quit, so the game ends before it has reached the shop or been told to
    // save.
    Launch([](Playtest& game) { game.Step(3); });
    OpenShop();
    EXPECT_EQ(CPlayerData::m_CoinValue, kStartingCoins);
}

TEST_F(PlayTest, StateAndSetUseTheSavesNames) {
    Playtest& game = OpenShop();
    RunCommand(game, "set m_Gem 12");
    RunCommand(game, R"(set m_CoinValue {"notation": 2, "value": 1.1})");
    EXPECT_EQ(CPlayerData::m_GemAmount, 12);
    // Three kinds of mistake: a name the save doesn't have, a fraction for a whole number, and a
    // misspelt key inside an object.
    for (const char* wrong : {"set m_Gems 1", "set m_Gem 1.5", R"(set m_CoinValue {"notation": 3, "valu": 1})"})
        EXPECT_THAT(RunCommand(game, wrong), HasSubstr(R"("ok":false)")) << wrong;
    // The last wrong command had a valid notation of 3 beside its bad key. Finding 2 here shows
    // that a refused command changes nothing, not even the part that could be read.
    EXPECT_THAT(RunCommand(game, "state"), HasSubstr(R"("m_CoinValue":{"notation":2,"value":1.1})"));
}

TEST_F(PlayTest, TheAchievementsViewSignsInAndListsEveryAchievement) {
    using enum EAchievementID;
    Playtest& game = OpenShop();
    AchievementManager::ShowAchievementsUI();
    game.Wait(3);
    game.Tap("Achievements/Prompt/Frame/Close");
    game.Wait(1);
    EXPECT_THAT(DataFolder::Read(host::LocalAnalytics::kFileName).value(), HasSubstr("ShowAchievement"));

    // The same count of 113 finishes the first achievement and leaves the third at 113 of 250,
    // which is why the view then shows 1 of 23 done.
    AchievementManager::UpdateAchievement(achievementCollector1, 113, false);
    AchievementManager::UpdateAchievement(achievementCollector3, 113, false);
    AchievementManager::ShowAchievementsUI();
    game.Wait(1);
    EXPECT_TRUE(game.Shows("1/23"));
    EXPECT_EQ(game.TextOf("achievementCollector3"), "Collect 250 cards 113/250");
    // The entry looked for is far down the list, so the list is pulled up several times, 450 units
    // a stroke.
    for (int stroke = 0; stroke < 4; ++stroke)
        game.Drag({270, 750}, {270, 300});
    game.Wait(1);
    EXPECT_TRUE(game.Shows("Be reborn 20 times"));
}

TEST_F(PlayTest, TheConsentPanelStoresEitherAnswer) {
    Playtest& game = OpenShop();
    SceneObject& panel = *Scene::Find<GDPR_Screen>()->m_ScreenGrp;
    EXPECT_FALSE(panel.IsActive());
    // The first key becomes 1 after either answer and records that the question was answered; the
    // second holds the answer. Its default of -1 keeps a stored "No", which is 0, apart from
    // nothing stored at all.
    for (const auto& [answer, stored] : {std::pair("Yes", 1), std::pair("No", 0)}) {
        panel.SetActive(true);
        game.Wait(1);
        game.Tap(answer);
        EXPECT_FALSE(panel.IsActive());
        EXPECT_EQ(Preferences::GetInt("result_gdpr"), 1);
        EXPECT_EQ(Preferences::GetInt("result_gdpr_sdk", -1), stored);
    }
}

} // namespace
} // namespace ff
