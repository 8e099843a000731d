/*
 * Derives effect levels, captions and card faces from ghost indexes. The active levels are rebuilt
 * from the displayed list on each run rather than adjusted, so they cannot drift from what stands
 * on the pedestals.
 */
#include "cards/pedestals/PedestalRules.h"

#include <algorithm>

#include "cards/face/CardUI.h"
#include "core/manager/GameLife.h"
#include "core/state/CPlayerData.h"
#include "core/tables/MonsterData_Datatome.h"
#include "shopfloor/inventory/InventoryBase.h"

namespace ff {

bool ArePedestalsInUse() {
    constexpr int kPedestalRoom = 3;
    return CPlayerData::m_UnlockedRoom >= kPedestalRoom;
}

void RecomputeGhostEffectLevels() {
    List<int>& levels = CPlayerData::m_GhostCardActiveEffectLevelList;
    // Cleared before the room check, so no old level stays in force while the pedestals are
    // locked.
    std::ranges::fill(levels, 0);
    if (!ArePedestalsInUse())
        return;
    const bool countsBlack = GameLife::Current().m_IsShowingBlackGhost;
    // Cards with the same effect add up: levels 2 and 3 give 5. Empty pedestals are skipped, and
    // black ghosts count only while the game shows them.
    for (const int ghost : CPlayerData::m_GhostCardDisplayedList)
        if (ghost > 0 && (countsBlack || ghost < kBlackGhostOffset))
            levels[InventoryBase::GetGhostCardDataUsingIndex(ghost).GhostCardEffect] +=
                InventoryBase::GetGhostCardCurrentLevel(ghost);
}

Text DescribeGhostEffect(int ghostIndex, int levels) {
    const EGhostCardEffect effect = InventoryBase::GetGhostCardDataUsingIndex(ghostIndex).GhostCardEffect;
    // The table's percentage is per level, so 5 at three levels reads "15%".
    const int percent = InventoryBase::GetGhostCardEffectPercentage(effect) * levels;
    return InventoryBase::GetGhostCardDescription(effect).With("XXX", Text::Number(percent) + "%");
}

Text DescribePedestalBonus(int ghostIndex) {
    return Tr("Pedestal Bonus") + " : " + DescribeGhostEffect(ghostIndex, 1);
}

bool ShowGhostCard(CardUI& widget, int ghostIndex) {
    const MonsterData* monster =
        InventoryBase::GetMonsterData(InventoryBase::GetGhostCardDataUsingIndex(ghostIndex).MonsterType);
    // The widget keeps its former content here, so the caller must hide or lock it.
    if (!monster)
        return false;
    widget.SetGhostCardUI(*monster, ghostIndex >= kBlackGhostOffset);
    widget.SetIsUnlocked(true);
    return true;
}

} // namespace ff
