// The play lease as the backend link keeps it, on the embedded backend with a store that two devices of one player
// share: while another device holds the lease the game asks nothing but the lease, and a change that the backend
// refuses for it stops the shop.
#include "backend/BackendLinkTest.h"

#include "backend/cloudsave/PlayFabSaveData.h"
#include "backend/login/GameServiceManager.h"
#include "core/state/CPlayerData.h"
#include "playtest/ChildLaunch.h"

#include <array>
#include <chrono>
#include <thread>

namespace ff {
namespace {

using namespace std::chrono_literals;

class PlayLeaseTest : public BackendLinkTest {
protected:
    /// Links the profile to the first device's account, so that the second signs in to it.
    void ConnectProfile() {
        Game().App().Backend().m_GameServices.SetProfile("ann");
        GameServiceManager::ConnectGameService();
        Game().Wait(0.5);
    }

    /// Signs the second device in to the first one's player, which restarts the game on that account.
    void SignInOnSecondDevice() {
        UseFreshDevice("second");
        PassGate();
        ConnectProfile();
        Game().Wait(2);
        ASSERT_TRUE(PlayFabLogin::m_IsRestarting);
        GameServiceManager::GameServiceCheck();
    }

    /// Whatever was asked of the backend since `from`, but the lease, the logins that renew a ticket and the server's
    /// health page.
    List<std::string> OthersThanTheLease(std::size_t from) const {
        List<std::string> others;
        for (std::size_t index = from; index < m_Requests.size(); ++index)
            if (m_Requests[index] != "Lease" && m_Requests[index] != "Login" && m_Requests[index] != "FetchDocument")
                others.push_back(m_Requests[index]);
        return others;
    }
};

TEST_F(PlayLeaseTest, WhileAnotherDeviceHoldsTheLeaseNothingButTheLeaseIsAsked) {
    UseFreshDevice("first");
    const std::string first = LaunchAndAsk([&](Playtest&) {
        PassGate();
        ConnectProfile();
        return PlayFabLogin::m_PlayerPlayFabID;
    });
    // The first device is left as if killed, so it holds the lease until the backend stops waiting for it.
    SignInOnSecondDevice();
    ASSERT_TRUE(Game().WaitUntil([] { return PlayFabLogin::PlayerLoginIsValid(); }, 10));
    ASSERT_EQ(PlayFabLogin::m_PlayerPlayFabID, first);
    EXPECT_FALSE(PlayFabLogin::HoldsPlayLease());
    EXPECT_EQ(PlayFabLogin::m_PlayLease.holderKind, "android");
    // What is asked while the lease is another device's, up to the moment it comes.
    const std::size_t asked = m_Requests.size();
    Game().Backend().SetInterceptor([this](const std::string& request) {
        if (!PlayFabLogin::HoldsPlayLease())
            m_Requests.push_back(request);
        return Treatment{};
    });
    Game().Wait(20);
    EXPECT_EQ(OthersThanTheLease(asked), List<std::string>{}) << "no record, no cloud copy, no change";
    EXPECT_FALSE(PlayFabLogin::m_FinishedAllDataLoading);

    // Play here: the first device never answers, so the lease comes once the backend has waited for it.
    PlayFabLogin::AskForPlayLease();
    ASSERT_TRUE(Game().WaitUntil([] { return PlayFabLogin::HoldsPlayLease(); }, 60));
    EXPECT_EQ(OthersThanTheLease(asked), List<std::string>{});
    EXPECT_GT(Sent("Lease"), 1) << "asked again until it came";
    PassGate();
    EXPECT_GT(Sent("GetUserData"), 0) << "the cloud copy is loaded once the lease is held";
}

TEST_F(PlayLeaseTest, AChangeRefusedForTheLeaseStopsTheShopAndSendsNothingMore) {
    // Another device that opens the shop later than the first one's lease lasts, and so takes it.
    const SharedValue<bool> mayTake;
    const SharedValue<bool> hasTaken;
    const SharedValue<std::array<char, 128>> player;
    m_Options.deviceId = "other";
    m_Options.dataFolder = m_Folder.Path() / "other";
    m_Options.clock = *m_Options.clock + 5min;
    const ChildLaunch other([&] {
        for (const auto end = std::chrono::steady_clock::now() + 300s; !*mayTake;) {
            if (std::chrono::steady_clock::now() > end)
                return false;
            std::this_thread::sleep_for(10ms);
        }
        PassGate();
        ConnectProfile();
        Game().Wait(2);
        GameServiceManager::GameServiceCheck();
        const std::string first(player->data());
        *hasTaken = Game().WaitUntil(
            [&] { return PlayFabLogin::m_PlayerPlayFabID == first && PlayFabLogin::HoldsPlayLease(); }, 30);
        return *hasTaken;
    });

    m_Options.clock = *m_Options.clock - 5min;
    UseFreshDevice("first");
    PassGate();
    ConnectProfile();
    ASSERT_TRUE(PlayFabLogin::HoldsPlayLease());
    ASSERT_LT(PlayFabLogin::m_PlayerPlayFabID.size(), player->size());
    std::ranges::copy(PlayFabLogin::m_PlayerPlayFabID, player->begin());
    // The heartbeat would tell too; here only another call may.
    m_Treatments["Lease"].outcome = EOutcome::Failed;
    *mayTake = true;
    const auto taken = other.Wait();
    ASSERT_TRUE(*hasTaken) << "the other device took the shop";
    ASSERT_TRUE(taken.isClean);

    const std::size_t asked = m_Requests.size();
    PlayFabSaveData::SaveCloudData();
    ASSERT_TRUE(Game().WaitUntil([] { return PlayFabLogin::m_HasShopMoved; }, 10));
    EXPECT_FALSE(PlayFabLogin::m_FinishedAllDataLoading);
    EXPECT_TRUE(CPlayerData::m_CanCloudLoad) << "Play here loads the newest cloud copy";
    const std::size_t afterRefusal = m_Requests.size();
    CPlayerData::m_FamePoint += 10;
    PlayFabSaveData::SaveCloudData();
    Game().Wait(20);
    EXPECT_EQ(OthersThanTheLease(afterRefusal), List<std::string>{}) << "a stopped shop sends nothing";
    EXPECT_GT(afterRefusal, asked);
}

} // namespace
} // namespace ff
