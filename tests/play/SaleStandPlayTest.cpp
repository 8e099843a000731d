/*
 * Plays the card stands through the real interface: taps open the table, choose cards from the
 * album, set prices and remove cards, and the checks then read the screen and the player's data.
 * Stand and Album return references into CPlayerData, so a test can set up a card directly and see
 * at once what the taps changed. ShareWhoBuy leaves the interface out and asks the scene's
 * SaleCardSelector what many customers would do. Stands are numbered from 0 in paths and data but
 * from 1 on screen, so Stand5 is "Display Stand 6".
 */
#include "cards/stands/SaleCardSelector.h"
#include "core/events/CardEvents.h"
#include "core/events/CurrencyEvents.h"
#include "core/state/CPlayerData.h"
#include "core/tables/CustomerProfile.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Pointer.h"
#include "playtest/ScreenReader.h"
#include "support/EventSpy.h"
#include "support/ShopkeeperTest.h"

namespace ff {
namespace {

using enum ENumberNotation;

/// The first two cards of page 3, and the plainest card of all, which a new player's customers value at 5K.
constexpr int kCard = 36;
constexpr int kOtherCard = 37;
constexpr int kPlainCard = 12;

class SaleStandPlayTest : public ShopkeeperTest {
protected:
    static SaleCardData& Stand(int index) { return CPlayerData::m_SaleCardDataList[index]; }
    static List<int>& Album() { return CPlayerData::m_CardCollectedList; }

