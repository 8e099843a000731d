// Points that the server took while the game never heard, handed back at the next login, with the game talking to a
// real foil-server on SQLite and on PostgreSQL.
#include "backend/login/PlayFabLogin.h"
#include "core/state/CPlayerData.h"
#include "host/backend/HttpClient.h"
#include "scene/Managers.h"
#include "support/CuttingProxy.h"
#include "support/PlayTest.h"
#include "support/PostgresSchema.h"
#include "support/ServerProcess.h"

#include <atomic>

namespace ff {
namespace {

using P = CPlayerData;
using EStage = CuttingProxy::EStage;

constexpr const char* kClock = "2027-03-02T09:00:00Z";

// Runs with the server's store on PostgreSQL when the parameter is true, on SQLite when it is
// false.
class BackendPointsAtLoginTest : public PlayTest, public testing::WithParamInterface<bool> {
protected:
    BackendPointsAtLoginTest() {
        std::string store = "sqlite:" + (m_Folder.Path() / "backend.sqlite").string();
        if (GetParam())
            store = m_Schema.emplace().Location();
        // The server and the game start at the same time of day, kClock.
        m_Server.emplace(ServerProcess::Options{.store = store, .folder = m_Folder.Path()}, *ParseUtcTime(kClock));
        // The port is asked for through a function, so it can be read anew after the server has
        // been stopped and started.
        m_Proxy.emplace([this] { return m_Server->Port(); });
        m_Options.buildScene = scene::BuildManagers;
        m_Options.dataFolder = m_Folder.Path() / "device";
        m_Options.deviceId = "phone";
        m_Options.clock = ParseUtcTime(kClock);
        m_Options.backendAddress = m_Proxy->Address();
    }

    void PassGate() {
        ASSERT_TRUE(Game().WaitUntil([] { return PlayFabLogin::m_FinishedAllDataLoading; }, 60))
            << "the gate stayed at " << PlayFabLogin::m_LoadingSuccessCount;
        Game().Wait(1);
    }

    /// Outlives the server on it.
    std::optional<PostgresSchema> m_Schema;
    std::optional<ServerProcess> m_Server;
    // Declared last and so destroyed first, as its function reads m_Server.
    std::optional<CuttingProxy> m_Proxy;
};

TEST_P(BackendPointsAtLoginTest, PointsTheGameNeverHeardOfAreCountedOnceAtTheNextLogin) {
    PassGate();
    P::m_HasFinishedTutorial = true;
    P::m_GlobalPointCached = 300;
    // The server takes the points, then goes away before the game hears, and stays away while it asks again.
    std::atomic<bool> isStopped = false;
    // Earlier stages pass, so the request reaches the server and is carried out. At the answer the
    // server is stopped, and false keeps the answer from the game.
    m_Proxy->Watch("\"AddGlobalPoint\"", [this, &isStopped](EStage stage) {
        if (stage != EStage::Answered)
            return true;
        m_Server->Stop();
        isStopped = true;
        return false;
    });
    PlayFabLogin::Server_AddGlobalPoint(P::m_GlobalPointCached);
    host::HttpClient& http = Game().App().Http();
    // Both conditions are needed: nothing may be in flight before the request has gone out, too.
    ASSERT_TRUE(Game().WaitUntil([&] { return isStopped && http.InFlight() == 0; }, 60)) << "the game gave up";
    EXPECT_EQ(P::m_GlobalPoint, 0);
    EXPECT_EQ(P::m_GlobalPointCached, 300) << "not heard, so still the game's own";

    // The watch ends before the server is back, so that later answers get through.
    m_Proxy->Watch({}, {});
    m_Server->Start(m_Server->Now());
    PlayFabLogin::Instance()->RestartGame();
    PassGate();
    // 300 and not 600: the points that the server had taken are handed back, and the cache is
    // emptied rather than sent a second time.
    EXPECT_EQ(PlayFabLogin::m_GlobalPointServer, 300);
    EXPECT_EQ(P::m_GlobalPoint, 300);
    EXPECT_EQ(P::m_GlobalPointCached, 0);
    EXPECT_TRUE(P::m_Grants.empty()) << "the submission is acknowledged";
}

// The PostgreSQL run is added only where PostgresSchema::Server() names a server; elsewhere SQLite
// runs alone.
INSTANTIATE_TEST_SUITE_P(, BackendPointsAtLoginTest,
                         testing::ValuesIn(PostgresSchema::Server() ? std::vector{false, true} : std::vector{false}),
                         [](const auto& each) { return each.param ? "Postgres" : "Sqlite"; });

} // namespace
} // namespace ff
