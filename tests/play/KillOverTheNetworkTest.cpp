// A purchase or a reward that the server charges or ticks off, with the game talking to a real foil-server over
// loopback, and the game, the server or the connection lost at each stage of the call that makes the deal.
#include "backend/login/PlayFabLogin.h"
#include "core/state/CPlayerData.h"
#include "playtest/ArrangedGame.h"
#include "playtest/ChildLaunch.h"
#include "playtest/Plain.h"
#include "support/CuttingProxy.h"
#include "support/DealValues.h"
#include "support/PlayTest.h"
#include "support/PostgresSchema.h"
#include "support/ServerProcess.h"

#include <csignal>
#include <memory>
#include <thread>
#include <vector>

namespace ff {
namespace {

using namespace std::chrono_literals;
using EStage = CuttingProxy::EStage;

constexpr const char* kClock = "2027-03-02T09:00:00Z";
constexpr int kGems = 1000;

struct Deal {
    std::string name;
    /// From the shop to the moment when one tap makes the deal.
    std::function<void(Playtest&)> approach;
    std::string tap;
    /// The server's function that the tap calls.
    std::string function;
    /// What the save keeps of it. What the server keeps is the gems, as a login hands them to the game.
    std::function<double()> given;
};

/// A deal, on a server whose store is a SQLite file or a schema of the PostgreSQL that the test script started.
struct Case {
    Deal deal;
    bool onPostgres = false;
};

void PrintTo(const Case& each, std::ostream* out) {
    *out << each.deal.name << (each.onPostgres ? " on PostgreSQL" : "");
}

/// What is lost, and at which stage of the deal's call.
struct Loss {
    std::string name;
    EStage stage;
    bool killsGame = false;
    bool killsServer = false; ///< And starts it again at once on the same store.
    bool hangsUp = false;
    /// The server has made the deal by then, so the game must give it, whether or not it heard.
    bool isMade = false;
};

using Values = DealValues;

/// What the killed launch and the proxy's thread tell the test, which outlasts a kill.
struct Told {
    Values before;
    std::int64_t clock = 0;
    bool hasCome = false;
    bool mustDie = false;
    bool isDying = false;
};

class AKillOverTheNetwork : public PlayTest, public testing::WithParamInterface<Case> {
protected:
    /// A device of its own and a server of its own for each loss, with gems to spend.
    void SetUpDevice(const std::string& name) {
        const std::filesystem::path folder = m_Folder.Path() / name;
        std::filesystem::create_directories(folder);
        m_Options.dataFolder = folder / "device";
        m_Options.deviceId = name;
        m_Options.clock = ParseUtcTime(kClock);
        std::string store = "sqlite:" + (folder / "backend.sqlite").string();
        if (GetParam().onPostgres)
            store = m_Schemas.emplace_back(std::make_unique<PostgresSchema>())->Location();
        m_Server.emplace(ServerProcess::Options{.store = store, .folder = folder}, *ParseUtcTime(kClock));
        m_Proxy.emplace([this] { return m_Server->Port(); });
        m_Options.backendAddress = m_Proxy->Address();
        const std::string player = LaunchAndAsk([](Playtest& game) {
            game.WaitForShop();
            return PlayFabLogin::m_PlayerPlayFabID;
        });
        ASSERT_EQ(m_Server->Admin({"send", player, "GemAmount", std::to_string(kGems)}), 0);
    }

    Values Read() const { return {CPlayerData::m_GemAmount, GetParam().deal.given()}; }

    /// Makes the deal in a launch that the loss may end. The clock moves on from the tap.
    Told LaunchAndLose(const Loss& loss) {
        const Deal& deal = GetParam().deal;
        // The proxy's thread may still be at the request when the launch has ended.
        const auto shared = std::make_shared<SharedValue<Told>>();
        const SharedValue<Told>& told = *shared;
        m_Proxy->Watch("\"" + deal.function + "\"", [this, shared, loss](EStage stage) {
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
            constexpr int kFramesAfterTheCall = 180;
            constexpr int kMostFrames = 1200;
            Playtest& game = Game();
            EnterShop(game);
            deal.approach(game);
            told->before = Read();
            told->clock = WallClock::Now().time_since_epoch().count();
            game.TapWhenReady(deal.tap);
            for (int frame = 0, after = 0; frame < kMostFrames && after < kFramesAfterTheCall; ++frame) {
                if (told->mustDie) {
                    told->isDying = true;
                    std::raise(SIGKILL);
                }
                game.Step();
                after += told->hasCome ? 1 : 0;
            }
            return !HasFailure();
        });
        const ChildLaunch::Outcome outcome = launch.Wait();
        m_Proxy->Watch({}, {});
        EXPECT_TRUE(told->hasCome) << "the tap called " << deal.function;
        EXPECT_TRUE(loss.killsGame ? outcome.wasKilled : outcome.isClean) << "the launch failed or had a fault";
        m_Options.clock = UtcTime(std::chrono::microseconds(told->clock)) + 10s;
        return *told;
    }

