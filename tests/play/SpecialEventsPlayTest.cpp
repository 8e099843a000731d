// Each special event from its first day to its end, with a launch for every day.
#include "backend/login/PlayFabLogin.h"
#include "core/events/CardEvents.h"
#include "core/events/CurrencyEvents.h"
#include "core/events/RewardEvents.h"
#include "management/events/SpecialEventRules.h"
#include "management/events/SpecialEventScreen.h"
#include "platform/backend/Prices.h"
#include "shopfloor/customers/Customer.h"
#include "shopfloor/customers/CustomerWaypoint.h"
#include "support/EventSpy.h"
#include "support/ReturningPlayerTest.h"

namespace ff {
namespace {

using namespace std::chrono_literals;

// Drives an event over several launches of one device. The clock in m_Options carries on from
// launch to launch, and the helpers rely on it: PlayEveryDay leaves it just past the event, where
// CollectAtTheEnd and ExpectOver take over.
class SpecialEventsPlayTest : public ReturningPlayerTest {
protected:
    static bool IsOn(Playtest& game, const std::string& name) {
        const bool isDecorated = Scene::FindObject("Shop/" + name)->IsShown();
        // The event's button and its decoration in the shop have to come and go together, so
        // either can answer for both.
        EXPECT_EQ(game.IsVisible("Features/SpecialEvent"), isDecorated);
        return isDecorated;
    }

    /// As a purchase would, with gems that the player was given for it: the backend counts what it was paid.
    static void SpendGems(Playtest& game, int gems) {
        // The gems are added first and the purchase takes the same number, so the balance ends
        // where it began and a test can still compare it with exact amounts.
        SetGems(game, CPlayerData::m_GemAmount + gems);
        PlayFabLogin::Server_ValidateGemPurchase(gems, EUpgradeType::None, 0, 0);
        game.Wait(1);
    }

    static void TapSpooks(int times) {
        // A count of zero or less does nothing, which covers a day whose points have already been
        // earned.
        for (int tap = 0; tap < times; ++tap)
            Scene::Find<CustomerWaypoint>()->OnPressSpecialEventCustomer(EventCustomerKind::kCharacter);
    }

    /// Claims the next milestone, and checks that the player gets its reward and sees it.
    static void Claim(Playtest& game, const Milestone& milestone) {
        // Has to exist before the claim is pressed, or the event that grants the packs would be
        // missed.
        const EventSpy<CEventPlayer_CustomCallAddCardPack> packs;
        const int gems = CPlayerData::m_GemAmount;
        const int storePoints = CPlayerData::m_StorePoint;
        Press(game, "Features/SpecialEvent");
        Press(game, "Calendar/Claim");
        EXPECT_EQ(CPlayerData::m_GemAmount - gems, milestone.gems);
        EXPECT_EQ(CPlayerData::m_StorePoint - storePoints, milestone.storePoints);
        // Without an event both sides are 0, so a milestone that has no packs also fails if some
        // are granted.
        EXPECT_EQ(packs.Count() ? packs.Last().m_OpenAmount : 0, milestone.packs);
        EXPECT_EQ(packs.Count() ? packs.Last().m_PackTypeIndex : 0, milestone.packKind);
        EXPECT_EQ(game.IsVisible("GhostPacks/Sheet"), milestone.storePoints > 0);
        EXPECT_EQ(game.IsVisible("ChampionAlbumCard"), milestone.specialCard > 0);
        // The button is gone after the claim, so the same day can't be claimed twice.
        EXPECT_FALSE(game.IsVisible("Calendar/Claim"));
    }

    /// Earns and claims each day's milestone, and leaves the clock on the day after the last.
    void PlayEveryDay(int eventId, const std::string& name, const char* firstDay) {
        m_Options.clock = ParseUtcTime(firstDay);
        for (const Milestone& milestone : LoadMilestones(eventId)) {
            Launch([&](Playtest& game) {
                ASSERT_TRUE(IsOn(EnterShop(game), name));
                // The requirement is a running total, not a day's share. With 10 cards required at
                // 5 points each the goal is 50, and if 30 points are there from the days before,
                // only 20 are earned here.
                const int points = milestone.cardsRequired * Prices::Get().SpecialEvent(eventId).pointsPerCard;
                // The parade counts taps on its guests, the other events count gems spent.
                if (eventId == SpecialEventId::kPumpkinParade)
                    TapSpooks(points - CPlayerData::m_EventPoint1);
                else
                    SpendGems(game, points - CPlayerData::m_EventPoint1);
                Claim(game, milestone);
                // The special card is never offered again, so it must outlast a kill.
                if (milestone.specialCard == 0)
                    game.Quit();
            });
            // Also runs after the last milestone, which is what moves the clock beyond the event.
            StayClosed(24h);
        }
    }

    void CollectAtTheEnd(int gems) {
        Launch([&](Playtest& game) {
            game.WaitForShop();
            // Spends before the end page is read. As the gems given are all spent, the balance
            // after collecting has to equal the amount on the page.
            SpendGems(game, 50);
            EXPECT_EQ(game.TextOf("EndPage/Gems"), "X " + std::to_string(gems));
            Press(EnterShop(game), "Features/SpecialEvent");
            Press(game, "EndPage/Collect");
            EXPECT_EQ(CPlayerData::m_GemAmount, gems);
            // Collecting closes the event for good, and its button goes with it.
            EXPECT_FALSE(game.IsVisible("Features/SpecialEvent"));
        });
    }

