/*
 * Plays whole visits to the shop through taps and on-screen text, then checks them against the
 * static state in CPlayerData and InventoryBase. A visit runs in a fixed order: SpeakToVisitor
 * opens the dialog, Listen taps on to its question, and AnswerAndSeeOff answers and waits until
 * the visitor's object is inactive. The tests write to that static state between visits to set up
 * a balance, an album or a visit not yet made. The last test skips the dialog and places two
 * visitors by hand to measure their bubbles.
 */
#include "core/events/CardEvents.h"
#include "core/numbers/AmountText.h"
#include "management/visitors/SNPCCustomerTradeScreen.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Pointer.h"
#include "shopfloor/popups/CustomerBuyPopupUIManager.h"
#include "shopfloor/popups/CustomerEmotePopupUIManager.h"
#include "shopfloor/visitors/SpecialNPC.h"
#include "support/BusyShopTest.h"

namespace ff {
namespace {

using namespace std::chrono_literals;

constexpr auto kPack = EItemType::BasicCardPack;
constexpr int kOwnedCard = 25;

class VisitorsPlayTest : public BusyShopTest {
protected:
    // The half second matters: Listen returns at once when no speech is visible, so a dialog still
    // opening would be taken for one that has ended.
    static void SpeakToVisitor(Playtest& game) {
        game.TapWhenReady("Visitor0/Bubble", 120);
        game.Wait(0.5);
    }
    /// Taps through the dialog until it asks something or ends.
    static void Listen(Playtest& game) {
        // Eight taps are the limit, so a dialog that goes on repeating itself ends in a failed
        // check later and not in an endless loop.
        for (int line = 0; line < 8 && game.IsVisible("Dialog/Box/Speech") && !game.IsVisible("Accept"); ++line) {
            game.Tap(Vec2(270, 760));
            game.Wait(0.4);
        }
    }
    // A visitor who is away is an inactive object, not a missing one. The result of the search is
    // dereferenced unchecked, so the name must be that of an object under People/Visitors.
    static bool IsInShop(const std::string& visitor) {
        return Scene::FindObject("People/Visitors/" + visitor)->IsActive();
    }
    // Listens once more after the answer, since the visitor may have closing words that hold him
    // in the shop. The bubble must be gone too, or the next SpeakToVisitor could tap a stale one.
    static void AnswerAndSeeOff(Playtest& game, std::string_view answer, const std::string& visitor) {
        game.TapWhenReady(answer);
        game.Wait(0.4);
        Listen(game);
        EXPECT_TRUE(game.WaitUntil([&] { return !IsInShop(visitor); }));
        EXPECT_FALSE(game.IsVisible("Visitor0/Bubble"));
    }

