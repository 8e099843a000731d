/*
 * Works out what a card is worth, rates an asking price against that, and changes a price one
 * digit at a time. GetCardPriceBase looks up the card and the player's records for CardBasePrice,
 * which takes a unit from PriceUnit, lets AddCardWorth sum multiples of it, and caps the result.
 * BargainRatio sets that base against the asking price, and SellChanceText words the ratio.
 * WheelValue and TurnWheel take a price apart and rebuild it. No state is kept here, so results
 * follow from the arguments and, in GetCardPriceBase, the player's records.
 */
#include "cards/stands/CardPriceRules.h"

#include <algorithm>
#include <fmt/format.h>

#include "core/state/CPlayerData.h"
#include "core/state/GameInstance.h"
#include "core/tables/MonsterData_Datatome.h"
#include "platform/Numeric.h"
#include "shopfloor/inventory/InventoryBase.h"

namespace ff {

namespace {

/// The share of the highest balance that every card is worth.
constexpr float kWealthDivisor = 1'000'000;
/// No normal card is worth more than so many times the highest spending.
constexpr float kSpendingCapFactor = 6;
constexpr float kDestinyFactor = 25;
/// From this step of wealth on, prices grow with it.
constexpr int kRichStep = static_cast<int>(ENumberNotation::M);

/// A price is made of multiples of its rarity's unit.
struct RarityUnit {
    // Taken off the wealth step; the result is then held between 1 and highestStep.
    int stepsBelowWealth;
    int highestStep;
    int mantissa;
    // Multiplies the mantissa, together with the spending step less one, once spending has reached
    // millions.
    int richFactor;
};

// The rarity indexes the table, so the rows must follow the order of ERarity, and a further rarity
// needs a row of its own. For the second row at wealth step 5, the unit sits at step 3, because 5
// - 1 = 4 is clamped, with a mantissa of 20 while spending is below millions.
BigNumberValue PriceUnit(ERarity rarity, int wealthStep, int spendingStep) {
    static const List<RarityUnit> kUnits{{1, 2, 5, 25}, {1, 3, 20, 100}, {0, 3, 45, 250}, {0, 4, 80, 500}};
    const RarityUnit& unit = kUnits[rarity];
    const int factor = spendingStep >= kRichStep ? unit.richFactor * (spendingStep - 1) : 1;
    return {static_cast<ENumberNotation>(Clamp(wealthStep - unit.stepsBelowWealth, 1, unit.highestStep)),
            static_cast<float>(unit.mantissa * factor)};
}

BigNumberValue Times(BigNumberValue amount, int factor) {
    amount.MultiplyValue(static_cast<float>(factor));
    return amount;
}

// Turning down is handled apart, since the remainder of a negative number is negative in C++. With
// ten digits, 9 goes up to 0 and 0 goes down to 9.
int Wrapped(int value, bool isUp, int count) {
    if (isUp)
        return (value + 1) % count;
    return value > 0 ? value - 1 : count - 1;
}

} // namespace

// A foil card with border 2 and rarity 1 adds 8 + 2 + 20 + 1 = 31 units while wealth is below
// millions. From there on, the border part is multiplied by 10 and the foil part by 100, each
// times the step less one. The rarity part and the single unit do not grow this way.
void AddCardWorth(BigNumberValue& price, PricedCard card, BigNumberValue unit, ENumberNotation wealth) {
    const auto growing = [step = static_cast<int>(wealth)](BigNumberValue amount, int factorPerStep) {
        return step >= kRichStep ? Times(amount, factorPerStep * (step - 1)) : amount;
    };
    const int rarity = static_cast<int>(card.rarity);
    const int border = static_cast<int>(card.border);

    price.AddValue(growing(Times(unit, 2 * border * border), 10));
    price.AddValue(Times(unit, 2 * rarity));
    if (card.isFoil)
        price.AddValue(growing(Times(unit, 10 * rarity + 10), 100));
    price.AddValue(unit);
}

BigNumberValue CardBasePrice(PricedCard card, BigNumberValue highestValue, BigNumberValue highestSpending) {
    BigNumberValue price = highestValue;
    // The unit is chosen from the notation left after this division, not from that of the balance
    // itself.
    price.DivideValue(kWealthDivisor);
    const int spendingStep = static_cast<int>(highestSpending.notation);
    const BigNumberValue unit = PriceUnit(card.rarity, static_cast<int>(price.notation), spendingStep);
    // The spending's notation is passed as the wealth, so border and foil start to grow with
    // spending rather than with the balance.
    AddCardWorth(price, card, unit, highestSpending.notation);

    BigNumberValue cap = highestSpending;
    cap.MultiplyValue(kSpendingCapFactor);
    // The cap comes before the destiny factor, so a destiny card can reach 6 * 25 = 150 times the
    // highest spending.
    if (price.IsMoreThan(cap))
        price = cap;
    if (card.isDestiny)
        price.MultiplyValue(kDestinyFactor);
    return price;
}

BigNumberValue GetCardPriceBase(int cardIndex, int cardType) {
    const CardVariant card = CardVariant::FromIndex(cardIndex);
    const MonsterData* monster = InventoryBase::GetMonsterData(card.monster);
    if (!monster)
        return {};
    return CardBasePrice({monster->Rarity, card.border, card.isFoil, cardType == 1}, CPlayerData::m_HighestValueReached,
                         CPlayerData::m_HighestSpendingReached);
}

bool HoldsCard(const SaleCardData& stand) {
    // Indexes below one full set of variants count as no card. Stands are emptied by assigning a
    // default SaleCardData, which relies on its index lying below this bound.
    return stand.cardIndex >= kVariantsPerMonster;
}

bool IsZeroPrice(BigNumberValue price) {
    return price.value <= 0;
}

float BargainRatio(BigNumberValue basePrice, BigNumberValue askingPrice) {
    return IsZeroPrice(askingPrice) ? 0 : basePrice.DivideValuePercentage(askingPrice);
}

Text SellChanceText(float bargainRatio) {
    constexpr float kSmallestShown = 0.001f;
    if (bargainRatio <= 0)
        return Tr("Not For Sale");
    float chance = std::min(bargainRatio, 1.0f);
    // Lifts a small chance to 0.1% or drops it to nothing: 0.0007 is shown as 0.1%, 0.0003 as 0%.
    if (chance < kSmallestShown)
        chance = chance >= kSmallestShown / 2 ? kSmallestShown : 0;
    // Counts in hundredths of a percent to find the tenths digit, which is left out when it is 0.
    // A chance of 0.1234 gives 1234, digit 3 and "12.3%"; 0.1204 gives 1204, digit 0 and "12%".
    const int hundredths = RoundToInt(chance * 10'000);
    const int decimals = hundredths / 10 % 10 == 0 ? 0 : 1;
    return Tr("Sell Chance") + fmt::format(" : {:.{}f}%", hundredths / 100.0, decimals);
}

int WheelValue(BigNumberValue price, EPriceWheel wheel) {
    switch (wheel) {
    case EPriceWheel::Hundreds: return GameInstance::GetDigit(price.value, 3);
    case EPriceWheel::Tens: return GameInstance::GetDigit(price.value, 2);
    case EPriceWheel::Units: return GameInstance::GetDigit(price.value, 1);
    case EPriceWheel::Tenths: return GameInstance::GetDecimal(price.value, 1);
    default: return static_cast<int>(price.notation);
    }
}

BigNumberValue TurnWheel(BigNumberValue price, EPriceWheel wheel, bool isUp, ENumberNotation highestNotation) {
    // A little over a tenth, so that the digit reads back the same from the float.
    constexpr float kTenth = 0.11f;
    constexpr int kStepsAboveHighest = 3;
    // The wheel runs from step 0 to this one, hence the count of lastStep + 1 below. With a
    // highest step of 2 it ends at 5, unless Qz comes first, and turning up from there wraps to 0.
    const int lastStep =
        std::min(static_cast<int>(highestNotation) + kStepsAboveHighest, static_cast<int>(ENumberNotation::Qz));
    // Reads each wheel as it stands, except the turned one, which moves by one place. Nothing
    // carries over: turning the units of 129 up gives 120, not 130.
    const auto read = [&](EPriceWheel which, int count = 10) {
        const int value = WheelValue(price, which);
        return which == wheel ? Wrapped(value, isUp, count) : value;
    };

    using enum EPriceWheel;
    const int whole = 100 * read(Hundreds) + 10 * read(Tens) + read(Units);
    return {static_cast<ENumberNotation>(read(Notation, lastStep + 1)),
            static_cast<float>(whole) + kTenth * static_cast<float>(read(Tenths))};
}

} // namespace ff
