// The cards: monsters and ghost cards.
#pragma once

#include <string>
#include <string_view>

#include "core/enums/CardEnums.h"
#include "core/enums/EMonsterType.h"
#include "core/tables/Stats.h"
#include "platform/List.h"
#include "platform/Math.h"
#include "platform/render/Sprite.h"
#include "platform/text/Text.h"

namespace ff {

struct MonsterData {
    Text GetName() const { return Tr(Name); }
    Text GetRarityName() const;
    Text GetElementName() const;
    /// All the roles, or the first alone where they would be too long for a line.
    Text GetRoleName() const;

    std::string Name;
    EElementIndex ElementIndex = EElementIndex::None;
    ERarity Rarity{};
    EMonsterType MonsterType{};
    List<EMonsterRole> Roles;
    Stats BaseStats;
    Sprite Picture;
};

struct GhostCardData {
    std::string Name;
    EMonsterType MonsterType{};
    EGhostCardEffect GhostCardEffect{};
    /// The monster's ghost form.
    Sprite Picture;
};

struct MonsterData_Datatome {
    /// By the name of its type. An unknown name gives the empty record.
    const MonsterData& GetMonsterData(std::string_view monsterType) const;
    /// Null for a monster without a ghost card.
    const GhostCardData* GetGhostCardData(EMonsterType monsterType) const;
    /// "XXX" stands for the strength, with its percent sign.
    Text GetGhostCardDescription(EGhostCardEffect effect) const { return Tr(m_GhostCardDescriptionList[effect]); }
    int GetGhostCardEffectPercentage(EGhostCardEffect effect) const { return m_GhostCardEffectPercentageList[effect]; }

    Sprite GetCardBorderSprite(ERarity rarity) const { return m_CardBorderList[rarity]; }
    Sprite GetCardBGSprite(EElementIndex element) const;

    /// The monsters in play, in album order: the types 1 to its length.
    List<EMonsterType> m_ShownMonsterList;
    /// By EMonsterType; entry 0 is an empty record.
    List<MonsterData> m_DataList;
    /// By ERarity.
    List<Sprite> m_CardBorderList;
    /// By EElementIndex, then one for no element.
    List<Sprite> m_CardBGList;

    /// Ghost packs draw from the legendary monsters up to this one.
    EMonsterType m_LastAllowedGhostCard{};
    /// By ghost index; entry 0 is an empty record, which stands for an empty pedestal.
    List<GhostCardData> m_GhostCardDataList;
    /// By EGhostCardEffect: its term, and its percent for each level.
    List<std::string> m_GhostCardDescriptionList;
    List<int> m_GhostCardEffectPercentageList;
    /// The copies needed for each level, ascending.
    List<int> m_GhostCardLevelUpRequirementList;
};

} // namespace ff
