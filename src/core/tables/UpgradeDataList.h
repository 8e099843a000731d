// One line of an upgrade screen: what it raises, what its levels cost, and the stat it shows.
#pragma once

#include <string>

#include "core/enums/ProgressEnums.h"
#include "core/enums/ShopEnums.h"
#include "core/numbers/BigNumberValue.h"
#include "platform/List.h"
#include "platform/render/Sprite.h"
#include "platform/text/Text.h"

namespace ff {

/// The price of one level. For a destiny power `fameCost` is in destiny points.
struct UpgradeData {
    BigNumberValue goldCost;
    int gemCost = 0;
    int fameCost = 0;
};

struct UpgradeDataList {
    /// The `upgradeIndex` of the lines whose levels unlock restock orders.
    static constexpr int kSupplyGroup = 1;

    Text GetName() const { return Tr(name); }
    Text GetDescription() const { return Tr(description); }

    std::string name;
    std::string description;
    EUpgradeType upgradeType{};
    Sprite icon;
    Sprite iconMini;
    float iconScale = 1;
    /// A row for each level; with `useIncrementalMath`, the first level's row alone. Never empty.
    List<UpgradeData> upgradeDataList;
    bool isDisabled = false;
    int upgradeIndex = 0;
    /// The line shows once that upgrade has that level.
    EUpgradeType unlockConditionType = EUpgradeType::None;
    int unlockConditionLevel = 0;

    /// Prices grow from the first row by the multipliers, up to `maxLevel`.
    bool useIncrementalMath = false;
    float goldMultiplier = 1;
    float fameMultiplier = 1;
    float gemMultiplier = 1;
    int maxLevel = 0;

    /// The stat is `statBase` + `statIncrementEachLevel` x level...
    std::string prefixStat;
    std::string postfixStat;
    float statBase = 0;
    float statIncrementEachLevel = 0;
    int decimalCount = 0;
    /// ...or an item's sell price...
    bool useItemTypeGetSellPrice = false;
    EItemType itemTypeGetSellPrice = EItemType::None;
    /// ...or a collection pack's storage cap.
    bool useCardPackIndex = false;
    int cardPackIndex = 0;
};

} // namespace ff
