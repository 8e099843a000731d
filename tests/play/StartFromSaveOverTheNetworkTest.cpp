// A device that keeps its save but loses its account starts a new one from the save's gems. Here the call that does it
// is lost on its way, with the game talking to a real foil-server over loopback: the gems still come, once.
#include "backend/login/PlayFabLogin.h"
#include "core/state/CPlayerData.h"
#include "platform/storage/Preferences.h"
#include "playtest/ChildLaunch.h"
#include "support/CuttingProxy.h"
#include "support/PlayTest.h"
#include "support/PostgresSchema.h"
#include "support/ServerProcess.h"

#include <csignal>
#include <memory>
#include <sstream>
#include <thread>
#include <vector>

namespace ff {
namespace {

using namespace std::chrono_literals;
using EStage = CuttingProxy::EStage;

constexpr const char* kClock = "2027-03-02T09:00:00Z";
constexpr int kGems = 1000;
constexpr const char* kWatched = "\"StartFromSave\"";

/// What a launch tells the test, which outlasts a kill.
struct Told {
    bool hasCome = false;
    bool mustDie = false;
    bool isDying = false;
};

/// What is lost, and at which stage of StartFromSave.
struct Loss {
    std::string name;
    EStage stage;
    bool killsGame = false;
    bool killsServer = false; ///< And starts it again at once on the same store.
    bool hangsUp = false;
};

/// What a device's launch finds once its shop is open.
struct Found {
    std::string player;
    int gems = -1;
    bool isPending = true;
};

class AStartFromSave : public PlayTest, public testing::WithParamInterface<bool> {
protected:
    /// A device with a save that holds a voucher for `kGems`, whose account is then lost with the device's id.
    void SetUpDevice(const std::string& name) {
        const std::filesystem::path folder = m_Folder.Path() / name;
        std::filesystem::create_directories(folder);
        m_Options.dataFolder = folder / "device";
        m_Options.deviceId = name;
        m_Options.clock = ParseUtcTime(kClock);
        std::string store = "sqlite:" + (folder / "backend.sqlite").string();
        if (GetParam())
            store = m_Schemas.emplace_back(std::make_unique<PostgresSchema>())->Location();
        m_Server.emplace(ServerProcess::Options{.store = store, .folder = folder}, *ParseUtcTime(kClock));
        m_Proxy.emplace([this] { return m_Server->Port(); });
        m_Options.backendAddress = m_Proxy->Address();
        m_First = Ask().player;
        ASSERT_EQ(m_Server->Admin({"send", m_First, "GemAmount", std::to_string(kGems)}), 0);
        const Found vouched = Ask();
        ASSERT_EQ(vouched.gems, kGems);
        ASSERT_FALSE(vouched.isPending) << "an old account has nothing to start from";
        m_Options.deviceId = name + "-again";
    }

    /// A launch that waits for the shop and ends as if killed.
    Found Ask() {
        std::istringstream answer(LaunchAndAsk([](Playtest& game) {
            game.WaitForShop();
            return fmt::format("{} {} {}", PlayFabLogin::m_PlayerPlayFabID, CPlayerData::m_GemAmount,
                               PlayFabLogin::IsStartFromSavePending() ? 1 : 0);
        }));
        Found found;
        answer >> found.player >> found.gems >> found.isPending;
        return found;
    }

