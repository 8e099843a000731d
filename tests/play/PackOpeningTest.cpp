/*
 * Opens card packs from the storage, as gifts and as ghost packs, and checks that cards, fame and
 * counters agree with what the reveal rolled. Storage tests set a pack count and tap through the
 * screens, while Gift queues an event that starts a reveal directly. Cards enter the collection
 * when a pack is opened, but their fame is paid only as the reveal is finished, left or followed
 * by another. The expected fame is worked out from the reveal's current roll, so it has to be read
 * before the next pack replaces that roll.
 */
#include <numeric>
#include <sstream>

#include "cards/face/CardUI.h"
#include "cards/ghost/OpenGhostPackCardScreen.h"
#include "cards/packs/OpenPackCardScreen.h"
#include "cards/packs/OpenPackScreen.h"
#include "core/enums/ProgressEnums.h"
#include "core/events/CardEvents.h"
#include "core/events/CurrencyEvents.h"
#include "core/events/ShopEvents.h"
#include "core/state/CPlayerData.h"
#include "core/state/GameInstance.h"
#include "core/tables/MonsterData_Datatome.h"
#include "lifecycle/manager/CGameManager.h"
#include "platform/Application.h"
#include "scene/kit/Stage.h"
#include "services/adverts/AdManager.h"
#include "support/PlayTest.h"

namespace ff {
namespace {

using scene::Stage;

int Sum(const List<int>& counts) {
    return std::accumulate(counts.begin(), counts.end(), 0);
}

/// Twice the fame of the cards that came out.
int FameOfReveal() {
    // The roll can still be read after the reveal has closed, which lets tests compare it with
    // fame that has already been paid.
    const auto& reveal = Stage::Get<OpenPackCardScreen>();
    int fame = 0;
    for (int i = 0; i < reveal.RolledCount(); ++i) {
        const CardVariant card = reveal.RolledCard(i);
        fame += CPlayerData::GetCardFameAmount(card.monster, card.border, card.isFoil,
                                               reveal.m_RolledIsDimensionCardList[i]);
    }
    // The summary shows the single sum and the player receives double: a total of 120 on the
    // screen means 240 paid.
    return 2 * fame;
}

class PackOpening : public PlayTest {
protected:
    void SetUp() override { OpenShop(); }
    static OpenPackCardScreen& Reveal() { return Stage::Get<OpenPackCardScreen>(); }

