// What a single card is worth, how likely an asking price is to be met, and the wheels that set it.
#pragma once

#include "core/enums/CardEnums.h"
#include "core/numbers/BigNumberValue.h"
#include "core/state/SavedRecords.h"
#include "platform/text/Text.h"

namespace ff {

/// The five wheels of a price, from left to right.
enum class EPriceWheel { Hundreds, Tens, Units, Tenths, Notation };

struct PricedCard {
    ERarity rarity{};
    ECardBorderType border{};
    bool isFoil = false;
    bool isDestiny = false;
};

/// Adds the card to `price` as multiples of `unit`: one, and more for its border, rarity and foil. From millions of
/// `wealth` on, border and foil count for ever more.
void AddCardWorth(BigNumberValue& price, PricedCard card, BigNumberValue unit, ENumberNotation wealth);
/// Cards grow dearer with the highest balance and the highest spending that the player has reached.
BigNumberValue CardBasePrice(PricedCard card, BigNumberValue highestValue, BigNumberValue highestSpending);
/// The same for a stand's card and this player. `cardType` is 1 for a destiny card.
BigNumberValue GetCardPriceBase(int cardIndex, int cardType);

bool HoldsCard(const SaleCardData& stand);
/// The wheels can make a zero at any notation. A card at that price is not for sale.
bool IsZeroPrice(BigNumberValue price);
/// Base price over asking price, not capped. 0 for a card that is not for sale.
float BargainRatio(BigNumberValue basePrice, BigNumberValue askingPrice);
/// Such as "Sell Chance : 12.3%".
Text SellChanceText(float bargainRatio);

/// The digit on a wheel; for the last wheel, the notation's step.
int WheelValue(BigNumberValue price, EPriceWheel wheel);
/// The notation's wheel reaches three steps above `highestNotation`.
BigNumberValue TurnWheel(BigNumberValue price, EPriceWheel wheel, bool isUp, ENumberNotation highestNotation);

} // namespace ff
