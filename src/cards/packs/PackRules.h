// The odds of the eight kinds of pack, and the other rules of an opening that follow from numbers alone.
#pragma once

#include <array>

#include "core/enums/CardEnums.h"
#include "core/state/CardVariant.h"
#include "platform/Math.h"

namespace ff {

inline constexpr int kCardsPerPack = 4;
/// Basic, rare, epic and legendary. Pack types 0 to 3 are the collection packs, and 4 to 7 their foil editions.
inline constexpr int kPackTierCount = 4;
/// Every chance is out of this many.
inline constexpr int kChanceScale = 10'000;

constexpr bool IsFoilPackType(int packType) {
    return packType >= kPackTierCount && packType < 2 * kPackTierCount;
}
constexpr int PackTier(int packType) {
    return (packType % kPackTierCount + kPackTierCount) % kPackTierCount;
}

struct PackOdds {
    /// By ERarity: the cards that come out before any free draw.
    std::array<int, kRarityCount> guaranteed;
    /// By ERarity: one draw is held against these, from legendary down.
    std::array<int, kRarityCount> rarityThreshold;
    /// By ECardBorderType: each has a draw of its own, from full art down.
    std::array<int, kCardBorderCount> borderThreshold;
    float foilPercent;
    int globalPoints;
};

/// Some early packs, counted by `openedBefore`, are sure to hold one better card more. An unknown type is basic.
PackOdds GetPackOdds(int packType, int openedBefore);

/// What an artifact takes when the player owns `owned` of them, 0 to 3.
struct ArtifactOdds {
    /// A draw above this finds it.
    int threshold;
    /// So does having opened at least a number of packs that is drawn between these.
    int pityFrom, pityBelow;
};
ArtifactOdds GetArtifactOdds(int owned, int packTier, bool hasReborn);
/// How many artifacts the shop has come far enough to own.
int AllowedArtifactCount(int supplyMilestones, int packsOpened, int unlockedRoom);

/// The leaderboard points for a card that is new to its album.
int NewCardGlobalPoints(CardVariant card);

inline constexpr int kGridColumns = 8;
inline constexpr int kGridRows = 5;
/// The column or row of the multi-pack grid at a share of the way between its reference points; -1 outside it.
int GridColumnAt(float u);
int GridRowAt(float v);

} // namespace ff