    // Replaces the stored count of the first pack type rather than adding to it, then opens the
    // storage screen.
    void OpenStorageWith(int basicPacks) {
        CPlayerData::m_CollectionCardPackCountList[0] = basicPacks;
        Game().Tap("Features/Packs");
        Game().Wait(0.5);
    }
    /// Where a reveal has no button.
    void TapAside(int times = 1) {
        for (int i = 0; i < times; ++i)
            Game().Tap(Vec2(8, 800));
    }
    void Gift(int type, int amount, bool isAllDestiny = false) {
        // The flag for several packs is derived from the amount, and the event is obeyed only with
        // the command code. The wait after it gives the reveal time to come up.
        CEventManager::QueueEvent(CEventPlayer_CustomCallAddCardPack(type, amount > 1, amount, isAllDestiny,
                                                                     CEventPlayer_CustomCallAddCardPack::kCommandCode));
        Game().Wait(3.5);
    }
    static int FameDue() { return FameOfReveal(); }
};

TEST_F(PackOpening, OnePackIsTappedThroughIntoTheAlbum) {
    OpenStorageWith(1);
    Game().Tap("Basic/Open");
    TapAside();
    // A pack holds four cards. Each is in the collection before it is turned, and its name stays
    // hidden until then. The first tap turns the card, the second puts it aside.
    for (int i = 0; i < 4; ++i) {
        const CardVariant card = Reveal().RolledCard(i);
        EXPECT_EQ(CPlayerData::m_CardCollectedList[card.Index()], 1);
        const std::string name = Reveal().m_CardList[i]->m_MonsterData->Name;
        EXPECT_FALSE(Game().Shows(name));
        TapAside();
        Game().Wait(1);
        EXPECT_TRUE(Game().Shows(name));
        EXPECT_TRUE(Game().IsVisible("PackReveal/Stage/New"));
        TapAside();
    }
    Game().Back();
    Game().Wait(1.5);
    // The total on show is half of what will be paid, and nothing has been paid yet. The tap that
    // follows the summary does that.
    EXPECT_EQ(Game().TextOf("Fame/Total"), std::to_string(FameDue() / 2));
    EXPECT_EQ(CPlayerData::m_FamePoint, 0);

    TapAside();
    Game().Wait(0.5);
    EXPECT_EQ(CPlayerData::m_FamePoint, FameDue());
    Game().Tap("Basic/Open");
    EXPECT_FALSE(Reveal().IsShowing()) << "the one pack is gone";
    EXPECT_EQ(Sum(CPlayerData::m_CardCollectedList), 4);
}

TEST_F(PackOpening, AFullStorageSaysThatSalesWouldEarnNoMoreUntilAPackIsOpened) {
    const int most = CPlayerData::GetMaxCollectionPackStorageCount(0);
    // One pack below the limit the screen still reports sales. At the limit the storage notice
    // takes the place of that line.
    OpenStorageWith(most - 1);
    EXPECT_TRUE(Game().IsVisible("Basic/Sales/PacksSold"));
    EXPECT_FALSE(Game().IsVisible("Basic/StorageFull"));
    Game().Tap("Frame/Close");

    OpenStorageWith(most);
    EXPECT_TRUE(Game().IsVisible("Basic/StorageFull"));
    EXPECT_FALSE(Game().IsVisible("Basic/Sales/PacksSold"));
    Game().Tap("Basic/Open");
    EXPECT_FALSE(Game().IsVisible("Basic/StorageFull")) << "the opened pack made room";
}

TEST_F(PackOpening, TenPacksFillAGridWhoseEveryCardAnswersATap) {
    // Nineteen packs allow one opening of ten but not a second, so the last tap of this test must
    // leave nine.
    OpenStorageWith(19);
    Game().Tap("Basic/OpenTen");
    Game().Wait(4);
    EXPECT_EQ(Sum(CPlayerData::m_CardCollectedList), 40);
    EXPECT_EQ(CPlayerData::m_PackOpenCount, 10);
    // The collection was empty before, as the sum of 40 shows, so the cards flagged as new must
    // match the album's own count.
    EXPECT_EQ(std::ranges::count(Reveal().m_IsNewlList, true), CPlayerData::GetCardCollectedAmount(false));

    for (int i = 0; i < 40; ++i) {
        const Rect cell = Game().Find("PackReveal/Stage/Grid/Card" + std::to_string(i)).WorldRect();
        // Two opposite corners, one unit inside the edge, show that the whole cell takes taps and
        // that no neighbour covers it.
        for (const Vec2 corner : {cell.min + 1.f, cell.max - 1.f}) {
            // The rectangle's y grows upwards and a tap's y downwards: on a display 960 high, a
            // corner at 100 is tapped at 860.
            Game().Tap(Vec2(corner.x, static_cast<float>(Display::Height()) - corner.y));
            const CardUI& viewed = *Reveal().m_ViewCard;
            ASSERT_TRUE(viewed.Object().IsShown()) << i;
            EXPECT_EQ((CardVariant{viewed.m_MonsterData->MonsterType, viewed.m_CardBorderType, viewed.m_IsFoil}),
                      Reveal().RolledCard(i))
                << i;
            Game().Tap("CardView/Close");
        }
    }

    Game().Tap("Reward/Collect");
    Game().Wait(0.5);
    EXPECT_EQ(CPlayerData::m_FamePoint, FameDue());
    Game().Tap("Basic/OpenTen");
    EXPECT_EQ(CPlayerData::m_CollectionCardPackCountList[0], 9);
}

TEST_F(PackOpening, GiftsLargerThanTheGridOrOnTopOfEachOtherLoseNothing) {
    // Thirteen packs of four make 52 cards, more than the 40 of a ten-pack grid.
    Gift(5, 13);
    EXPECT_EQ(Sum(CPlayerData::m_CardCollectedList), 52);
    // Read before the second gift, whose roll takes the place of this one. The first reveal is
    // never collected, yet its fame must be part of the final sum.
    int due = FameDue();

    Gift(7, 1);
    due += FameDue();
    // The single pack of type 7 goes to the foil counter alone, so the other one stays at 13.
    EXPECT_EQ(CPlayerData::m_PackOpenCount, 13);
    EXPECT_EQ(CPlayerData::m_PackFoilOpenCount, 1);
    Game().Tap("Stage/Skip");
    TapAside(2);
    Game().Wait(2);
    EXPECT_FALSE(Reveal().IsShowing());
    EXPECT_EQ(CPlayerData::m_FamePoint, due);

    CEventManager::QueueEvent(CEventPlayer_CustomCallAddCardPack(0, false, 1, false, 0));
    Game().Step(2);
    EXPECT_FALSE(Reveal().IsShowing()) << "a wrong code opens nothing";
}

TEST_F(PackOpening, LeavingInTheMiddleOfARevealPaysItsFameOnce) {
    Gift(0, 2);
    // Going away pays the fame although the reveal is still open. Collecting afterwards closes it
    // and must not pay a second time.
    Game().Away(1);
    EXPECT_EQ(CPlayerData::m_FamePoint, FameDue());
    Game().TapWhenReady("Reward/Collect");
    Game().Wait(2);
    EXPECT_EQ(CPlayerData::m_FamePoint, FameDue());
}

// Killed while the reveal still shows, after a save.
TEST_F(PlayTest, SavedCardsComeWithTheirFame) {
    // The second round starts from the save of the first, so cards are compared as running totals,
    // and fame is counted from what the player had before the gift.
    for (const int packs : {1, 10}) {
        const std::string due = LaunchAndAsk([&](Playtest& game) {
            game.WaitForShop();
            const int fame = CPlayerData::m_FamePoint;
            CEventManager::QueueEvent(CEventPlayer_CustomCallAddCardPack(
                4, packs > 1, packs, false, CEventPlayer_CustomCallAddCardPack::kCommandCode));
            game.Wait(0.5);
            CGameManager::Instance()->SaveGame(true);
            game.Wait(0.5);
            EXPECT_TRUE(Stage::Get<OpenPackCardScreen>().IsShowing());
            // The reveal hasn't paid yet, so the sum is what the save has to hold: fame before the
            // gift plus fame still due. The launch hands its answer back as text, which is split
            // into the two numbers below.
            return std::to_string(Sum(CPlayerData::m_CardCollectedList)) + " " + std::to_string(fame + FameOfReveal());
        });
        std::istringstream expected(due);
        int cards = 0, fame = 0;
        expected >> cards >> fame;
        // Guards against a launch that returned nothing, where both numbers would be zero.
        ASSERT_GT(fame, 0);
        Launch([&](Playtest& game) {
            game.WaitForShop();
            EXPECT_EQ(Sum(CPlayerData::m_CardCollectedList), cards) << packs;
            EXPECT_EQ(CPlayerData::m_FamePoint, fame) << packs;
            game.Quit();
        });
    }
}

TEST_F(PackOpening, CollectingTwiceRightAfterAnotherAdvertWaitsForItsTurn) {
    Gift(0, 2);
    // An advert shown just before makes the next one wait. Collecting has to hold on through that
    // wait, then close the reveal and pay once.
    AdManager::ShowAd(AdIndex::kOpenPacks);
    Game().Tap("Reward/Collect");
    Game().Step(2);
    EXPECT_TRUE(Reveal().m_WatchAdLoadingBtnGrp->IsActive()) << "the button looks busy meanwhile";
    Game().Wait(1);
    EXPECT_FALSE(Reveal().IsShowing());
    EXPECT_EQ(CPlayerData::m_FamePoint, FameDue());
}

TEST_F(PackOpening, TheStorageLeadsToTheFoilPackOfTheBestTierOnSale) {
    CPlayerData::m_UpgradeList[EUpgradeType::RareCardPackSupply] = 1;
    // With no packs in stock the storage offers the way to the shop, where the pointer has to mark
    // the rare foil pack that the upgrade put on sale.
    OpenStorageWith(0);
    Game().Tap("Body/GoToShop");
    Game().Wait(1.5);
    EXPECT_TRUE(Game().IsVisible("RareFoil/Buy/Pointer"));
    EXPECT_FALSE(Game().IsVisible("Basic/Open"));
}

TEST_F(PackOpening, TheRevealWaitsWhileTheGameIsOffline) {
    Gift(0, 1);
    Game().SetNetwork(false);
    // Set directly as well, so the test doesn't depend on when the game notices the lost network.
    GameInstance::m_IsOnline = false;
    Reveal().OnPressButton();
    EXPECT_EQ(Reveal().m_State, OpenPackCardScreen::EState::PackClosed);
}

TEST_F(PackOpening, DestinyCardsAreExplainedUntilThePagesHaveBeenRead) {
    CPlayerData::m_RebornCount = 1;
    const auto collectDestinyPack = [this] {
        Gift(0, 2, true);
        Game().Tap("Reward/Collect");
        Game().Wait(0.5);
    };
    OpenStorageWith(0);
    collectDestinyPack();
    // Two packs of four cards, all of them counted in the separate list for this kind.
    EXPECT_EQ(Sum(CPlayerData::m_CardCollectedDimensionList), 8);
    EXPECT_FALSE(Stage::Get<OpenPackScreen>().m_IsScreenOpen);
    // The flag has to stay false until the last of the three pages is passed. Only then may a
    // second pack come without the explanation.
    for (int page = 0; page < 3; ++page) {
        EXPECT_FALSE(CPlayerData::m_TutorialDestinyCardFinished);
        Game().TapWhenReady("Page" + std::to_string(page) + "/Frame/Body/Next");
    }
    collectDestinyPack();
    EXPECT_FALSE(Game().IsVisible("DestinyCardTutorial/Page0"));
}

TEST_F(PackOpening, StorePointsBuyGhostCardsOnceTheLastRoomIsOpen) {
    const auto unlockRoom = [this](int room) {
        CPlayerData::m_UnlockedRoom = room;
        CEventManager::QueueEvent(CEventPlayer_NewRoomUnlocked());
        Game().Wait(0.5);
    };
    // At 10,000 points a pack this buys two and leaves 5,400, which the screen shows as X2 and
    // 5400/10000. The third attempt below must open nothing and take no points.
    CPlayerData::m_StorePoint = 25'400;
    unlockRoom(2);
    EXPECT_FALSE(Game().IsVisible("Features/GhostPacks"));
    unlockRoom(3);
    Game().Tap("Features/GhostPacks");
    Game().Wait(0.5);
    EXPECT_TRUE(Game().Shows("5400/10000") && Game().Shows("X2"));

    auto& reveal = Stage::Get<OpenGhostPackCardScreen>();
    Game().Tap("Body/Open");
    // The ghost card is counted as soon as its pack is opened, before the taps that reveal it.
    EXPECT_EQ(CPlayerData::GetGhostCardCount(reveal.m_RolledMonsterType, reveal.m_IsBlackGhostCard), 1);
    TapAside(3);
    Game().Wait(1.2);
    EXPECT_TRUE(Game().Shows("Pedestal Bonus : ") && Game().Shows("NEW"));
    TapAside();

    Game().Tap("Body/Open");
    Game().Tap("Stage/Skip");
    TapAside(2);
    Game().Tap("Body/Open");
    EXPECT_FALSE(reveal.IsShowing());
    EXPECT_EQ(CPlayerData::m_StorePoint, 5400);
    EXPECT_EQ(Sum(CPlayerData::m_GhostCardList) + Sum(CPlayerData::m_GhostBlackCardList), 2);

    Game().Tap("Body/GhostCards");
    Game().Back();
    Game().Wait(0.5);
    EXPECT_TRUE(Game().CanTap("Body/GhostCards")) << "the back key closes the viewer alone";
    Game().Back();
    Game().Wait(0.5);
    EXPECT_FALSE(Game().IsVisible("Body/GhostCards"));
}

} // namespace
} // namespace ff
