// The records that the player state keeps in its lists. The save file and the cloud save carry them.
#pragma once

#include "core/enums/ProgressEnums.h"
#include "core/enums/ShopEnums.h"
#include "core/numbers/BigNumberValue.h"
#include "platform/List.h"

#include <string>

namespace ff {

/// The length of a shelf's lists by EItemType; the last two slots are spare.
inline constexpr int kShelfItemSlots = 10;

/// What stands on one shelf.
struct ShelfInventoryData {
    List<int> itemCount = List<int>(kShelfItemSlots, 0);
    int level = 0;

    bool operator==(const ShelfInventoryData&) const = default;
};

/// How the store manager refills one shelf.
struct ShelfAutoBuyEditData {
    /// How many percent below full an item is filled to: 0 to 100, in steps of 10.
    List<int> stockReducePercent = List<int>(kShelfItemSlots, 0);
    List<bool> autoRestockEnabled = List<bool>(kShelfItemSlots, true);

    bool operator==(const ShelfAutoBuyEditData&) const = default;
};

/// One to-do target.
struct QuestToDoData {
    EToDoType todoType{};
    EItemType targetItemType{};
    EUpgradeType targetUpgradeType{};
    int targetCardPackIndex = 0;
    /// Always a whole number.
    float targetAmount = 0;
    int difficulty = 0;
    BigNumberValue rewardGold;
    int rewardFame = 0;
    int currentCount = 0;
    /// 0 or 1.
    int hasClaimedReward = 0;

    bool operator==(const QuestToDoData&) const = default;
};

/// One place on a display stand.
struct SaleCardData {
    /// The card's index (see CardVariant), or -1 while the place is empty.
    int cardIndex = -1;
    /// 1 for a card of the destiny album, else 0.
    int cardType = 0;
    ENumberNotation priceNotation = ENumberNotation::None;
    float priceAmount = 0;

    BigNumberValue Price() const { return {priceNotation, priceAmount}; }
    bool operator==(const SaleCardData&) const = default;
};

/// A call that charges gems or hands out goods, kept from before it is sent until the backend has heard that its goods
/// are saved. What it hands out follows from the function, its parameters and the answer.
struct SavedGrant {
    std::string key;
    std::string function;
    /// As the call sends them, in the ledger's text form.
    std::string parameters;
    /// The goods are in the save, and the backend is still to hear so.
    bool isApplied = false;

    bool operator==(const SavedGrant&) const = default;
};

} // namespace ff
