/*
 * Runs the game manager against a data folder whose faults the tests choose, and checks what is
 * loaded, what is written and what the caller is told. Most tests prepare save files first, then
 * run the engine so that the manager loads them, and last look at the player data or decode the
 * main file again. Saves are skipped until m_CanStartLoadingScreen is set, which RunUntilItMaySave
 * does after the load has had its time. Fault hooks make chosen file operations fail, and the
 * manager tries again by itself while the engine runs.
 */
#include "lifecycle/manager/CGameManager.h"

#include "core/events/AppEvents.h"
#include "core/save/CGameData.h"
#include "core/save/CSaveLoad.h"
#include "core/save/SaveFormat.h"
#include "core/state/CPlayerData.h"
#include "core/state/GameInstance.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Preferences.h"
#include "support/EventSpy.h"
#include "support/ManagersTest.h"

namespace ff {
namespace {

class CGameManagerTest : public ManagersTest {
protected:
    // The engine runs before the flag is set, so loading is tried first and saving is allowed
    // afterwards.
    void RunUntilItMaySave() {
        m_Engine.Run(1);
        GameInstance::m_CanStartLoadingScreen = true;
    }

    // The gems go back to 0 after the write, so a test that later sees the amount again knows that
    // it came from a file.
    static void WriteSaveWithGems(int gems, bool isBackup) {
        CPlayerData::m_GemAmount = gems;
        CGameData::instance.SaveGameData(isBackup);
        CPlayerData::m_GemAmount = 0;
    }

    // Reads the file itself and not the state in memory, which shows what a later start would
    // find.
    static SavedValue InMainFile(std::string_view member) {
        return DecodeSave(DataFolder::Read(CSaveLoad::m_FileName).value())[FindSavedMember(member)];
    }

