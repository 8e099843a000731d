// Arenas and tamer levels for monster battles. The shop has no battles, so no data file fills this table.
#pragma once

#include <string>

#include "platform/List.h"
#include "platform/render/Sprite.h"
#include "platform/text/Text.h"

namespace ff {

struct ProgressionArenaData {
    Text GetArenaName() const { return Tr(m_ArenaTitle); }
    /// Index -1 is the tutorial's arena.
    static Text GetArenaNumberText(int index) {
        return index == -1 ? Tr("Beginner Arena") : Tr("Arena") + " " + Text::Number(index + 1LL);
    }

    int m_UnlockMMR = 0;
    Sprite m_ArenaImage;
    std::string m_ArenaTitle;
};

struct ProgressionData_Datatome {
    const ProgressionArenaData& GetProgressionData(int playerRank, bool hasFinishTutorial) const {
        if (!hasFinishTutorial)
            return m_TutorialArenaData;
        return m_ProgressionArenaDataList.HasIndex(playerRank) ? m_ProgressionArenaDataList[playerRank] : m_EmptyData;
    }
    Text GetTamerLevelUpUnlockText(int level) const { return Tr(m_TamerLevelUpUnlockedText[level]); }

    ProgressionArenaData m_EmptyData;
    ProgressionArenaData m_TutorialArenaData;
    /// By player rank.
    List<ProgressionArenaData> m_ProgressionArenaDataList;
    List<int> m_TamerLevelUpExpRequiredList;
    List<std::string> m_TamerLevelUpUnlockedText;
};

} // namespace ff
