// What the card trader asks for, and what he offers in return.
#pragma once

#include <optional>

#include "core/numbers/BigNumberValue.h"
#include "core/state/CardVariant.h"

namespace ff {

struct OfferedCard {
    CardVariant card;
    bool isDimension = false;
    /// Missing from its album.
    bool isNew = false;
};

struct TradeDeal {
    /// Copies from the normal album.
    CardVariant wanted;
    int amount = 1;
    /// Without a card the prize is `money`.
    std::optional<OfferedCard> card{};
    BigNumberValue money{};
};

/// Half of the deals offer a card, and half money. None if the album is empty or he has nothing to offer.
std::optional<TradeDeal> DrawTradeDeal();

/// A missing card of about the same fame, or failing that another printing of a monster that the player has.
std::optional<OfferedCard> DrawCardOffer(CardVariant wanted, int amount);
/// It grows with the card's rarity, border and foil, and with the most that the player has ever had.
BigNumberValue DrawMoneyOffer(CardVariant wanted, int amount, BigNumberValue highestValue,
                              BigNumberValue highestSpending);

} // namespace ff
