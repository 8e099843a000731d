// A full disk, a read-only data folder and a clock that jumps lose nothing that was saved.

#include "core/state/CPlayerData.h"
#include "lifecycle/manager/CGameManager.h"
#include "monkey/Monkey.h"
#include "playtest/ArrangedGame.h"
#include "playtest/StateJson.h"
#include "support/PlayTest.h"

#include <csignal>
#include <linux/capability.h>
#include <nlohmann/json.hpp>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace ff {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

/// Writes beyond so many bytes of any file fail, as on a disk that is all but full.
void LimitFileSize(rlim_t bytes) {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = std::min(bytes, limit.rlim_max);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
}

/// Otherwise a superuser could write to a read-only folder.
void GiveUpPrivileges() {
    __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3};
    __user_cap_data_struct none[_LINUX_CAPABILITY_U32S_3]{};
    ASSERT_EQ(syscall(SYS_capset, &header, none), 0);
}

void SetWritable(const fs::path& folder, bool isWritable) {
    const fs::perm_options change = isWritable ? fs::perm_options::add : fs::perm_options::remove;
    fs::permissions(folder, fs::perms::owner_write, change);
    for (const fs::path& file : fs::directory_iterator(folder))
        fs::permissions(file, fs::perms::owner_write, change);
}

/// The part of the state that only the player's own choices change.
std::string Possessions() {
    const auto state = nlohmann::json::parse(PlayerStateAsJson());
    nlohmann::json kept;
    for (const char* name : {"m_UpgradeList", "m_IsShelfUnlocked", "m_UnlockedRoom", "m_CardCollectedList", "m_Gem",
                             "m_GhostCardList", "m_RebornCount", "m_PlayerName", "m_HasFinishedTutorial"})
        kept[name] = state.at(name);
    return kept.dump();
}

class HostileDeviceTest : public PlayTest {
protected:
    void SetUp() override {
        // The backend's store is in the data folder too. A phone would wait five minutes before it plays offline.
        m_Options.deviceKind = EDeviceKind::Desktop;
        m_Saved = LaunchAndAsk([](Playtest& game) {
            ArrangeGame(game, EGameStage::Late);
            game.Quit();
            return Possessions();
        });
    }

    /// The game must stay playable, and own up to the failed save.
    void PlayWithoutSaving(Playtest& game) {
        game.WaitForShop();
        EXPECT_EQ(Possessions(), m_Saved);
        Monkey monkey(game, 1, nullptr);
        EXPECT_TRUE(monkey.FindWayBack());
        CPlayerData::SetPlayerName("Never saved");
        EXPECT_EQ(CGameManager::Instance()->SaveGameData(true), ESaveResult::Failed);
        game.Away(600);
        game.Wait(6);
        game.Quit();
    }

    std::string m_Saved;
};

TEST_F(HostileDeviceTest, AFullDiskLosesNothing) {
    for (const rlim_t freeBytes : {0, 20'000}) {
        LimitFileSize(freeBytes);
        Launch([&](Playtest& game) {
            PlayWithoutSaving(game);
            LimitFileSize(RLIM_INFINITY);
        });
        LimitFileSize(RLIM_INFINITY);
    }
    OpenShop();
    EXPECT_EQ(Possessions(), m_Saved);
}

TEST_F(HostileDeviceTest, SavingResumesOnceTheDiskHasRoomAgain) {
    Launch([&](Playtest& game) {
        game.WaitForShop();
        LimitFileSize(0);
        CPlayerData::SetPlayerName("Saved late");
        game.Away(1);
        LimitFileSize(RLIM_INFINITY);
        game.Away(1);
    });
    OpenShop();
    EXPECT_EQ(CPlayerData::PlayerName(), "Saved late");
}

TEST_F(HostileDeviceTest, AReadOnlyFolderLosesNothing) {
    GiveUpPrivileges();
    SetWritable(m_Options.dataFolder, false);
    Launch([&](Playtest& game) { PlayWithoutSaving(game); });
    SetWritable(m_Options.dataFolder, true);
    OpenShop();
    EXPECT_EQ(Possessions(), m_Saved);
}

TEST_F(HostileDeviceTest, AClockThatJumpsEitherWayLosesNothing) {
    constexpr std::chrono::seconds kYear = 24h * 365;
    for (const std::chrono::seconds jump : {-kYear * 60, kYear * 160, -kYear * 100 - 24h}) {
        SCOPED_TRACE(jump.count());
        StayClosed(jump);
        Launch([&](Playtest& game) {
            game.WaitForShop();
            // The manager's orders are the one thing that may cost coins meanwhile.
            CPlayerData::m_AutoBuyEnabled = false;
            const BigNumberValue coins = CPlayerData::m_CoinValue;
            for (const auto away : {-jump, jump}) {
                game.Away(static_cast<double>(away.count()));
                game.Wait(3);
                EXPECT_EQ(Possessions(), m_Saved);
                EXPECT_FALSE(coins.IsMoreThan(CPlayerData::m_CoinValue));
            }
            game.Quit();
        });
    }
    OpenShop();
    EXPECT_EQ(Possessions(), m_Saved);
    EXPECT_TRUE(Monkey(Game(), 1, nullptr).FindWayBack());
}

} // namespace
} // namespace ff
