/*
 * Draws a visitor's deal at random from what the player owns. One card of the normal album becomes
 * the wanted one, then a number of copies, and an even roll settles whether a card or money is
 * offered for them. The card offer searches for a printing of similar fame, while the money offer
 * scales with the player's records. Progress is read from CPlayerData, and the result goes back to
 * the caller as a TradeDeal.
 */
#include "management/visitors/TradeRules.h"

#include "cards/stands/CardPriceRules.h"
#include "core/numbers/Chance.h"
#include "core/state/CPlayerData.h"
#include "core/tables/MonsterData_Datatome.h"
#include "core/tables/Tables.h"
#include "platform/Random.h"
#include "shopfloor/inventory/InventoryBase.h"

namespace ff {

namespace {

// One block of indices is skipped at the start, so draws begin with the second block.
constexpr int kFirstCardIndex = kVariantsPerMonster;

ERarity RarityOf(CardVariant card) {
    return InventoryBase::GetMonsterData(card.monster)->Rarity;
}

int FameOf(CardVariant card, bool isDimension) {
    return CPlayerData::GetCardFameAmount(card.monster, card.border, card.isFoil, isDimension);
}

/// Any card of the normal album whose index is below `endIndex`.
std::optional<CardVariant> DrawOwnedCard(int endIndex) {
    // Each owned index enters once, so a card held fifty times is as likely to be picked as a
    // single copy.
    List<int> owned;
    for (int index = kFirstCardIndex; index < endIndex; ++index)
        if (CPlayerData::GetCardAmountByIndex(index, false) > 0)
            owned.push_back(index);
    if (owned.empty())
        return std::nullopt;
    return CardVariant::FromIndex(Random::Pick(owned));
}

bool DrawOffersDimension(long long wantedFame) {
    constexpr int kLeastFame = 50;
    const int reborns = CPlayerData::m_RebornCount;
    // The halving is in whole numbers: 1 reborn gives 20 percent, 10 give 25, and 40 or more stay
    // at 40.
    const int percent = 20 + std::clamp(reborns / 2, 0, 20);
    return reborns >= 1 && RollPercent(percent) && wantedFame >= kLeastFame;
}

/// By how much a card's fame may differ from what it is traded for.
int DrawFameTolerance(CardVariant card, bool isDimension) {
    // The numeric value of the rarity widens the range. A value of 2 gives bounds of 1 and 210, or
    // of 50 and 2500 for a dimension card.
    const int rarity = static_cast<int>(RarityOf(card));
    return isDimension ? Random::Range(50, 1000 * rarity + 500) : Random::Range(1, 100 * rarity + 10);
}

/// The price of a plain card. `tipStep` is the notation of the tip, and `wealth` the notations above thousands.
BigNumberValue DrawBasePrice(ERarity rarity, int tipStep, int wealth) {
    const auto price = [wealth](auto mantissa, int step, int highestStep, int perWealth) {
        // The lower bound of 1 matters for a small tip: a common card with a tip step of 1 asks
        // for step 0 and gets 1. With a tip step of 5 it asks for 4 and gets 2.
        const auto notation = static_cast<ENumberNotation>(std::clamp(step, 1, highestStep));
        BigNumberValue base{notation, static_cast<float>(mantissa)};
        // At a wealth of 0 the factor is 1, which keeps the price from vanishing. A rare card at a
        // wealth of 3 is multiplied by 300.
        base.MultiplyValue(static_cast<float>(std::max(perWealth * wealth, 1)));
        return base;
    };
    switch (rarity) {
    case ERarity::Common: return price(Random::Range(0.1f, 2.0f), tipStep - 1, 2, 25);
    case ERarity::Rare: return price(Random::Range(2, 20), tipStep - 1, 3, 100);
    case ERarity::Epic: return price(Random::Range(20, 200), tipStep, 3, 250);
    case ERarity::Legendary: return price(Random::Range(0.2f, 100.0f), tipStep, 4, 500);
    default: return {};
    }
}

} // namespace

std::optional<TradeDeal> DrawTradeDeal() {
    constexpr int kMostCopies = 100;
    constexpr int kCardPercent = 50;
    const std::optional<CardVariant> wanted = DrawOwnedCard((kMonsterCount + 1) * kVariantsPerMonster);
    if (!wanted)
        return std::nullopt;
    // At least 1, since only owned cards are drawn, so the range for the amount is never empty.
    // The amount never asks for more copies than the player has.
    const int owned = CPlayerData::GetCardAmountByIndex(wanted->Index(), false);
    TradeDeal deal{*wanted, Random::Range(1, std::min(owned, kMostCopies) + 1)};

    if (RollPercent(kCardPercent))
        deal.card = DrawCardOffer(deal.wanted, deal.amount);
    else
        deal.money = DrawMoneyOffer(deal.wanted, deal.amount, CPlayerData::m_HighestValueReached,
                                    CPlayerData::m_HighestSpendingReached);
    // A failed card search does not fall back to money; it ends without a deal.
    if (!deal.card && deal.money.IsLessThanOrEqualZero())
        return std::nullopt;
    return deal;
}

std::optional<OfferedCard> DrawCardOffer(CardVariant wanted, int amount) {
    constexpr int kAttempts = 10'000;
    // Stops short of the last monster: he never offers the lone legend.
    const int endIndex = kVariantsPerMonster * Tables::Monsters().m_ShownMonsterList.Count();
    // Widened before the multiplication, so that many copies of a famous card do not overflow an
    // int.
    const long long wantedFame = static_cast<long long>(FameOf(wanted, false)) * amount;
    // Rolled once, so every attempt looks in the same album and compares the same kind of fame.
    const bool isDimension = DrawOffersDimension(wantedFame);

    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const CardVariant card = CardVariant::FromIndex(Random::Range(kFirstCardIndex, endIndex));
        // The tolerance is drawn anew at each attempt, so a card rejected once may pass when it
        // comes up again.
        if (CPlayerData::GetCardAmountByIndex(card.Index(), isDimension) == 0 &&
            std::abs(wantedFame - FameOf(card, isDimension)) < DrawFameTolerance(card, isDimension))
            return OfferedCard{card, isDimension, true};
    }
    const std::optional<CardVariant> owned = DrawOwnedCard(endIndex);
    if (!owned)
        return std::nullopt;
    // Only the monster comes from the owned card; border and foil are those of the wanted one.
    // Both flags keep their default of false.
    return OfferedCard{{owned->monster, wanted.border, wanted.isFoil}};
}

BigNumberValue DrawMoneyOffer(CardVariant wanted, int amount, BigNumberValue highestValue,
                              BigNumberValue highestSpending) {
    constexpr float kTipDivisor = 1'000'000;
    constexpr float kMostTimesWealth = 6;
    const ERarity rarity = RarityOf(wanted);
    const int wealth = std::max(static_cast<int>(highestValue.notation) - 1, 0);

    BigNumberValue offer = highestValue;
    offer.DivideValue(kTipDivisor);
    // The notation of the tip, a millionth of the highest value, sets the scale of the base price.
    const BigNumberValue base = DrawBasePrice(rarity, static_cast<int>(offer.notation), wealth);
    AddCardWorth(offer, {rarity, wanted.border, wanted.isFoil}, base, highestValue.notation);

    BigNumberValue cap = highestValue;
    cap.AddValue(highestSpending);
    cap.MultiplyValue(kMostTimesWealth);
    if (offer.IsMoreThan(cap))
        offer = cap;
    // The cap above holds for one copy, so ten copies can bring up to ten times the cap.
    offer.MultiplyValue(static_cast<float>(amount));
    return offer;
}

} // namespace ff
