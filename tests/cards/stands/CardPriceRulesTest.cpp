/*
 * Checks the arithmetic behind selling a card: its base price, the text for its sell chance, the
 * ratio of a bargain, and the wheels a player turns to set a price. The functions work on values
 * passed in, so each case stands alone. Prices are a value with a notation, and both parts have to
 * be right.
 */
#include "cards/stands/CardPriceRules.h"

#include <gtest/gtest.h>

namespace ff {
namespace {

using enum ENumberNotation;

TEST(CardPriceRules, BasePriceFollowsTheCardAndThePlayersWealth) {
    using enum ERarity;
    using Border = ECardBorderType;
    struct Case {
        PricedCard card;
        BigNumberValue highestValue, highestSpending, price;
    };
    // A cap of 6 * 15K gives 90K, and the destiny factor of 25 then makes 2.25M. In the last case
    // five units of 33.75B are 168.75B, and 0.25B for the wealth brings it to 169B.
    const Case cases[] = {
        {{Common, Border::Base}, {K, 15}, {K, 15}, {K, 5}},
        {{Rare, Border::Silver}, {K, 900}, {K, 900}, {K, 20 * (8 + 2 + 1) + 0.001f}},
        {{Common, Border::Base, true}, {K, 15}, {K, 15}, {K, 55}},
        // Six times the highest spending is the cap, and a destiny card's factor comes after it.
        {{Legendary, Border::FullArt, true}, {K, 15}, {K, 15}, {K, 90}},
        {{Legendary, Border::FullArt, true, true}, {K, 15}, {K, 15}, {M, 2.25f}},
        // The unit is 250K: 500K for the wealth, 40 units for the border, 2000 for the foil, and one.
        {{Common, Border::FirstEdition, true}, {B, 500}, {B, 500}, {M, 510.75f}},
        // The unit is 33,750M: four for the rarity, and one.
        {{Epic, Border::Base}, {T, 250}, {T, 250}, {B, 169}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        const BigNumberValue price = CardBasePrice(c.card, c.highestValue, c.highestSpending);
        EXPECT_EQ(price.notation, c.price.notation);
        EXPECT_NEAR(price.value, c.price.value, 1e-3);
    }
}

TEST(CardPriceRules, SellChanceIsRoundedForTheEye) {
    // Rounds to a tenth of a percent: 0.0007 is 0.07% and shows as 0.1%, while 0.0004 falls to 0%.
    // Ratios above 1 stop at 100%, and a ratio of exactly 0 gets its own text.
    const std::pair<float, const char*> cases[] = {{0.0007f, "Sell Chance : 0.1%"},  {0.0004f, "Sell Chance : 0%"},
                                                   {0.1234f, "Sell Chance : 12.3%"}, {0.5f, "Sell Chance : 50%"},
                                                   {3, "Sell Chance : 100%"},        {0, "Not For Sale"}};
    for (const auto& [ratio, text] : cases)
        EXPECT_EQ(SellChanceText(ratio).Str(), text);
    // The two prices differ in notation and must be brought to one scale first: 500K of 2M is a
    // quarter.
    EXPECT_FLOAT_EQ(BargainRatio({K, 500}, {M, 2}), 0.25f);
    // A price of zero gives 0 instead of a division by zero.
    EXPECT_EQ(BargainRatio({K, 5}, {M, 0}), 0);
}

TEST(CardPriceRules, AWheelWrapsAndLeavesTheOthersAlone) {
    using enum EPriceWheel;
    // Writes a price as five digits, the last being the notation: 12.5K becomes "01251".
    const auto digits = [](BigNumberValue price) {
        std::string text;
        for (const EPriceWheel wheel : {Hundreds, Tens, Units, Tenths, Notation})
            text += std::to_string(WheelValue(price, wheel));
        return text;
    };
    struct Case {
        BigNumberValue from;
        EPriceWheel wheel;
        bool isUp;
        const char* digits;
    };
    // No wheel carries into its neighbour: one tenth more on 999.9K gives 999.0K.
    const Case cases[] = {
        {{K, 12.44f}, Tenths, true, "01251"},  {{K, 999.99f}, Tenths, true, "99901"},
        {{K, 999.99f}, Tens, true, "90991"},   {{None, 0}, Hundreds, false, "90000"},
        {{None, 7}, Notation, false, "00704"}, {{T, 7}, Notation, true, "00700"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(digits(TurnWheel(c.from, c.wheel, c.isUp, K)), c.digits);
    // The last argument sets where the notation wheel ends: with K it wraps between None and T,
    // with Qy between None and Qz.
    EXPECT_EQ(TurnWheel({None, 1}, Notation, false, Qy).notation, Qz);
}

} // namespace
} // namespace ff