    /// Outlive the servers on them.
    std::vector<std::unique_ptr<PostgresSchema>> m_Schemas;
    std::optional<ServerProcess> m_Server;
    std::optional<CuttingProxy> m_Proxy;
};

TEST_P(AKillOverTheNetwork, LeavesTheServerAndTheSaveAgreeing) {
#if defined(__SANITIZE_ADDRESS__)
    // Each launch is a fork while the proxy's thread runs, and the sanitizers' allocator can be left locked in the
    // child, which then never starts. The release build runs it.
    GTEST_SKIP() << "a fork beside a running thread can hang under the sanitizers";
#endif
    const std::vector<Loss> losses = {
        // The request goes on to the server once the game is dead.
        {.name = "GameKilledAsItsRequestLeft", .stage = EStage::Arrived, .killsGame = true, .isMade = true},
        {.name = "GameKilledAfterTheServerCommitted",
         .stage = EStage::Answered,
         .killsGame = true,
         .hangsUp = true,
         .isMade = true},
        {.name = "GameKilledAfterTheAnswer", .stage = EStage::Relayed, .killsGame = true, .isMade = true},
        {.name = "ServerKilledWhileServing", .stage = EStage::Forwarded, .killsServer = true, .hangsUp = true},
        {.name = "ConnectionCut", .stage = EStage::Arrived, .hangsUp = true},
    };
    std::optional<Values> change;
    for (const Loss& loss : losses) {
        SCOPED_TRACE(loss.name);
        m_Proxy.reset();
        m_Server.reset();
        SetUpDevice(loss.name);
        const Told told = LaunchAndLose(loss);
        const std::string after = LaunchAndAsk([&](Playtest& game) {
            game.WaitForShop();
            EXPECT_TRUE(SettlesItsGrants(game)) << "the login settled the deal with the server";
            const Values values = Read();
            return fmt::format("{} {}", values.paid, values.given);
        });
        Values values;
        std::istringstream(after) >> values.paid >> values.given;
        const Values shift = values - told.before;
        EXPECT_EQ(shift.paid != 0, shift.given != 0) << testing::PrintToString(shift);
        if (shift == Values{}) {
            EXPECT_FALSE(loss.isMade) << "the server made the deal, and the game never gave it";
            continue;
        }
        // Paid twice would shift the values twice as far.
        EXPECT_EQ(shift, change.value_or(shift));
        change = shift;
    }
    ASSERT_TRUE(change) << "some deal went through";
}

double Coins() {
    return Plain(CPlayerData::m_CoinValue);
}

const std::vector<Deal>& Deals() {
    static const std::vector<Deal> deals = {
        {.name = "CoinOffer",
         .approach = [](Playtest& game) { game.TapWhenReady("BottomBar/Shop"); },
         .tap = "SmallCoins/Buy",
         .function = "ValidateShopGoldPurchase",
         .given = Coins},
        {.name = "GemUpgrade",
         .approach =
             [](Playtest& game) {
                 game.TapWhenReady("BottomBar/Upgrades");
                 game.TapWhenReady("Tabs/Storage");
             },
         .tap = "Row1/Buy",
         .function = "ValidateGemPurchase",
         .given = [] { return double(CPlayerData::m_UpgradeList[EUpgradeType::BasicCardPackCollectionUsingGemMax]); }},
        {.name = "Quest",
         .approach =
             [](Playtest& game) {
                 CPlayerData::m_UpgradeList[EUpgradeType::BasicCardPackSupply] = 1;
                 game.TapWhenReady("BottomBar/Quests");
             },
         .tap = "Quest0/Claim",
         .function = "ValidateQuestCompleted2",
         .given = [] { return double(CPlayerData::m_QuestLevelList[EQuestType::CommonPackRestock]); }},
    };
    return deals;
}

/// On PostgreSQL only where the test script started one.
std::vector<Case> Cases() {
    std::vector<Case> cases;
    for (const bool onPostgres : {false, true})
        if (!onPostgres || PostgresSchema::Server())
            for (const Deal& deal : Deals())
                cases.push_back({deal, onPostgres});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Each, AKillOverTheNetwork, testing::ValuesIn(Cases()), [](const auto& each) {
    return each.param.deal.name + (each.param.onPostgres ? "_Postgres" : "");
});

} // namespace
} // namespace ff
