/*
 * Translates the enum values of a card into names and finds the records of monsters and ghost
 * cards. Both searches go through their list by type, but a failed one ends differently: monsters
 * fall back to the first record, ghost cards to null.
 */
#include "core/tables/MonsterData_Datatome.h"

#include <algorithm>

#include "core/enums/EnumNames.h"
#include "platform/text/Utf8.h"

namespace ff {
namespace {

/// In characters.
constexpr int kLongestRoleLine = 27;

Text RoleName(EMonsterRole role) {
    // The role's value is the index, so the terms must stay in the order of the enum.
    static const List<const char*> kTerms{Term("All Rounder"), Term("Physical Attacker"), Term("Magical Attacker"),
                                          Term("Defender"), Term("Support")};
    return Tr(kTerms[role]);
}

} // namespace

Text MonsterData::GetRarityName() const {
    static const List<const char*> kTerms{Term("Common"), Term("Rare"), Term("Epic"), Term("Legendary")};
    return Tr(kTerms[Rarity]);
}

Text MonsterData::GetElementName() const {
    static const List<const char*> kTerms{Term("Fire"), Term("Earth"), Term("Water"), Term("Wind")};
    return Tr(kTerms.HasIndex(ElementIndex) ? kTerms[ElementIndex] : Term("None"));
}

Text MonsterData::GetRoleName() const {
    if (Roles.empty())
        return {};
    Text all = RoleName(Roles.front());
    for (int i = 1; i < Roles.Count(); ++i)
        all = all + ", " + RoleName(Roles[i]);
    // The translated text is measured, so one monster may show all its roles in one language and
    // only the first in another.
    return Utf16Length(all.Str()) <= kLongestRoleLine ? all : RoleName(Roles.front());
}

const MonsterData& MonsterData_Datatome::GetMonsterData(std::string_view monsterType) const {
    // An unknown name yields no value, which equals no record's type. The list must not be empty,
    // as its front is the fallback.
    const auto found =
        std::ranges::find(m_DataList, EnumFromName<EMonsterType>(monsterType), &MonsterData::MonsterType);
    return found == m_DataList.end() ? m_DataList.front() : *found;
}

const GhostCardData* MonsterData_Datatome::GetGhostCardData(EMonsterType monsterType) const {
    const auto found = std::ranges::find(m_GhostCardDataList, monsterType, &GhostCardData::MonsterType);
    return found == m_GhostCardDataList.end() ? nullptr : &*found;
}

Sprite MonsterData_Datatome::GetCardBGSprite(EElementIndex element) const {
    // `None` is redirected to the slot at `MAX`, so the list must be one longer than the elements.
    return m_CardBGList[element == EElementIndex::None ? EElementIndex::MAX : element];
}

} // namespace ff