    /// The launch that makes the new account, and StartFromSave lost as `loss` says. Unless the game is killed, it
    /// goes on until the shop opens.
    void LaunchAndLose(const Loss& loss) {
        const auto shared = std::make_shared<SharedValue<Told>>();
        const SharedValue<Told>& told = *shared;
        m_Proxy->Watch(kWatched, [this, shared, loss](EStage stage) {
            Told& seen = **shared;
            seen.hasCome = true;
            if (stage != loss.stage)
                return true;
            if (loss.killsGame) {
                seen.mustDie = true;
                for (auto end = std::chrono::steady_clock::now() + 10s;
                     !seen.isDying && std::chrono::steady_clock::now() < end;)
                    std::this_thread::sleep_for(1ms);
                std::this_thread::sleep_for(50ms); // For the kill to land.
            }
            if (loss.killsServer) {
                const UtcTime now = m_Server->Now();
                m_Server->Kill();
                m_Server->Start(now);
            }
            return !loss.hangsUp;
        });
        const ChildLaunch launch([&] {
            Playtest& game = Game();
            if (!loss.killsGame) {
                game.WaitForShop();
                return !HasFailure();
            }
            constexpr int kMostFrames = 3600;
            for (int frame = 0; frame < kMostFrames; ++frame) {
                if (told->mustDie) {
                    told->isDying = true;
                    std::raise(SIGKILL);
                }
                game.Step();
            }
            return false;
        });
        const ChildLaunch::Outcome outcome = launch.Wait();
        m_Proxy->Watch({}, {});
        EXPECT_TRUE(told->hasCome) << "the new account asked to start from the save";
        EXPECT_TRUE(loss.killsGame ? outcome.wasKilled : outcome.isClean) << "the launch failed or had a fault";
        *m_Options.clock += 1min;
    }

    std::string m_First;
    /// Outlive the servers on them.
    std::vector<std::unique_ptr<PostgresSchema>> m_Schemas;
    std::optional<ServerProcess> m_Server;
    std::optional<CuttingProxy> m_Proxy;
};

TEST_P(AStartFromSave, LostOnItsWayIsSentAgainAndPaysOnce) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "a fork beside a running thread can hang under the sanitizers";
#endif
    const std::vector<Loss> losses = {
        {.name = "ConnectionCutBeforeTheServer", .stage = EStage::Arrived, .hangsUp = true},
        {.name = "ServerKilledWhileServing", .stage = EStage::Forwarded, .killsServer = true, .hangsUp = true},
        {.name = "AnswerCutAfterTheServerPaid", .stage = EStage::Answered, .hangsUp = true},
        {.name = "GameKilledBeforeTheServerHadIt", .stage = EStage::Arrived, .killsGame = true, .hangsUp = true},
        {.name = "GameKilledBeforeTheAnswer", .stage = EStage::Answered, .killsGame = true, .hangsUp = true},
    };
    for (const Loss& loss : losses) {
        SCOPED_TRACE(loss.name);
        m_Proxy.reset();
        m_Server.reset();
        SetUpDevice(loss.name);
        LaunchAndLose(loss);

        const Found found = Ask();
        EXPECT_NE(found.player, m_First) << "the device's id was lost with its account";
        EXPECT_EQ(found.gems, kGems);
        EXPECT_FALSE(found.isPending);
        // The gems moved, and are in no two accounts.
        const std::string device = m_Options.deviceId;
        m_Options.deviceId = loss.name;
        EXPECT_EQ(Ask().gems, 0) << "the lost account still holds the gems";
        m_Options.deviceId = device;
        EXPECT_EQ(Ask().gems, kGems) << "a later launch starts from the save again";
    }
}

// The voucher is past its days: the server refuses it for good, and the new account goes on from its own start.
TEST_P(AStartFromSave, RefusedForGoodIsNotSentAgain) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "a fork beside a running thread can hang under the sanitizers";
#endif
    SetUpDevice("expired");
    constexpr auto kPastTheVoucher = std::chrono::days(31);
    *m_Options.clock += kPastTheVoucher;
    m_Server->Restart(m_Server->Now() + kPastTheVoucher);
    const Found found = Ask();
    EXPECT_NE(found.player, m_First);
    EXPECT_FALSE(found.isPending) << "the refusal ended it, and the record was read";
    EXPECT_LT(found.gems, kGems);
    m_Proxy->Watch(kWatched, [](EStage) { return true; });
    EXPECT_EQ(Ask().gems, found.gems);
    EXPECT_FALSE(m_Proxy->HasCome()) << "sent again after a refusal for good";
}

/// On PostgreSQL only where the test script started one.
std::vector<bool> Stores() {
    std::vector<bool> stores = {false};
    if (PostgresSchema::Server())
        stores.push_back(true);
    return stores;
}

INSTANTIATE_TEST_SUITE_P(Over, AStartFromSave, testing::ValuesIn(Stores()), [](const auto& each) {
    return std::string(each.param ? "Server_Postgres" : "Server_SQLite");
});

} // namespace
} // namespace ff