    /// Nothing is on sale, so only the trader changes the balance.
    Playtest& OpenCollectorsShop() {
        Playtest& game = OpenBusyShop(0);
        CPlayerData::m_CardCollectedList[kOwnedCard] = 900;
        return game;
    }
};

TEST_F(VisitorsPlayTest, ALoanIsTakenAndRepaidTheNextDay) {
    // The lambda's result comes back as text, so the first day's count travels as digits and is
    // parsed here for the sum on the second day.
    const int lent = std::stoi(LaunchAndAsk([&](Playtest& game) {
        OpenBusyShop(0);
        CPlayerData::m_NPCLoanHasVisitedShop = false;
        SilencePrompts();
        game.Reload();
        game.WaitForShop();
        // Counted after the reload and before the dialog, so the difference is what the loan alone
        // brought.
        const int before = InventoryBase::GetStockAmount(kPack);
        SpeakToVisitor(game);
        Listen(game);
        const std::string offered = game.TextOf("Offer/Frame/Body/Count");
        AnswerAndSeeOff(game, "Accept", "Lender");
        const int amount = InventoryBase::GetStockAmount(kPack) - before;
        EXPECT_EQ(offered, "X" + CountText(amount)) << "what was offered came";
        EXPECT_GT(amount, 0);

        game.Reload();
        game.WaitForShop();
        game.Wait(2);
        EXPECT_FALSE(IsInShop("Lender")) << "he comes once a day";
        game.Quit();
        return std::to_string(amount);
    }));

    StayClosed(24h);
    Playtest& game = OpenShop();
    game.Wait(2);
    // Loops over a copy, since closing a screen can change the list of those awake.
    for (ModalScreen* greeting : std::vector(ModalScreen::AllAwake()))
        greeting->CloseScreen();
    SpeakToVisitor(game);
    Listen(game);
    // The first try is made with too few coins, and a refused payment must leave the loan open.
    game.TapWhenReady("Bill/Accept");
    game.Wait(0.5);
    EXPECT_TRUE(game.Shows("Not enough coins"));
    EXPECT_TRUE(CPlayerData::m_NPCIsItemLoaned);

    CPlayerData::m_CoinValue = {ENumberNotation::K, 900};
    game.Tap("Bill/Accept");
    game.Wait(0.5);
    // Repaying costs 1.3 times the vendor's price: 10 packs at 20 would take 260 and leave
    // 899,740. The price's value is used as it stands, which holds only while its notation is
    // None.
    EXPECT_NEAR(Coins(), 900'000 - lent * InventoryBase::GetVendorItemPrice(kPack).value * 1.3, 1);
    Listen(game);
    EXPECT_EQ(game.TextOf("Trust/Level"), "LV 2");
    // Paying back leads straight to a new offer. It is declined because accepting would set
    // m_NPCIsItemLoaned again.
    AnswerAndSeeOff(game, "Offer/Decline", "Lender");
    EXPECT_FALSE(CPlayerData::m_NPCIsItemLoaned);
}

TEST_F(VisitorsPlayTest, CardsAreTradedForACardAndForCoins) {
    Playtest& game = OpenCollectorsShop();
    bool gotCard = false;
    bool gotCoins = false;
    // The test can't choose whether a card or coins are offered, so it goes on until it has seen
    // both, for twelve visits at most. The first visit is declined, to show that this changes
    // nothing.
    for (int visit = 0; visit < 12 && !(gotCard && gotCoins); ++visit) {
        CPlayerData::m_TradeNPCVisitStoreCount = 0;
        SpeakToVisitor(game);
        // Read again after the trader has left, so the screen must keep its deal once closed.
        const auto& deal = *Scene::Find<SNPCCustomerTradeScreen>();
        List<int> album = CPlayerData::m_CardCollectedList;
        const double coins = Coins();
        AnswerAndSeeOff(game, visit == 0 ? "Decline" : "Accept", "Trader");

        if (visit > 0) {
            // Works out the album on a copy: with 900 of the wanted card and an amount of 3, 897
            // must be left, and a card prize adds one to its own entry. Comparing whole albums
            // also catches a change to any other card.
            album[deal.WantedCard().Index()] -= deal.m_TradeCardAmount;
            if (deal.OffersCard())
                ++album[deal.PrizeCard().Index()];
            (deal.OffersCard() ? gotCard : gotCoins) = true;
        }
        EXPECT_EQ(CPlayerData::m_CardCollectedList, album);
        EXPECT_NEAR(Coins(), coins + (visit > 0 ? deal.m_MoneyPrize.ToInt() : 0), 2);
    }
    EXPECT_TRUE(gotCard && gotCoins);
}

TEST_F(VisitorsPlayTest, TheTraderComesAgainHoweverHisVisitEnded) {
    Playtest& game = OpenCollectorsShop();
    const auto arrives = [&] { return game.WaitUntil([] { return IsInShop("Trader"); }, 120); };
    ASSERT_TRUE(arrives());
    game.Reload();
    game.WaitForShop();
    ASSERT_TRUE(arrives()) << "after a reload";

    game.Wait(2);
    // He has set out but nobody has spoken to him yet. The event must send him off within 3
    // seconds, and he must still come again afterwards.
    CEventManager::QueueEvent(CEventPlayer_CardAlbumEmpty(false));
    ASSERT_TRUE(game.WaitUntil([] { return !IsInShop("Trader"); }, 3)) << "he turns back in the street";
    ASSERT_TRUE(arrives());

    // Emptied only once he is back, so he arrives with nothing left to trade for and his dialog
    // ends without a question. Such a visit must not count as made.
    CPlayerData::m_CardCollectedList[kOwnedCard] = 0;
    SpeakToVisitor(game);
    EXPECT_FALSE(game.IsVisible("Accept"));
    Listen(game);
    EXPECT_TRUE(game.WaitUntil([] { return !IsInShop("Trader"); }));
    EXPECT_FALSE(CPlayerData::m_NPCTradeCardHasVisitedShop);
}

TEST_F(VisitorsPlayTest, TwoVisitorsBubblesStandApartAndShrinkWithTheView) {
    Playtest& game = OpenBusyShop(0);
    const Vec3 counter = Scene::FindObject("Shop/Furniture/CounterFront")->Position();
    auto& emotes = *CustomerEmotePopupUIManager::Instance();
    for (const auto& [name, type] :
         {std::pair{"Lender", ESpecialNPCType::LoanItem}, {"Trader", ESpecialNPCType::CustomerTradeCard}}) {
        SceneObject& visitor = *Scene::FindObject(std::string("People/Visitors/") + name);
        visitor.SetActive(true);
        // Only 0.04 apart, so the bubbles would overlap if nothing moved them aside.
        visitor.SetPosition(counter + Vec3(type == ESpecialNPCType::LoanItem ? 0 : 0.04f, 0, 0));
        emotes.ShowNPCExclaimUI(visitor.Get<SpecialNPC>(), {}, type);
    }
    const auto bubble = [&](int index) {
        game.Draw();
        return Pointer::ScreenBounds(game.Find("Visitor" + std::to_string(index) + "/Bubble"));
    };
    game.Wait(1);
    const Rect first = bubble(0);
    EXPECT_TRUE(first.Intersect(bubble(1)).IsEmpty()) << "one would hide the other";
    CustomerBuyPopupUIManager::Instance()->ShowUI(*Scene::FindObject("People/Visitors/Lender"), {},
                                                  EItemType::BasicCardPack, 3, {ENumberNotation::None, 15});
    game.Step();
    // Called for its Draw alone, so that the text is looked for in a fresh frame.
    bubble(0);
    EXPECT_FALSE(game.Shows("+$15")) << "a purchase under a bubble can't be read";

    game.Pinch(0.2f);
    game.Wait(2);
    EXPECT_LT(bubble(0).Size().x, first.Size().x * 0.9f) << "zoomed out, the bubble covers half a room";
}

} // namespace
} // namespace ff
