// Monsters and ghost cards.
#include "core/tables/TableReaders.h"

#include "core/state/CPlayerData.h"
#include "core/state/GameInstance.h"
#include "core/tables/MonsterData_Datatome.h"
#include "core/tables/MonsterModel_Datatome.h"
#include "core/tables/TableFields.h"
#include "platform/text/Localisation.h"

namespace ff {
namespace {

using namespace fields;

// MAX lies one past the last monster, so its index may equal the limit but not exceed it. Adding
// monsters without raising the limit stops the build here.
static_assert(CardVariant{EMonsterType::MAX}.Index() <= GameInstance::m_CardIndexLimit, "The albums are too short");

Stats ReadStats(const JsonReader& field) {
    // The numbers carry no keys, so their order in the array must be that of the members of Stats.
    // Asking for kCount items is what makes the six indexes below valid.
    const auto amounts = ListOf(field.Items(Stats::kCount), [](const JsonReader& item) { return IntAtLeast(item, 0); });
    return {amounts[0], amounts[1], amounts[2], amounts[3], amounts[4], amounts[5]};
}

MonsterData ReadMonster(const JsonReader& row) {
    // "type" is read twice, as text and as a value, so Name is the enumeration's own spelling.
    return {
        .Name = Word(row["type"]),
        .ElementIndex = Named<EElementIndex>(row["element"]),
        .Rarity = Named<ERarity>(row["rarity"]),
        .MonsterType = Named<EMonsterType>(row["type"]),
        .Roles = NonEmptyListOf(row["roles"], Named<EMonsterRole>),
        .BaseStats = ReadStats(row["stats"]),
        .Picture = Picture(row["picture"]),
    };
}

EMonsterType LegendaryMonster(const JsonReader& field, const MonsterData_Datatome& table) {
    const auto type = Named<EMonsterType>(field);
    // The artifact test must stay first: it keeps an artifact's value from being used as an index
    // into m_DataList, which ReadMonsters must have filled.
    if (IsAncientArtifact(type) || table.m_DataList[type].Rarity != ERarity::Legendary)
        field.Fail("is not a legendary monster");
    return type;
}

void ReadGhostEffects(const JsonReader& array, MonsterData_Datatome& table) {
    // Slot 0 is a filler because the rows start at effect 1, so both lists can be indexed by the
    // effect's value.
    table.m_GhostCardDescriptionList = {""};
    table.m_GhostCardEffectPercentageList = {0};
    for (const JsonReader& row : RowsByType<EGhostCardEffect>(array, 1)) {
        table.m_GhostCardDescriptionList.push_back(Word(row["description"]));
        table.m_GhostCardEffectPercentageList.push_back(IntAtLeast(row["percentPerLevel"], 0));
    }
}

} // namespace

void ReadMonsters(const JsonReader& file, MonsterData_Datatome& table) {
    // A blank monster takes slot 0, so the row for type 1 lands at index 1. m_ShownMonsterList has
    // no such filler and is only appended to, so this expects a table not yet filled.
    table.m_DataList = {MonsterData()};
    for (const JsonReader& row : RowsByType<EMonsterType>(file["monsters"], 1)) {
        table.m_DataList.push_back(ReadMonster(row));
        Localisation::MarkAsName(table.m_DataList.back().Name);
        table.m_ShownMonsterList.push_back(table.m_DataList.back().MonsterType);
    }
    // The card face draws its own borders and grounds.
    table.m_CardBorderList.resize(kRarityCount);
    table.m_CardBGList.resize(static_cast<std::size_t>(EElementIndex::MAX) + 1);
}

void ReadGhostCards(const JsonReader& file, MonsterData_Datatome& table) {
    ReadGhostEffects(file["effects"], table);
    table.m_GhostCardLevelUpRequirementList = RisingInts(file["levelUpRequirements"]);

    table.m_GhostCardDataList = {GhostCardData()};
    for (const JsonReader& row : file["cards"].Items()) {
        const EMonsterType monster = LegendaryMonster(row["monster"], table);
        // Asked while the list is still growing, so a second row for the same monster is caught.
        if (table.GetGhostCardData(monster))
            row["monster"].Fail("already has a ghost card");
        table.m_GhostCardDataList.push_back(
            {Word(row["monster"]), monster, Named<EGhostCardEffect>(row["effect"]), Picture(row["picture"])});
    }
    // The count includes the blank card in slot 0: with 10 slots, 9 real cards pass and a tenth
    // fails.
    if (table.m_GhostCardDataList.Count() > CPlayerData::kGhostCardSlots)
        file["cards"].Fail("has more cards than a save can hold");

    table.m_LastAllowedGhostCard = LegendaryMonster(file["lastAllowed"], table);
    // This needs the finished card list. If the last allowed monster had the value 40, legendary
    // monsters of value 35 and 40 would need a card, and one of 45 would not.
    for (const MonsterData& monster : table.m_DataList) {
        const bool canBeDrawn =
            monster.Rarity == ERarity::Legendary && monster.MonsterType <= table.m_LastAllowedGhostCard;
        if (canBeDrawn && !table.GetGhostCardData(monster.MonsterType))
            file["lastAllowed"].Fail("lets packs draw " + monster.Name + ", which has no ghost card");
    }
}

MonsterModel_Datatome PairMonsterPictures(const MonsterData_Datatome& monsters) {
    // The blank first row, followed by the shown monsters in rising order of type, makes a type's
    // value its index here too.
    MonsterModel_Datatome models{{MonsterRigModelData()}};
    for (const EMonsterType type : monsters.m_ShownMonsterList) {
        const MonsterData& monster = monsters.m_DataList[type];
        const GhostCardData* ghost = monsters.GetGhostCardData(type);
        models.m_RigModelList.push_back(
            {monster.Name, type, monster.Picture, ghost ? ghost->Picture : monster.Picture});
    }
    return models;
}

} // namespace ff