    void ExpectOver(const std::string& name, int gems, int specialCard) {
        EXPECT_FALSE(IsOn(EnterShop(Game()), name));
        EXPECT_EQ(CPlayerData::m_LastSpecialEventIndex, CPlayerData::m_CurrentSpecialEventIndex);
        EXPECT_EQ(CPlayerData::m_GemAmount, gems);
        // Special cards are kept in this list as negative numbers, so card 3 is looked for as -3.
        // Exactly one means that it outlasted the kill after its claim and was not granted a
        // second time.
        EXPECT_EQ(std::ranges::count(CPlayerData::m_CardCollectedChampionList, -specialCard), 1);
    }
};

TEST_F(SpecialEventsPlayTest, TheGemGalaRunsToItsEnd) {
    PlayEveryDay(SpecialEventId::kGemGala, "GemGala", "2027-04-05T09:00:00Z");
    CollectAtTheEnd(140);
    ExpectOver("GemGala", 140, 1);
}

TEST_F(SpecialEventsPlayTest, ThePumpkinParadeRunsToItsEnd) {
    PlayEveryDay(SpecialEventId::kPumpkinParade, "PumpkinParade", "2027-02-05T09:00:00Z");
    // No CollectAtTheEnd here: the parade's points come from taps, and its button is expected to
    // be gone without an end page.
    ExpectOver("PumpkinParade", 600, 3);
}

TEST_F(SpecialEventsPlayTest, TheSnowFestivalRunsToItsEnd) {
    PlayEveryDay(SpecialEventId::kSnowFestival, "SnowFestival", "2027-03-05T09:00:00Z");
    CollectAtTheEnd(140);
    ExpectOver("SnowFestival", 140, 4);
}

TEST_F(SpecialEventsPlayTest, ANewEventWearsABadgeUntilItIsOpened) {
    m_Options.clock = ParseUtcTime("2027-04-05T09:00:00Z");
    // The first launch leaves the event unopened, so the badge has to be back in the second. That
    // one opens it, and the launch after the loop has to find no badge.
    for (const bool opens : {false, true}) {
        Launch([opens](Playtest& game) {
            EXPECT_TRUE(EnterShop(game).IsVisible("Features/SpecialEvent/Badge"));
            if (opens) {
                Press(game, "Features/SpecialEvent");
                EXPECT_FALSE(game.IsVisible("Features/SpecialEvent/Badge"));
            }
            game.Quit();
        });
    }
    EXPECT_FALSE(EnterShop(Game()).IsVisible("Features/SpecialEvent/Badge"));
}

TEST_F(SpecialEventsPlayTest, TapsAreReportedInBatchesAndAFailedClaimGrantsNothing) {
    m_Options.clock = ParseUtcTime("2027-02-05T09:00:00Z");
    Playtest& game = EnterShop(Game());
    const EventSpy<CFabEvent_SpecialEventUpdateCallback> reports;
    Scene::Find<CustomerWaypoint>()->SpawnSpecialEventCustomer(EventCustomerKind::kCharacter);
    // A tap on a real guest, which counts as one like the calls in TapSpooks.
    game.TapWhenReady("Guest0", 30);
    SpendGems(game, 50);
    TapSpooks(18);
    game.Wait(1);
    // 1 + 18 taps are too few for a batch, and the 50 gems don't count in this event.
    EXPECT_EQ(reports.Count(), 0);
    TapSpooks(13);
    // Leaving the game sends the taps that don't fill a batch, which makes the second report.
    game.Away(1);
    game.Wait(1);
    ASSERT_EQ(reports.Count(), 2);
    // The value is the total so far and not the batch: 1 + 18 + 13 = 32.
    EXPECT_EQ(reports.Last().m_ValueReturned, 32);

    Press(game, "Features/SpecialEvent");
    Press(game, "Calendar/Day2");
    EXPECT_TRUE(game.Shows("opens on a later day"));

    // The answer to a batch of taps comes in while the claim is under way.
    TapSpooks(20);
    FailCalls(game, "SpecialEventDataUpdate");
    Press(game, "Calendar/Claim");
    // A failed claim leaves both its progress and the balance as they were, so the second press
    // can still pay in full.
    EXPECT_EQ(CPlayerData::m_EventPoint2, 0);
    EXPECT_EQ(CPlayerData::m_GemAmount, 0);
    ServeAsUsual(game);
    Press(game, "Calendar/Claim");
    EXPECT_EQ(CPlayerData::m_GemAmount, 100);
}

TEST_F(SpecialEventsPlayTest, WhatWasEarnedCanStillBeClaimedAfterTheEnd) {
    m_Options.clock = ParseUtcTime("2027-04-11T09:00:00Z");
    const int gems = Prices::Get().goldOffers[0].gemCost;
    // Whole cards only: the division drops points that don't fill one.
    const int tokens = gems / Prices::Get().SpecialEvent(SpecialEventId::kGemGala).pointsPerCard;
    Launch([gems](Playtest& game) {
        // Spends through the shop's own button and not through SpendGems, so a real purchase has
        // to count for the event too.
        SetGems(EnterShop(game), gems);
        Press(game, "BottomBar/Shop");
        Press(game, "SmallCoins/Buy");
        game.Quit();
    });
    // Moves the clock from the 11th to the 13th, past the end of the event.
    StayClosed(48h);
    Playtest& game = EnterShop(Game());
    Press(game, "Features/SpecialEvent");
    EXPECT_EQ(game.TextOf("Points/Bar"), "X " + std::to_string(tokens));
    // While something is left to claim, the calendar stays in front. The end page only follows the
    // claim below, with one gem for each card.
    EXPECT_FALSE(game.IsVisible("EndPage"));
    Press(game, "Points/GoToShop");
    EXPECT_TRUE(game.CanTap("BasicFoil/Buy"));
    CloseScreens(game);
    Press(game, "Features/SpecialEvent");
    Press(game, "Calendar/Claim");
    EXPECT_EQ(game.TextOf("EndPage/Gems"), "X " + std::to_string(tokens));
}

} // namespace
} // namespace ff