    // Bound while the fixture is constructed, so the ManagersTest base has to have made the
    // instance by then; SetUp would be too late.
    CGameManager& m_Manager = *CGameManager::Instance();
};

TEST_F(CGameManagerTest, ANewGamesFirstFileHoldsTheDefaultState) {
    // The first file appears although the login hasn't started, when a call to SaveGameData would
    // still be skipped.
    m_Engine.Run(0.05f);
    EXPECT_EQ(std::get<BigNumberValue>(InMainFile("m_CoinValue")), (BigNumberValue{ENumberNotation::K, 15}));
    EXPECT_TRUE(std::get<bool>(InMainFile("m_CanCloudLoad")));
}

TEST_F(CGameManagerTest, ADamagedSaveIsMovedAsideAndTheBackupLoads) {
    WriteSaveWithGems(40, true);
    DataFolder::Write(CSaveLoad::m_FileName, "rubbish");
    RunUntilItMaySave();
    EXPECT_EQ(CPlayerData::m_GemAmount, 40);
    // A new main file is written here, and the damaged bytes must still lie under their own name
    // afterwards.
    m_Manager.SaveGameData();
    EXPECT_EQ(DataFolder::Read("savedGames_Debug01.gd.damaged"), "rubbish");
}

TEST_F(CGameManagerTest, WithBothFilesDamagedANewGameStartsAndNeitherIsLost) {
    DataFolder::Write(CSaveLoad::m_FileName, "main");
    DataFolder::Write(CSaveLoad::m_BackupFileName, "backup");
    RunUntilItMaySave();
    m_Engine.Quit();
    EXPECT_EQ(DataFolder::Read("savedGames_Debug01.gd.damaged"), "main");
    EXPECT_EQ(DataFolder::Read("savedGames_ClankBackupFileZETRIX.gd.damaged"), "backup");
}

TEST_F(CGameManagerTest, SavesAreSpacedOutExceptWhenLeaving) {
    using enum ESaveResult;
    m_Engine.Run(1);
    EXPECT_EQ(m_Manager.SaveGameData(), Skipped) << "the login hasn't started";
    RunUntilItMaySave();
    EXPECT_EQ(m_Manager.SaveGameData(), Saved);
    // Three seconds after a save the next is skipped and after six it is done, so the pause ends
    // somewhere in between. A forced save doesn't wait for it.
    m_Engine.Run(3);
    EXPECT_EQ(m_Manager.SaveGameData(), Skipped);
    m_Engine.Run(3);
    EXPECT_EQ(m_Manager.SaveGameData(), Saved);
    EXPECT_EQ(m_Manager.SaveGameData(true), Saved);

    CPlayerData::m_GemAmount = 9;
    // Quitting saves at once, though the last save was a moment ago.
    m_Engine.Quit();
    EXPECT_EQ(std::get<int>(InMainFile("m_Gem")), 9);
}

TEST_F(CGameManagerTest, TheCallerLearnsHowADelayedSaveFared) {
    // The answer comes through a callback while the engine runs; the result stays empty if none
    // arrives within that tenth of a second.
    const auto save = [&](bool isForced) {
        std::optional<ESaveResult> result;
        m_Manager.SaveGame(isForced, [&](ESaveResult answer) { result = answer; });
        m_Engine.Run(0.1f);
        return result;
    };
    RunUntilItMaySave();
    DataFolder::SetFaultHook([](FileOperation) { return true; });
    EXPECT_EQ(save(true), ESaveResult::Failed);
    DataFolder::SetFaultHook({});
    EXPECT_EQ(save(true), ESaveResult::Saved) << "a failure starts no pause between saves";
    // An unforced SaveGame keeps a far longer pause than SaveGameData: about 290 seconds after the
    // last save it is still skipped, and about 301 seconds after it goes through.
    m_Engine.Run(290);
    EXPECT_EQ(save(false), ESaveResult::Skipped);
    m_Engine.Run(11);
    EXPECT_EQ(save(false), ESaveResult::Saved);
}

TEST_F(CGameManagerTest, ASaveThatFailsSaysWhyUntilATryAgainWorks) {
    const std::pair<int, EFileProblem> cases[]{
        {ENOSPC, EFileProblem::DiskFull}, {EROFS, EFileProblem::ReadOnly}, {EACCES, EFileProblem::ReadOnly}};
    RunUntilItMaySave();
    for (const auto& [error, problem] : cases) {
        // Only writes fail, with the given errno, so reading still works. A full disk has a
        // problem of its own, while EROFS and EACCES both come out as ReadOnly.
        DataFolder::SetFaultHook([](FileOperation operation) { return operation == FileOperation::Write; }, error);
        // From the second case on, a save worked less than six seconds ago, yet the unforced call
        // below has to come out as Failed and not as Skipped.
        CGameManager::m_HasSavedGame = false;
        EXPECT_EQ(m_Manager.SaveGameData(), ESaveResult::Failed);
        EXPECT_EQ(CGameManager::SaveProblem(), problem);
        m_Engine.Run(6);
        EXPECT_EQ(CGameManager::SaveProblem(), problem) << "it goes on failing";

        DataFolder::SetFaultHook({});
        CPlayerData::m_GemAmount = 12;
        // Nobody asks for a save here: the manager's own retry writes the 12 gems and clears the
        // problem.
        m_Engine.Run(6);
        EXPECT_TRUE(CGameManager::CanSave());
        EXPECT_EQ(std::get<int>(InMainFile("m_Gem")), 12);
    }
}

TEST_F(CGameManagerTest, ALastingCopyThatFailsAfterTheSaveStopsSavingUntilACopyWorks) {
    RunUntilItMaySave();
    EXPECT_EQ(m_Manager.SaveGameData(), ESaveResult::Saved);
    // The save itself has already been answered with Saved; the copy to lasting storage is a later
    // step that can fail alone.
    DataFolder::SetCopyProblem(EFileProblem::DiskFull);
    m_Engine.Run(0.1f);
    EXPECT_EQ(CGameManager::SaveProblem(), EFileProblem::DiskFull) << "told without waiting for another save";
    CPlayerData::m_GemAmount = 12;
    m_Engine.Run(6);
    EXPECT_FALSE(CGameManager::CanSave());
    EXPECT_EQ(std::get<int>(InMainFile("m_Gem")), 12) << "the folder here holds the newest save, to be copied";

    DataFolder::SetCopyProblem(EFileProblem::None);
    m_Engine.Run(6);
    EXPECT_TRUE(CGameManager::CanSave());
}

TEST_F(CGameManagerTest, AFolderThatTakesNoSaveIsKnownBeforeTheFirstSave) {
    WriteSaveWithGems(40, false);
    // The hook is in place before the manager first runs, and no test code asks for a save. The
    // problem is still found, and the 40 gems load because reading isn't disturbed.
    DataFolder::SetFaultHook([](FileOperation operation) { return operation == FileOperation::Write; }, ENOSPC);
    m_Engine.Run(0.3f);
    DataFolder::SetFaultHook({});
    EXPECT_EQ(CGameManager::SaveProblem(), EFileProblem::DiskFull);
    EXPECT_EQ(CPlayerData::m_GemAmount, 40);
}

TEST_F(CGameManagerTest, ASaveThatMayNotBeReadIsNeitherMovedNorWrittenOver) {
    WriteSaveWithGems(40, false);
    WriteSaveWithGems(30, true);
    // EACCES on opening means NotPermitted, unlike on writing, where it means ReadOnly. The file
    // may be whole, so it must not be treated as damaged: even a forced save and quitting leave it
    // alone.
    DataFolder::SetFaultHook([](FileOperation operation) { return operation == FileOperation::Open; }, EACCES);
    RunUntilItMaySave();
    EXPECT_EQ(CGameManager::SaveProblem(), EFileProblem::NotPermitted);
    EXPECT_EQ(m_Manager.SaveGameData(true), ESaveResult::Failed);
    m_Engine.Quit();
    DataFolder::SetFaultHook({});
    EXPECT_FALSE(DataFolder::Exists("savedGames_Debug01.gd.damaged"));
    EXPECT_EQ(std::get<int>(InMainFile("m_Gem")), 40) << "nothing was written over it";
}

TEST_F(CGameManagerTest, ASaveThatMayNotBeReadForAWhileIsLoadedWhenItCanBe) {
    WriteSaveWithGems(40, false);
    DataFolder::SetFaultHook([](FileOperation operation) { return operation == FileOperation::Open; }, EACCES);
    RunUntilItMaySave();
    // Nothing could be read, so the gems are still at the 0 that WriteSaveWithGems left. Once the
    // hook is gone, a retry within eight seconds brings the 40.
    EXPECT_EQ(CPlayerData::m_GemAmount, 0);
    m_Engine.Run(6);
    EXPECT_FALSE(CGameManager::CanSave());

    DataFolder::SetFaultHook({});
    m_Engine.Run(8);
    EXPECT_TRUE(CGameManager::CanSave());
    EXPECT_EQ(CPlayerData::m_GemAmount, 40);
}

TEST_F(CGameManagerTest, OnlyAPauseOfOverAMinuteCountsAsTimeAway) {
    RunUntilItMaySave();
    for (const auto& [away, booked] : {std::pair(45, 0), std::pair(61, 61)}) {
        m_Engine.SetPaused(true);
        // The engine doesn't run during the pause; the time away is taken from the wall clock.
        WallClock::Skip(away);
        m_Engine.SetPaused(false);
        EXPECT_EQ(GameInstance::m_OfflineTimeToEvaluate, booked);
    }
    EXPECT_EQ(Preferences::GetString("TotalTimePassed"), "0") << "the tutorial isn't finished";

    CPlayerData::m_HasFinishedTutorial = true;
    Preferences::SetString("TotalTimePassed", "1000.5");
    // A negative span lowers the time still to be evaluated, 61 - 20 = 41, but leaves the stored
    // total at 1000.5.
    m_Manager.EvaluateTimePassed(-20);
    EXPECT_EQ(CGameManager::m_TotalTimePassed, 1000.5);
    EXPECT_EQ(GameInstance::m_OfflineTimeToEvaluate, 41);
}

TEST_F(CGameManagerTest, AReloadAnnouncesTheDataAgainWithoutReadingTheSave) {
    WriteSaveWithGems(40, false);
    EventSpy<CEventPlayer_GameDataFinishLoaded> loaded;
    m_Engine.Run(0.3f);
    CEventManager::QueueEvent(CEventPlayer_ChangeScene(ELevelName::Start));
    m_Engine.Run(2);
    EXPECT_EQ(loaded.Count(), 1) << "the request came too early";

    // The file was written with 40 gems, so a 7 that survives the reload shows that it wasn't read
    // again.
    CPlayerData::m_GemAmount = 7;
    Preferences::SetInt("ResetGame", 1);
    CEventManager::QueueEvent(CEventPlayer_ChangeScene(ELevelName::Start));
    m_Engine.Run(2);
    EXPECT_EQ(loaded.Count(), 2);
    EXPECT_EQ(CPlayerData::m_GemAmount, 7);
    EXPECT_EQ(Scene::FindAll<CGameManager>().Count(), 1);
    EXPECT_FALSE(DataFolder::Exists(CSaveLoad::m_FileName));
    EXPECT_EQ(Preferences::GetInt("ResetGame"), 0);
}

TEST_F(CGameManagerTest, ASaveFromBeforeTheTutorialsEndLetsTheCloudCopyIn) {
    CPlayerData::m_CanCloudLoad = false;
    WriteSaveWithGems(0, false);
    // The save was written with the tutorial unfinished while the preference says that it is
    // finished. That mismatch turns cloud loading on, although the save holds false.
    Preferences::SetInt("HasFinishedTutorial", 1);
    m_Engine.Run(0.3f);
    EXPECT_TRUE(CPlayerData::m_CanCloudLoad);
}

} // namespace
} // namespace ff
