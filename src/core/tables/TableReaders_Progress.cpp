// Upgrades and quests.
#include "core/tables/TableReaders.h"

#include "core/enums/CardEnums.h"
#include "core/tables/StockItemData_Datatome.h"
#include "core/tables/TableFields.h"

namespace ff {
namespace {

using namespace fields;

/// Upgrades and quests are both listed with texts and icons, and may both wait for an upgrade's level.
template <class Line>
Line ReadListing(const JsonReader& row) {
    Line line;
    line.name = Word(row["name"]);
    line.description = Word(row["description"]);
    line.icon = Picture(row["icon"]);
    // Without the field, iconMini stays a default Sprite.
    if (row.Has("iconMini"))
        line.iconMini = Picture(row["iconMini"]);
    line.iconScale = row.FloatOr("iconScale", 1);
    line.isDisabled = row.BoolOr("disabled", false);
    // A line that waits for nothing leaves "unlock" out, since Named refuses "None"; the condition
    // then keeps the defaults of Line. "unlockLevel" is read only beside "unlock".
    if (row.Has("unlock")) {
        line.unlockConditionType = Named<EUpgradeType>(row["unlock"]);
        line.unlockConditionLevel = IntAtLeast(row["unlockLevel"], 0);
    }
    return line;
}

UpgradeData ReadCost(const JsonReader& row) {
    AllowOnly(row, {"gold", "gems", "fame"});
    // A currency left out costs nothing: {"gold": "1.5K", "gems": 2} gives 1.5K gold, 2 gems and 0
    // fame. AllowOnly has to run first, or a misspelt currency would quietly become a zero price.
    const auto optionalCount = [&row](std::string_view key) { return row.Has(key) ? IntAtLeast(row[key], 0) : 0; };
    return {OptionalAmount(row, "gold"), optionalCount("gems"), optionalCount("fame")};
}

/// Either a row of "costs" for each level, or one row with its "growth" and a "maxLevel".
void ReadCosts(const JsonReader& row, UpgradeDataList& line) {
    // The presence of "growth" alone decides which of the two forms the row takes.
    const auto growth = row.Find("growth");
    if (!growth) {
        line.upgradeDataList = NonEmptyListOf(row["costs"], ReadCost);
        // The rows themselves set the limit here: five rows of costs make five levels.
        line.maxLevel = line.upgradeDataList.Count();
        return;
    }
    AllowOnly(*growth, {"gold", "gems", "fame"});
    // With growth the list holds the first level's price alone, so its length says nothing about
    // the number of levels and "maxLevel" has to be given.
    line.upgradeDataList = ListOf(row["costs"].Items(1), ReadCost);
    line.useIncrementalMath = true;
    // A currency that "growth" leaves out gets the factor 1, so its price stays that of the first
    // row.
    line.goldMultiplier = growth->FloatOr("gold", 1);
    line.gemMultiplier = growth->FloatOr("gems", 1);
    line.fameMultiplier = growth->FloatOr("fame", 1);
    line.maxLevel = IntAtLeast(row["maxLevel"], 1);
}

// A plain stat comes from "base" and "step": base 5 and step 2 give 5 + 2 x 3 = 11 at level 3. The
// two keys ending in "Of" set a flag and name another source for the number instead.
void ReadStat(const JsonReader& stat, UpgradeDataList& line) {
    AllowOnly(stat, {"prefix", "postfix", "base", "step", "decimals", "sellPriceOf", "packStorageOf"});
    line.prefixStat = stat.StringOr("prefix", "");
    line.postfixStat = stat.StringOr("postfix", "");
    line.statBase = stat.FloatOr("base", 0);
    line.statIncrementEachLevel = stat.FloatOr("step", 0);
    line.decimalCount = stat.IntOr("decimals", 0);
    if (const auto item = stat.Find("sellPriceOf")) {
        line.useItemTypeGetSellPrice = true;
        line.itemTypeGetSellPrice = Named<EItemType>(*item);
    }
    if (const auto pack = stat.Find("packStorageOf")) {
        line.useCardPackIndex = true;
        // The pack is named by its rarity in the file and kept as that rarity's number.
        line.cardPackIndex = static_cast<int>(Named<ERarity>(*pack));
    }
}

UpgradeDataList ReadUpgrade(const JsonReader& row) {
    // This list covers the keys that ReadListing and ReadCosts read from the same row, so a field
    // added to either must be added here too, and for ReadListing also in ReadQuest.
    AllowOnly(row, {"type", "name", "description", "icon", "iconMini", "iconScale", "disabled", "unlock", "unlockLevel",
                    "group", "costs", "growth", "maxLevel", "stat"});
    auto line = ReadListing<UpgradeDataList>(row);
    line.upgradeType = Named<EUpgradeType>(row["type"]);
    // The group is what ties a line to kSupplyGroup, whose levels unlock restock orders.
    line.upgradeIndex = row["group"].AsInt();
    ReadCosts(row, line);
    ReadStat(row["stat"], line);
    return line;
}

QuestData ReadQuest(const JsonReader& row) {
    AllowOnly(row, {"type", "name", "description", "icon", "iconMini", "iconScale", "disabled", "unlock", "unlockLevel",
                    "goals", "rank", "rankOffset"});
    auto quest = ReadListing<QuestData>(row);
    quest.questType = Named<EQuestType>(row["type"]);
    quest.amountRequiredList = RisingInts(row["goals"]);
    quest.gapOffsetAmount = row["rankOffset"].AsInt();

    const std::string rank = row["rank"].AsString();
    // One word becomes two flags that are never both set. "gap" is the case where both are false,
    // so it needs the test below to tell it from an unknown word.
    quest.usePercentageCheckGap = rank == "percent";
    quest.cardSupplyCheckGap = rank == "supply";
    if (!quest.usePercentageCheckGap && !quest.cardSupplyCheckGap && rank != "gap")
        row["rank"].Fail(R"(must be "percent", "supply" or "gap")");
    return quest;
}

} // namespace

void ReadUpgrades(const JsonReader& file, StockItemData_Datatome& table) {
    // One set of marks serves all five lists, so an upgrade type may have one line in the whole
    // file, not one in each list.
    List<bool> hasLine(kUpgradeTypeCount, false);
    const auto readOnce = [&hasLine](const JsonReader& row) {
        UpgradeDataList line = ReadUpgrade(row);
        if (hasLine[line.upgradeType])
            row["type"].Fail("already has a line");
        // Marked only after the test above; a repeated type is therefore reported at its later
        // row.
        hasLine[line.upgradeType] = true;
        return line;
    };
    table.m_UpgradeDataList = NonEmptyListOf(file["supplies"], readOnce);
    table.m_UpgradeEarningDataList = NonEmptyListOf(file["earnings"], readOnce);
    table.m_UpgradeCustomerDataList = NonEmptyListOf(file["customers"], readOnce);
    table.m_UpgradeCollectorCapacityDataList = NonEmptyListOf(file["packStorage"], readOnce);
    table.m_UpgradeDestinyPowerDataList = NonEmptyListOf(file["destinyPowers"], readOnce);

    // IndexOf gives the first type still unmarked, so one missing line is named at a time. A
    // negative result means that every type has its line.
    if (const int missing = hasLine.IndexOf(false); missing >= 0)
        file.Fail("has no line for " + std::string(EnumName(static_cast<EUpgradeType>(missing))));
}

void ReadQuests(const JsonReader& file, StockItemData_Datatome& table) {
    // RowsByType holds the rows to the order of the enumeration, so a quest type's value is its
    // index in the list.
    table.m_QuestDataList = ListOf(RowsByType<EQuestType>(file["quests"]), ReadQuest);
}

} // namespace ff
