/*
 * Loads prices.json into one shared Prices object and works out offers and rewards from it. Get
 * parses the file on its first call; the local readers check values as they go, so a bad entry
 * throws a DataError that names its place before any price is handed out. The lookups and sums
 * below rely on those checks instead of repeating them, above all for divisors and for the number
 * of special events.
 */
#include "platform/backend/Prices.h"

#include "platform/Numeric.h"
#include "platform/data/JsonReader.h"

#include <algorithm>

namespace ff {
namespace {

// AsInt has already thrown for a fraction, a text or a number beyond int, so only the sign is left
// to check.
int Positive(const JsonReader& value) {
    if (value.AsInt() <= 0)
        value.Fail("must be above 0");
    return value.AsInt();
}

SpecialEventPrices ReadSpecialEvent(const JsonReader& json) {
    SpecialEventPrices event{Positive(json["pointsPerCard"]), json["gemsPerCard"].AsInt()};
    // Zero is a legal entry here, so these don't go through Positive.
    for (const JsonReader& gems : json["milestoneGems"].Items())
        event.milestoneGems.push_back(gems.AsInt());
    event.countsGemsSpent = json["points"].AsString() == "gemsSpent";
    if (!event.countsGemsSpent) {
        if (json["points"].AsString() != "taps")
            json["points"].Fail("must be gemsSpent or taps");
        // Read only for an event of taps, so an event that counts spent gems may leave the key out
        // and keeps 0.
        event.mostPointsPerSecond = Positive(json["mostTapsPerSecond"]);
    }
    return event;
}

float NotBelowZero(const JsonReader& value) {
    if (value.AsFloat() < 0)
        value.Fail("must not be below 0");
    return value.AsFloat();
}

BoostTimes ReadBoostTimes(const JsonReader& json) {
    BoostTimes times{NotBelowZero(json["customerSeconds"]), NotBelowZero(json["restockSeconds"]),
                     NotBelowZero(json["currencySeconds"]), NotBelowZero(json["secondsPerBoostToday"])};
    for (const JsonReader& fade : json["fadePerMinute"].Items())
        times.fadePerMinute.push_back(NotBelowZero(fade));
    return times;
}

Prices Read(const JsonReader& json) {
    // SpecialEvent turns an event's number into an index, so the list must have exactly one entry
    // for each kind, in the order of the numbers.
    constexpr std::size_t kSpecialEventKinds = 3;
    Prices prices;
    prices.destinyBonusPerLevel = json["destinyBonusPerLevel"].AsFloat();
    for (const JsonReader& offer : json["goldOffers"].Items())
        prices.goldOffers.push_back({offer["item"].AsInt(), Positive(offer["gemCost"]), Positive(offer["multiplier"]),
                                     Positive(offer["minimumCoins"])});
    for (const JsonReader& offer : json["packOffers"].Items())
        prices.packOffers.push_back({offer["item"].AsInt(), Positive(offer["gemCost"]), offer["packKind"].AsInt()});
    prices.dailyGems = Positive(json["dailyGems"]);
    prices.boostGems = Positive(json["boostGems"]);
    prices.boosts = ReadBoostTimes(json["boosts"]);
    prices.ratingGems = Positive(json["ratingGems"]);
    prices.newsletterGems = Positive(json["newsletterGems"]);
    prices.questLevelsPerGem = Positive(json["quest"]["levelsPerGem"]);
    prices.questMaxGems = Positive(json["quest"]["maxGems"]);
    for (const JsonReader& tier : json["monthly"].Items())
        prices.monthly.push_back({Positive(tier["upToPlace"]), Positive(tier["gems"])});
    for (const JsonReader& event : json["specialEvents"].Items(kSpecialEventKinds))
        prices.specialEvents.push_back(ReadSpecialEvent(event));
    return prices;
}

// The first match wins if two offers share an item number. The pointer leads into the vector and
// holds only while that stays unchanged.
template <class Offer>
const Offer* FindOffer(const std::vector<Offer>& offers, int item) {
    const auto found = std::ranges::find(offers, item, &Offer::item);
    return found == offers.end() ? nullptr : &*found;
}

} // namespace

// If reading throws, the static stays uninitialised and the next call reads the file again.
const Prices& Prices::Get() {
    static const Prices prices = Read(JsonReader::FromDataFile("prices.json"));
    return prices;
}

const GoldOffer* Prices::FindGoldOffer(int item) const {
    return FindOffer(goldOffers, item);
}

const PackOffer* Prices::FindPackOffer(int item) const {
    return FindOffer(packOffers, item);
}

const SpecialEventPrices& Prices::SpecialEvent(int eventId) const {
    // Number 1 is entry 0. For 0 the subtraction wraps round to the largest size_t, so at() throws
    // std::out_of_range.
    return specialEvents.at(static_cast<std::size_t>(eventId) - 1);
}

int Prices::WithDestinyBonus(int gems, int destinyLevel) const {
    // Multiplied in 64 bits, because the product of two ints can overflow an int. With 50 gems,
    // level 3 and a bonus of 0.5 a level, 150 * 0.5 adds 75 and gives 125.
    const auto scaled = static_cast<float>(static_cast<long long>(gems) * destinyLevel);
    return SaturatingAdd(gems, FloorToInt(scaled * destinyBonusPerLevel));
}

int Prices::QuestGems(int questLevel) const {
    // Positive keeps the divisor above 0 and the upper bound at 0 or more, as clamp needs. With 10
    // levels a gem and at most 5 gems, level 9 pays 1, level 25 pays 3 and level 100 pays 5.
    return std::clamp(questLevel / questLevelsPerGem, 0, questMaxGems - 1) + 1;
}

int Prices::MonthlyGems(int rank) const {
    // Takes the first tier that reaches past the rank, so the file must list tiers by rising
    // place. With tiers up to 1 and up to 10, rank 0 gets the first, ranks 1 to 9 the second and
    // rank 10 nothing.
    const auto tier = std::ranges::find_if(monthly, [rank](const MonthlyTier& t) { return rank < t.upToPlace; });
    return rank < 0 || tier == monthly.end() ? 0 : tier->gems;
}

} // namespace ff
