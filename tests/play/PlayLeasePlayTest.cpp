// One shop, one device at a time: two phones of one player on a server of the test's own, both running at once. The
// second is asked before it plays the shop that the first plays, and Play here brings the shop over with what the
// first played.
#include "backend/login/PlayFabLogin.h"
#include "core/events/AccountEvents.h"
#include "core/state/CPlayerData.h"
#include "playtest/ChildLaunch.h"
#include "support/EventSpy.h"
#include "support/TwoDevicesTest.h"

namespace ff {
namespace {

constexpr const char* kElsewhere = "PlayLease/Elsewhere/Frame/Body/";
constexpr const char* kMoved = "PlayLease/Moved/Frame/Body/";
constexpr int kFirstFame = 4321;

/// What the first phone's process tells the second's.
struct Told {
    bool isPlaying = false;
    bool hasMoved = false;
    bool isLeaving = false;
};

using PlayLeasePlayTest = TwoDevicesOnEachStoreTest;

TEST_P(PlayLeasePlayTest, TheSecondDeviceAsksAndTheFirstHandsItsShopOver) {
    const SharedValue<Told> told;
    UseDevice("first");
    const ChildLaunch first([&] {
        Playtest& game = Game();
        game.WaitForShop();
        const EventSpy<CFabEvent_LinkGameServiceCallback> linked;
        SignIn(game, "NewProfile");
        EXPECT_TRUE(PlayUntil(game, [&] { return linked.Count() > 0; }));
        EXPECT_TRUE(linked.Count() > 0 && linked.Last().m_IsSuccess) << "the profile is the first phone's player's";
        CPlayerData::m_FamePoint = kFirstFame;
        told->isPlaying = true;
        // It plays on until the second asks for the shop.
        EXPECT_TRUE(PlayUntil(game, [&] { return game.CanTap(std::string(kMoved) + "PlayHere"); }));
        EXPECT_TRUE(game.Shows("Your shop moved to another device."));
        EXPECT_FALSE(PlayFabLogin::m_FinishedAllDataLoading) << "the shop stands still while it shows";
        told->hasMoved = true;
        EXPECT_TRUE(PlayUntil(game, [&] { return told->isLeaving; }));
        EXPECT_TRUE(game.CanTap(std::string(kMoved) + "PlayHere")) << "it stays until Play here";
        return !HasFailure();
    });
    const bool isPlaying = Until([&] { return told->isPlaying; });
    told->isLeaving = !isPlaying;
    ASSERT_TRUE(isPlaying) << "the first phone never played";

    // The second phone has a process of its own too, so that this one never runs the game.
    UseDevice("second");
    const ChildLaunch second([&] {
        Playtest& phone = Game();
        phone.WaitForShop();
        SignIn(phone, "SignIn");
        EXPECT_TRUE(PlayUntil(phone, [&] { return phone.CanTap(std::string(kElsewhere) + "PlayHere"); }))
            << "signed in to the first phone's player, the second is asked first";
        EXPECT_TRUE(phone.Shows("Your shop is open on an Android phone. Play here?"));
        EXPECT_FALSE(PlayFabLogin::m_FinishedAllDataLoading);
        EXPECT_NE(CPlayerData::m_FamePoint, kFirstFame) << "nothing of the other shop is loaded before the answer";

        phone.TapWhenReady(std::string(kElsewhere) + "PlayHere");
        bool wasWaiting = false;
        EXPECT_TRUE(PlayUntil(phone, [&] {
            wasWaiting |= phone.Shows("Waiting for the other device…");
            return PlayFabLogin::m_FinishedAllDataLoading && !phone.IsVisible("PlayLease/Elsewhere");
        }));
        EXPECT_TRUE(wasWaiting);
        EXPECT_TRUE(Until([&] { return told->hasMoved; })) << "the first phone let its shop go";
        EXPECT_EQ(CPlayerData::m_FamePoint, kFirstFame) << "the first phone's last play reached the second";
        return !HasFailure();
    });
    EXPECT_TRUE(second.Wait().isClean) << "the second phone's part failed or had a fault";
    told->isLeaving = true;
    EXPECT_TRUE(first.Wait().isClean) << "the first phone's part failed or had a fault";
}

INSTANTIATE_TEST_SUITE_P(On, PlayLeasePlayTest, testing::ValuesIn(PlayLeasePlayTest::Stores()),
                         PlayLeasePlayTest::NameOf);

} // namespace
} // namespace ff
