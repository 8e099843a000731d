/*
 * Holds the odds as constant tables and turns plain numbers into odds, artifact limits, points and
 * grid cells. Nothing here draws a random number or keeps state: the functions look up a row,
 * adjust a copy and return it, so the same input gives the same answer.
 */
#include "cards/packs/PackRules.h"

#include <algorithm>
#include <optional>

#include "platform/Numeric.h"

namespace ff {

namespace {

constexpr std::array kCollectionBorders{kChanceScale, 2000, 1000, 600, 300, 100};
// The second entry is the full scale as well, so a foil pack's card does not fall through to the
// plainest border.
constexpr std::array kFoilBorders{kChanceScale, kChanceScale, 7000, 4000, 1500, 500};
constexpr std::array kBasicRarities{kChanceScale, 1000, 200, 10};
constexpr float kAlwaysFoil = 10'000;

// The row number is the pack type, so the order must not change. In the epic row, one draw against
// 310, 4700 and 7500 gives about 3.1% legendary, 43.9% epic, 28% rare and 25% common.
constexpr std::array<PackOdds, 2 * kPackTierCount> kPackOdds{{
    {{1, 0, 0, 0}, kBasicRarities, kCollectionBorders, 5, 1},
    {{0, 2, 0, 0}, {kChanceScale, 5500, 400, 110}, kCollectionBorders, 5, 2},
    {{0, 1, 2, 0}, {kChanceScale, 7500, 4700, 310}, kCollectionBorders, 5, 4},
    {{0, 0, 1, 2}, {kChanceScale, 7500, 5700, 3510}, kCollectionBorders, 5, 8},
    {{3, 0, 0, 0}, kBasicRarities, kFoilBorders, kAlwaysFoil, 1},
    {{1, 4, 0, 0}, kBasicRarities, kFoilBorders, kAlwaysFoil, 2},
    {{1, 0, 4, 0}, kBasicRarities, kFoilBorders, kAlwaysFoil, 4},
    {{1, 0, 0, 4}, kBasicRarities, kFoilBorders, kAlwaysFoil, 8},
}};

// The count excludes the pack being opened, so case 2 is the third pack.
std::optional<ERarity> BonusCard(int openedBefore) {
    switch (openedBefore) {
    case 2:
    case 4:
    case 6: return ERarity::Rare;
    case 5:
    case 7: return ERarity::Epic;
    case 8:
    case 20:
    case 100: return ERarity::Legendary;
    default: return std::nullopt;
    }
}

} // namespace

PackOdds GetPackOdds(int packType, int openedBefore) {
    const bool isKnown = packType >= 0 && packType < std::ssize(kPackOdds);
    PackOdds odds = kPackOdds.at(static_cast<std::size_t>(isKnown ? packType : 0));
    // The bonus goes into the copy, not the table. Type 2 with five packs opened before goes from
    // {0, 1, 2, 0} to {0, 1, 3, 0}.
    if (const auto bonus = BonusCard(openedBefore))
        ++odds.guaranteed.at(static_cast<std::size_t>(*bonus));
    return odds;
}

ArtifactOdds GetArtifactOdds(int owned, int packTier, bool hasReborn) {
    constexpr std::array<ArtifactOdds, 4> kByOwned{
        {{9500, 10, 20}, {9900, 20, 100}, {9950, 100, 400}, {9999, 400, 1500}}};
    constexpr int kFirstRunBonus = 50;
    constexpr int kTierBonus = 10;
    ArtifactOdds odds = kByOwned.at(static_cast<std::size_t>(owned));
    // A lower threshold is easier to beat. With none owned, tier 3 and no rebirth it is 9500 - 50
    // - 90 = 9360. `owned` outside 0 to 3 throws in the lookup above.
    odds.threshold -= (hasReborn ? 0 : kFirstRunBonus) + kTierBonus * packTier * packTier;
    return odds;
}

int AllowedArtifactCount(int supplyMilestones, int packsOpened, int unlockedRoom) {
    // Each comparison adds 0 or 1, so 1500 packs count for two.
    return supplyMilestones + (packsOpened >= 500) + (packsOpened >= 1500) + unlockedRoom;
}

int NewCardGlobalPoints(CardVariant card) {
    return (static_cast<int>(card.border) + 1) * (card.isFoil ? 2 : 1);
}

// The left four columns are moved over by the gap between the two packs of a row.
int GridColumnAt(float u) {
    constexpr float kGap = 0.11f;
    if (u <= -0.25f || u >= 1.15f)
        return -1;
    // At u = 0.3 the shifted value 3.28 gives column 3. At 0.45 it reaches 4.48, past the left
    // pack, so the unshifted 3.6 decides and the gap also counts as column 3. The min keeps u = 1
    // from giving column 8.
    const int inLeftPack = FloorToInt(kGridColumns * Clamp01(u + kGap));
    return inLeftPack < kCardsPerPack ? inLeftPack : std::min(FloorToInt(kGridColumns * Clamp01(u)), kGridColumns - 1);
}

int GridRowAt(float v) {
    constexpr float kBandHeight = 0.11f;
    constexpr std::array kRowOfBand{0, 1, 1, 2, 2, 2, 3, 3, 4, 4};
    if (v <= -0.15f || v >= 1.1f)
        return -1;
    // Rows take one or more bands: v = 0.5 falls in band 4, which is row 2. The clamped maximum, 1
    // / 0.11, lands in band 9, the last entry.
    return kRowOfBand.at(static_cast<std::size_t>(FloorToInt(Clamp01(v) / kBandHeight)));
}

} // namespace ff
