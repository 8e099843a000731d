// What a save holds: the one list of its members, each tied to the field of the player state that it
// mirrors. Saving, loading, the file format and the development tools all walk this list.
#pragma once

#include "core/numbers/BigNumberValue.h"
#include "core/state/SavedRecords.h"
#include "platform/List.h"
#include "platform/Time.h"

#include <concepts>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace ff {

template <class... T>
struct SavedTypeList {
    using Value = std::variant<T...>;
    using Field = std::variant<T*...>;
};
using SavedTypes = SavedTypeList<int, bool, float, double, UtcTime, std::string, EItemType, BigNumberValue, List<bool>,
                                 List<int>, List<float>, List<ShelfInventoryData>, List<ShelfAutoBuyEditData>,
                                 List<QuestToDoData>, List<SaleCardData>, List<SavedGrant>>;
using SavedValue = SavedTypes::Value;

struct SavedMember {
    std::string_view name;
    SavedTypes::Field field;
    /// A loaded list with fewer entries than this leaves the default list in place.
    int fewestEntries = 1;
    /// A list that belongs with another one is loaded exactly when that one is.
    std::string_view loadedWith = {};
    /// Some members are only written.
    bool isLoaded = true;
    /// Files written before the member was added lack it, and leave its default in place.
    bool isNewer = false;
};

/// In the order of the file. Changing a name or a type makes older saves unreadable.
std::span<const SavedMember> SavedMembers();
/// The member's position in that list, or -1.
int FindSavedMember(std::string_view name);

/// A value for each of `SavedMembers()`.
using SaveRecord = List<SavedValue>;
/// Every value zero, false or empty.
SaveRecord MakeEmptySaveRecord();

/// The types inside a save that have members of their own: `Visit` calls `visit(name, member)` for each.
template <class T>
struct SavedType;

template <class T>
concept SavedCompound = requires {
    SavedType<T>::kName;
};

template <>
struct SavedType<BigNumberValue> {
    static constexpr std::string_view kName = "BigNumberValue";
    static void Visit(auto& self, auto&& visit) {
        visit("notation", self.notation);
        visit("value", self.value);
    }
};

template <>
struct SavedType<ShelfInventoryData> {
    static constexpr std::string_view kName = "ShelfInventoryData";
    static void Visit(auto& self, auto&& visit) {
        visit("itemCount", self.itemCount);
        visit("level", self.level);
    }
};

template <>
struct SavedType<ShelfAutoBuyEditData> {
    static constexpr std::string_view kName = "ShelfAutoBuyEditData";
    static void Visit(auto& self, auto&& visit) {
        visit("stockReducePercent", self.stockReducePercent);
        visit("autoRestockEnabled", self.autoRestockEnabled);
    }
};

template <>
struct SavedType<QuestToDoData> {
    static constexpr std::string_view kName = "QuestToDoData";
    static void Visit(auto& self, auto&& visit) {
        visit("todoType", self.todoType);
        visit("targetItemType", self.targetItemType);
        visit("targetUpgradeType", self.targetUpgradeType);
        visit("targetCardPackIndex", self.targetCardPackIndex);
        visit("targetAmount", self.targetAmount);
        visit("difficulty", self.difficulty);
        visit("rewardGold", self.rewardGold);
        visit("rewardFame", self.rewardFame);
        visit("currentCount", self.currentCount);
        visit("hasClaimedReward", self.hasClaimedReward);
    }
};

template <>
struct SavedType<SavedGrant> {
    static constexpr std::string_view kName = "SavedGrant";
    static void Visit(auto& self, auto&& visit) {
        visit("key", self.key);
        visit("function", self.function);
        visit("parameters", self.parameters);
        visit("isApplied", self.isApplied);
    }
};

template <>
struct SavedType<SaleCardData> {
    static constexpr std::string_view kName = "SaleCardData";
    static void Visit(auto& self, auto&& visit) {
        visit("cardIndex", self.cardIndex);
        visit("cardType", self.cardType);
        visit("priceNotation", self.priceNotation);
        visit("priceAmount", self.priceAmount);
    }
};

} // namespace ff