    // Asks the selector the same question for many identical customers and returns the fraction
    // who would buy. A result of 0 or more counts as a purchase, a negative one as none.
    static double ShareWhoBuy(float eagerness) {
        // Buying is partly chance, so the count decides how narrow a tolerance can be. For a share
        // of 0.75 the standard error is sqrt(0.75 * 0.25 / 20000), about 0.003, which makes the
        // 0.012 allowed below about four standard errors.
        constexpr int kCustomers = 20'000;
        CustomerProfile customer;
        customer.buyCardPercentChance = eagerness;
        const SaleCardSelector& stands = *Scene::Find<SaleCardSelector>();
        int buyers = 0;
        for (int i = 0; i < kCustomers; ++i)
            buyers += stands.CustomerCheckBuy(customer) >= 0;
        return static_cast<double>(buyers) / kCustomers;
    }
};

// In the shop the six stands are too close together for a finger each: a touch on their table opens the stand nearest
// it, and with their sheet open each stand is near enough to take a finger of its own.
TEST_F(SaleStandPlayTest, TheTableOpensTheStandNearestTheFinger) {
    Playtest& game = OpenEmptyShop();
    // Each pair is a stand touched from the shop and a different one tapped directly once the
    // sheet is open.
    for (const auto& [touched, next] : {std::pair(5, 3), std::pair(0, 2), std::pair(4, 0)}) {
        const std::string stand = "Stands/Stand" + std::to_string(touched);
        EXPECT_FALSE(game.CanTap(stand));
        // The stand itself can't be tapped yet, so the finger goes to the point on the screen
        // where it is drawn.
        game.Tap(ScreenReader::Flipped(Pointer::ScreenBounds(game.Find(stand)).Center()));
        EXPECT_TRUE(game.WaitUntil([&] { return game.Shows("Display Stand " + std::to_string(touched + 1)); }, 5));
        Tap({"Stands/Stand" + std::to_string(next)});
        EXPECT_TRUE(game.Shows("Display Stand " + std::to_string(next + 1)));
        EXPECT_FALSE(game.CanTap("Shop/Stands")) << "the table is out of reach while the stands are";
        game.Back();
        ASSERT_TRUE(game.WaitUntil([&] { return game.CanTap("Shop/Stands"); }, 5));
    }
}

TEST_F(SaleStandPlayTest, ACardIsPutUpPricedAndBoughtByACustomer) {
    Playtest& game = OpenEmptyShop();
    Album()[kCard] = 1;
    // Raises the earning multiplier above 1. Without it the payment check would pass even if the
    // multiplier were never applied.
    CPlayerData::m_UpgradeList[EUpgradeType::DestinyExtraGold] = 25;
    EventSpy<CEventPlayer_CardAlbumEmpty> emptied;
    Tap({"Shop/Stands", "Stands/Stand1", "Buttons/Choose", "Page/Slot0"});
    EXPECT_TRUE(game.Shows("Not For Sale"));
    // Two steps up from zero make 2, and one step of the notation makes it thousands, hence "$2K".
    Tap({"Details/SetPrice", "Units/Up", "Units/Up", "Notation/Up", "Body/Confirm"});
    EXPECT_EQ(game.TextOf("Details/Price"), "$2K");
    EXPECT_EQ(ShareWhoBuy(1), 0) << "nothing sells while the stands are being edited";
    Tap({"Frame/Close"});
    EXPECT_TRUE(game.IsVisible("Stand1/Card/Canvas/Face"));

    // The spy starts after the sheet is closed, so a coin event seen here comes from play in the
    // open shop.
    EventSpy<CEventPlayer_AddCoin> paid;
    ASSERT_TRUE(game.WaitUntil([&] { return paid.Count() > 0; }, 300));
    ASSERT_GT(CPlayerData::GetEarningMultiplier(), 1);
    EXPECT_EQ(paid.Last().m_CoinValue, (BigNumberValue{K, 2 * CPlayerData::GetEarningMultiplier()}));
    EXPECT_EQ(Stand(1), SaleCardData());
    EXPECT_EQ(Album()[kCard], 0);
    EXPECT_EQ(emptied.Count(), 1);
    EXPECT_FALSE(game.IsVisible("Stand1/Card/Canvas/Face"));
}

TEST_F(SaleStandPlayTest, NoCardIsLostOrMadeByPlacingReplacingAndRemoving) {
    Playtest& game = OpenEmptyShop();
    int& destinyCopies = CPlayerData::m_CardCollectedDimensionList[kCard];
    Album()[kCard] = Album()[kOtherCard] = destinyCopies = 1;
    const auto inAlbums = [&] { return List<int>{Album()[kCard], Album()[kOtherCard], destinyCopies}; };

    // The first Remove meets an empty stand and must add nothing to an album. Placing the card
    // then takes its only copy: {1, 1, 1} becomes {0, 1, 1}.
    Tap({"Shop/Stands", "Stands/Stand0", "Buttons/Remove", "Buttons/Choose", "Page/Slot0"});
    EXPECT_EQ(inAlbums(), (List<int>{0, 1, 1}));
    Tap({"Buttons/Choose", "Page/Slot0"});
    EXPECT_EQ(inAlbums(), (List<int>{0, 1, 1})) << "the last copy is on the stand already";
    // No second Choose is needed, because the refused card left the album page open. Taking the
    // other card returns the first one to its album.
    Tap({"Page/Slot1"});
    EXPECT_EQ(inAlbums(), (List<int>{1, 0, 1}));
    // The price is set only so that the next replacement has one to clear. The destiny copy is
    // counted in a list of its own, so it leaves that list while the other card goes back to the
    // ordinary one.
    Tap({"Details/SetPrice", "Body/Random", "Body/Confirm", "Buttons/ChooseDestiny", "Page/Slot0"});
    EXPECT_EQ(inAlbums(), (List<int>{1, 1, 0}));
    EXPECT_EQ(Stand(0), (SaleCardData{kCard, 1})) << "the old card's price must not stay";

    // Stepping back from the first stand wraps round to the sixth, and stepping forward returns to
    // the first. The second Remove finds the stand empty and must not make another copy.
    Tap({"Frame/Previous"});
    EXPECT_TRUE(game.Shows("Display Stand 6"));
    Tap({"Frame/Next", "Buttons/Remove", "Buttons/Remove"});
    EXPECT_EQ(inAlbums(), (List<int>{1, 1, 1}));
    EXPECT_EQ(Stand(0), SaleCardData());
    EXPECT_FALSE(game.IsVisible("BottomBar/Albums/Highlight"));
}

TEST_F(SaleStandPlayTest, ACancelledPriceIsDroppedAndZeroThousandIsNotForSale) {
    Playtest& game = OpenEmptyShop();
    Stand(0) = {kPlainCard, 0, K, 1};
    // The price starts at 1K. If the cancelled ten were kept, one step down would give 10K instead
    // of zero, and the next check would fail.
    Tap({"Shop/Stands", "Stands/Stand0", "Details/SetPrice", "Tens/Up"});
    game.Back();
    Tap({"Details/SetPrice", "Units/Down"});
    EXPECT_EQ(game.TextOf("Body/Chance"), "Not For Sale");
    Tap({"Body/Confirm"});
    EXPECT_EQ(game.TextOf("Details/Price"), "-");
    EXPECT_EQ(Stand(0), (SaleCardData{kPlainCard, 0}));
}

TEST_F(SaleStandPlayTest, CustomersBuyByThePriceAndTheirEagerness) {
    OpenEmptyShop();
    struct Case {
        float thousands, eagerness;
        double share;
    };
    // Prices are set against the card's value of 5K: the full value, double, half and zero.
    // Eagerness matters as well as price, since a very eager customer still buys at double the
    // value three times in four, while a zero price sells to nobody even at eagerness 1.
    for (const Case c : {Case{5, 0.05f, 0.1}, {10, 2, 0.75}, {2.5f, 1, 1}, {0, 1, 0}}) {
        Stand(4) = {kPlainCard, 0, K, c.thousands};
        EXPECT_NEAR(ShareWhoBuy(c.eagerness), c.share, 0.012) << c.thousands;
    }
}

} // namespace
} // namespace ff
