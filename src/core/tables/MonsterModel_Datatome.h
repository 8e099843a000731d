// The monsters' pictures.
#pragma once

#include <string>

#include "core/enums/EMonsterType.h"
#include "platform/List.h"
#include "platform/render/Sprite.h"

namespace ff {

struct MonsterRigModelData {
    std::string MonsterName;
    EMonsterType MonsterType{};
    Sprite m_MonsterIcon;
    Sprite m_MonsterGhostIcon;
};

struct MonsterModel_Datatome {
    /// A type without pictures gives the empty record.
    const MonsterRigModelData& GetRigModelData(EMonsterType monsterType) const {
        return m_RigModelList.HasIndex(monsterType) ? m_RigModelList[monsterType] : m_RigModelList.front();
    }

    /// By EMonsterType; entry 0 is an empty record.
    List<MonsterRigModelData> m_RigModelList;
};

} // namespace ff
