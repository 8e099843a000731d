// What tells one card from another, and what ghost cards do. The numbers are saved: never renumber.
#pragma once

namespace ff {

enum class ERarity {
    Common,
    Rare,
    Epic,
    Legendary,
    // One past the last rarity: a count, not a value for a card. A new rarity goes directly before
    // it.
    MAX,
};
inline constexpr int kRarityCount = static_cast<int>(ERarity::MAX);

enum class ECardBorderType {
    Base,
    FirstEdition,
    Silver,
    Gold,
    EX,
    FullArt,
    MAX,
};
inline constexpr int kCardBorderCount = static_cast<int>(ECardBorderType::MAX);

enum class EElementIndex {
    // At -1 it leaves the real elements at 0 to 3, so they can serve as indices. None itself must
    // not be used as one.
    None = -1,
    Fire,
    Earth,
    Water,
    Wind,
    MAX,
};

enum class EMonsterRole {
    AllRounder,
    PhysicalAttacker,
    MagicalAttacker,
    Defender,
    Support,
};

enum class ECollectionSortingType {
    Default,
    Amount,
    Fame,
    Type,
    Rarity,
    MAX,
};

// None takes 0 and is included in the count of 20. From 12 on, pack and box alternate in ERarity
// order: pack is 12 + 2 * rarity and box one more, so Epic (2) has 16 and 17.
enum class EGhostCardEffect {
    None,
    MoreMoney,
    MoreFame,
    MoreDP,
    ReducePlayTableTime,
    CustomerDoubleChance,
    FoilChance,
    CustomerSpendingPower,
    CollectorChance,
    SuperCollectorChance,
    UltimateCollectorChance,
    LegendaryCollectorChance,
    CommonPackOverCharge,
    CommonBoxOverCharge,
    RarePackOverCharge,
    RareBoxOverCharge,
    EpicPackOverCharge,
    EpicBoxOverCharge,
    LegendaryPackOverCharge,
    LegendaryBoxOverCharge,
    MAX,
};
inline constexpr int kGhostCardEffectCount = static_cast<int>(EGhostCardEffect::MAX);

} // namespace ff
