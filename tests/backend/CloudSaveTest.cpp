/*
 * Checks that a player's progress reaches the cloud copy and comes back from it. Most tests make
 * progress in one launch, then call UseFreshDevice() with the same device id, which finds the same
 * account but an empty data folder, so whatever the next launch holds came from the backend.
 * Others stay on the same device to see when its own save must win over the copy. Switching the
 * network off before a quit keeps that last state out of the cloud. The text format and the
 * merging of a copy are also tested directly.
 */
#include "backend/BackendLinkTest.h"

#include "backend/cloudsave/CloudFields.h"
#include "backend/cloudsave/CloudText.h"
#include "backend/cloudsave/PlayFabSaveData.h"
#include "core/manager/ResetGame.h"
#include "core/state/CPlayerData.h"
#include "core/tables/MonsterData_Datatome.h"
#include "platform/scene/Scene.h"
#include "shopfloor/inventory/InventoryBase.h"

#include <fstream>

namespace ff {
namespace {

using CloudSaveTest = BackendLinkTest;
using P = CPlayerData;

// Checks both directions, so a change to the encoder that the decoder does not follow fails here.
template <class T>
void ExpectText(const T& value, const std::string& text) {
    EXPECT_EQ(cloud::Encode(value), text);
    T read{};
    cloud::Decode(text, read);
    EXPECT_TRUE(read == value) << text;
}

TEST(CloudTextTest, EachKindOfValueHasItsText) {
    ExpectText(-12, "-12");
    ExpectText(1.5f, "1.5");
    ExpectText(2.5e20f, "2.5E+20");
    ExpectText(true, "True");
    ExpectText(List<int>{}, "");
    ExpectText(List<int>{4, 0, 12}, "4_0_12_");
    ExpectText(List<bool>{true, false}, "1_0_");
    // The second member is written first, then each count with a comma, then an underscore that
    // ends the shelf. An empty shelf keeps its place as "1,_".
    ExpectText(List<ShelfInventoryData>{{{5, 0, 3}, 2}, {{}, 1}}, "2,5,0,3,_1,_");
    ExpectText(List<SaleCardData>{}, "");
    // The value stands before its notation here (2.25, then 2 for M), and the underscore only
    // separates cards. A default card is written as -1 and zeros.
    ExpectText(List<SaleCardData>{{14, 1, ENumberNotation::M, 2.25f}, {}}, "14,1,2.25,2,_-1,0,0,0,");
    const QuestToDoData target{
        EToDoType{1}, EItemType{2}, EUpgradeType{3}, 4, 2e7f, 6, {ENumberNotation::B, 7.5f}, 8, 9, 1};
    // The order is not that of the members, and the notation stands before the value (3, then
    // 7.5), the reverse of a sale card. The 2e7 is written out in digits, unlike the 2.5E+20
    // above.
    ExpectText(List<QuestToDoData>{target}, "6,8,3,7.5,20000000,4,2,3,1,9,1,_");
}

TEST_F(CloudSaveTest, ProgressComesBackOnAnEmptyDevice) {
    // All that would be sent to the cloud, as one text to compare between launches. Times and save
    // details differ from launch to launch and are left out, and the name is checked on its own.
    // The loop relies on GhostCards being the last group.
    const auto progress = [] {
        std::string text;
        for (int group = 0; group <= static_cast<int>(cloud::EGroup::GhostCards); ++group) {
            for (const auto& [key, value] : cloud::Collect(static_cast<cloud::EGroup>(group))) {
                if (key.find("Time") == std::string::npos && !key.starts_with("m_Save") && key != "m_PlayerName")
                    text += key + "=" + value + "\n";
            }
        }
        return text;
    };
    const std::string before = LaunchAndAsk([&](Playtest& game) {
        PassGate();
        PlayFabLogin::UpdateUserDisplayName("Card Corner");
        P::m_CoinValue = {ENumberNotation::B, 12.5f};
        P::m_UnlockedRoom = 2;
        P::m_UpgradeList[EUpgradeType::DestinyExtraGem] = 4;
        P::m_ShelfInventoryData[3].itemCount[1] = 250;
        P::m_StockTimerList[0] = 2.5f;
        P::m_StockTimerList[1] = 3.5f;
        P::AddCard(EMonsterType{7}, ECardBorderType::Gold, true, 3, false);
        P::m_HasFinishedTutorial = P::m_HasAncientArtifactBtmL = true;
        PlayFabSaveData::SaveTutorialData();
        game.Quit();
        // The guide's copy, and the whole one that the quit sends without waiting for the guide's answer.
        EXPECT_EQ(Sent("SaveCloudCopy"), 2);
        EXPECT_EQ(Sent("UpdateUserData"), 0);
        return progress();
    });

    UseFreshDevice("phone");
    PassGate();
    EXPECT_EQ(progress(), before);
    EXPECT_EQ(P::PlayerName(), "Card Corner");
    EXPECT_EQ(P::m_CoinValue, (BigNumberValue{ENumberNotation::B, 12.5f}));
    // Timers travel as whole numbers, and a half goes to the even neighbour: 2.5 becomes 2 and 3.5
    // becomes 4.
    EXPECT_EQ(P::m_StockTimerList[0], 2);
    EXPECT_EQ(P::m_StockTimerList[1], 4);
    // A copy is taken once. If the flag stayed set, a later login could load it again over newer
    // progress.
    EXPECT_FALSE(P::m_CanCloudLoad);
    EXPECT_EQ(cloud::RestoredKeys().size(), 56U);
}

// As a ghost pack is bought: its price is paid, and the card is told to the cloud at once.
TEST_F(CloudSaveTest, GhostCardsReachTheCloudCopyWithTheirPrice) {
    const EMonsterType ghost = InventoryBase::GetGhostCardDataUsingIndex(1).MonsterType;
    Launch([&](Playtest& game) {
        PassGate();
        P::m_StorePoint = 30'000;
        // This copy is still under way when the cards are bought, so they have to go in a later
        // one.
        PlayFabSaveData::SaveCloudData();
        for (const bool isBlack : {true, false}) {
            P::m_StorePoint -= 10'000;
            P::AddGhostCard(ghost, isBlack, false, 1);
        }
        // One copy at a time: the cards follow the one on its way.
        EXPECT_TRUE(game.WaitUntil([] { return !PlayFabSaveData::IsSendingCopy(); }, 10));
    });
    UseFreshDevice("phone");
    PassGate();
    // Two cards at 10,000 each leave 10,000 of the 30,000. A copy with the cards but without their
    // price would give more.
    EXPECT_EQ(P::m_StorePoint, 10'000);
    EXPECT_EQ(P::GetGhostCardCount(ghost, true), 1);
    EXPECT_EQ(P::GetGhostCardCount(ghost, false), 1);
}

TEST_F(CloudSaveTest, AFullResetWipesTheCloudCopyToo) {
    Launch([&](Playtest& game) {
        PassGate();
        P::m_FamePoint = 77;
        // Puts 77 into the cloud first, so that the fresh device below would get it back if the
        // reset cleared only the local save.
        PlayFabSaveData::SaveCloudData();
        Scene::Create("Reset").Add<ResetGame>().ResetGameData();
        game.Wait(2);
        EXPECT_EQ(P::m_FamePoint, 0);
    });
    UseFreshDevice("phone");
    PassGate();
    EXPECT_EQ(P::m_FamePoint, 0);
}

// As after signing out and in again, or a launch killed before it saved that it had taken the copy.
TEST_F(CloudSaveTest, ACopyOlderThanTheDevicesOwnSaveIsNotTaken) {
    Launch([&](Playtest& game) {
        PassGate();
        P::m_FamePoint = 100;
        PlayFabSaveData::SaveCloudData();
        // The cloud holds 100 and the device's own save 500, as the quit cannot send anything
        // without a network. Setting the flag makes the next launch consider the copy again.
        P::m_FamePoint = 500;
        P::m_CanCloudLoad = true;
        Server().SetNetworkOn(false);
        game.Quit();
    });
    PassGate();
    EXPECT_EQ(P::m_FamePoint, 500);
    EXPECT_FALSE(P::m_CanCloudLoad);
}

TEST_F(CloudSaveTest, ADeviceThatHasNotLoadedTheCopyNeverOverwritesIt) {
    Launch([&](Playtest& game) {
        PassGate();
        P::m_FamePoint = 900;
        game.Quit();
    });
    UseFreshDevice("phone");
    Launch([&](Playtest& game) {
        m_Treatments["GetUserData"].outcome = EOutcome::Failed;
        // Only installs the interceptor, since PassGate() throws if the failed fetch keeps the
        // gate shut.
        Server();
        game.Wait(3);
        // Neither an explicit save nor the one at quitting may send anything, or this empty device
        // would replace the 900 in the cloud.
        PlayFabSaveData::SaveCardData();
        game.Quit();
        EXPECT_EQ(Sent("UpdateUserData"), 0);
    });
    Launch([&](Playtest& game) {
        PassGate();
        EXPECT_EQ(P::m_FamePoint, 900);
        P::m_FamePoint = 950;
        Server().SetNetworkOn(false);
        game.Quit();
    });
    PassGate();
    EXPECT_EQ(P::m_FamePoint, 950) << "a device with progress of its own keeps it";

    // With the flag set the game looks for a copy again and finds none, which must not be taken
    // for a copy full of zeros.
    PlayFabSaveData::ClearAllCloudData();
    P::m_CanCloudLoad = true;
    AskAgain();
    EXPECT_EQ(P::m_FamePoint, 950) << "the copy is gone";
}

TEST_F(CloudSaveTest, ARestoreDoesNotOverwriteAPushedGift) {
    Launch([&](Playtest& game) {
        PassGate();
        P::m_FamePoint = 900;
        SetRecord("CustomCall", "AddFame_40");
        game.Quit();
    });
    UseFreshDevice("phone");
    // The player data arrives late, so the gift may be handled before the restore. The sum must be
    // 900 + 40, while a restore that came last and replaced everything would leave 900.
    m_Treatments["GetUserData"].extraFrames = 30;
    PassGate();
    EXPECT_EQ(P::m_FamePoint, 940);
}

TEST_F(CloudSaveTest, ADamagedStoreLeavesTheLocalSaveAlone) {
    Launch([&](Playtest& game) {
        PassGate();
        // The gems are set on the backend and fetched, so that the quit writes them to the local
        // save, the only place left to find them once the store is overwritten.
        SetRecord("GemAmount", "12");
        AskAgain();
        P::m_FamePoint = 900;
        game.Quit();
    });
    std::ofstream(m_Options.backendFile) << std::string(5000, 'x');
    Launch([&](Playtest& game) {
        PassGate();
        EXPECT_EQ(game.Backend().LocalStore(), ELocalStore::Replaced) << "and its new account has no cloud copy";
        game.Quit();
    });
    Game().Wait(1);
    EXPECT_EQ(P::m_FamePoint, 900);
    EXPECT_EQ(P::m_GemAmount, 12);
}

// Each key stands for one way in which a copy can disagree with the device or be damaged. An
// artifact once owned stays owned, and an empty text keeps the 3, but "many" is read as 0. Of two
// big numbers the higher wins: 5 B loses to 1 T, and 2 T beats it.
TEST_F(CloudSaveTest, ARestoreMergesAndLeavesAStateThatIsSafeToPlay) {
    PassGate();
    P::m_HasAncientArtifactTopL = true;
    P::m_RebornCount = P::m_DestinyPoint = 3;
    P::m_HighestSpendingReached = P::m_TotalEarningForGlobalPoint = {ENumberNotation::T, 1};
    cloud::Restore({
        {"m_HasAncientArtifactTopL", "False"},
        {"m_RebornCount", ""},
        {"m_DestinyPoint", "many"},
        {"m_HighestSpendingReachedNotation", "3"},
        {"m_HighestSpendingReachedValue", "5"},
        {"m_TotalEarningForGlobalPointNotation", "4"},
        {"m_TotalEarningForGlobalPointValue", "2"},
        {"m_UpgradeList", "5_7_"},
        {"m_StockCountList", ""},
        {"m_CardCollectedList", "0_"},
        {"m_ShelfInventoryData", "2,5,_"},
        {"m_UnlockedRoom", "99"},
        {"m_CoinValueNotation", "400"},
        {"m_CoinValueValue", "5"},
    });
    // The restored state also has to survive a frame of the game before it is checked.
    Game().Step();
    EXPECT_TRUE(P::m_HasAncientArtifactTopL);
    EXPECT_EQ(P::m_RebornCount, 3);
    EXPECT_EQ(P::m_DestinyPoint, 0);
    EXPECT_EQ(P::m_HighestSpendingReached, (BigNumberValue{ENumberNotation::T, 1}));
    EXPECT_EQ(P::m_TotalEarningForGlobalPoint, (BigNumberValue{ENumberNotation::T, 2}));
    EXPECT_EQ(P::m_UpgradeList[1], 7);
    // Lists shorter than the game expects are filled up to their full length, because the game
    // reads them by index.
    EXPECT_EQ(P::m_UpgradeList.Count(), P::kUpgradeSlots);
    EXPECT_EQ(P::m_StockCountList.Count(), P::kStockSlots);
    EXPECT_EQ(P::m_CardCollectedList.Count(), 1500);
    EXPECT_EQ(P::m_ShelfInventoryData[0].itemCount.Count(), kShelfItemSlots);
    // Values beyond the range, such as room 99 or notation 400, are brought back within it.
    EXPECT_LE(P::m_UnlockedRoom, 3);
    EXPECT_LE(P::m_CoinValue.notation, ENumberNotation::Qz);
}

} // namespace
} // namespace ff
