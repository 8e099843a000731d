// What the shop sells, what it stands on and who comes to buy it. The numbers are saved: never renumber.
#pragma once

namespace ff {

enum class EItemType {
    None = -1,
    BasicCardPack,
    BasicCardBox,
    RareCardPack,
    RareCardBox,
    EpicCardPack,
    EpicCardBox,
    LegendaryCardPack,
    LegendaryCardBox,
    MAX,
};
inline constexpr int kItemTypeCount = static_cast<int>(EItemType::MAX);

/// The shop's rooms are 0 to this one, which holds the play tables and opens last.
inline constexpr int kLastRoom = 3;

/// Every piece of furniture. The names count rooms from 1; room indices count from 0.
enum class EShelfType {
    None = -1,
    // Room 0, where the shop starts.
    ShelfFrontA,
    ShelfFrontB,
    CounterFront,
    ShelfFrontC,
    ShelfFrontD,
    ShelfFrontE,
    ShelfFrontF,
    VendingMachineA,
    // Room 1.
    Room2ShelfA,
    Room2ShelfB,
    Room2ShelfC,
    Room2ShelfD,
    Room2ShelfE,
    Room2ShelfF,
    Room2ShelfG,
    Room2Counter,
    VendingMachineB,
    VendingMachineC,
    // Room 2.
    Room3ShelfA,
    Room3ShelfB,
    Room3ShelfC,
    Room3ShelfD,
    Room3ShelfE,
    Room3ShelfF,
    Room3ShelfG,
    Room3Counter,
    VendingMachineD,
    VendingMachineE,
    // Room 3, the play room.
    Room4TableA,
    Room4TableB,
    Room4TableC,
    Room4TableD,
    Room4TableE,
    Room4TableF,
    Room4TableG,
    Room4TableH,
    MAX,
};
inline constexpr int kShelfTypeCount = static_cast<int>(EShelfType::MAX);
inline constexpr int kPlayTableCount = kShelfTypeCount - static_cast<int>(EShelfType::Room4TableA);

enum class ECustomerType {
    None = -1,
    Peasant,
    AverageJoe,
    Shark,
    Whale,
    Collector,
    SuperCollector,
    UltimateCollector,
    LegendCollector,
    MAX,
};
inline constexpr int kCustomerTypeCount = static_cast<int>(ECustomerType::MAX);

enum class ESpecialNPCType {
    None = -1,
    LoanItem,
    CustomerTradeCard,
};

enum class EEmoteType {
    Angry,
    BigSmile,
    ClenchTeeth,
    ClenchTeeth2,
    Cool,
    Cry,
    Cute,
    Derp,
    Disappoint,
    Disappoint2,
    Drool,
    Happy,
    Heart,
    Kiss,
    Laugh,
    LaughCry,
    LaughSweat,
    Poop,
    Sad,
    Shocked,
    Sick1,
    Sick2,
    Sick3,
    Silly,
    TearyEye,
    Silence,
    Exclaimation,
    MAX,
};
inline constexpr int kEmoteTypeCount = static_cast<int>(EEmoteType::MAX);

} // namespace ff
