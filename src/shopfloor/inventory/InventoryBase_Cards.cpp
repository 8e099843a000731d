// Monsters, artifacts and ghost cards.
#include "shopfloor/inventory/InventoryBase.h"

#include <algorithm>

#include "core/manager/GameLife.h"
#include "core/state/CPlayerData.h"
#include "core/state/InventoryRules.h"
#include "core/tables/MonsterData_Datatome.h"
#include "core/tables/MonsterModel_Datatome.h"
#include "core/tables/StockItemData_Datatome.h"
#include "core/tables/Tables.h"

namespace ff {
namespace {

// Caps the level that is reported, even if the requirement list has more steps.
constexpr int kMaxGhostCardLevel = 30;

const List<int>& LevelRequirements() {
    return Tables::Monsters().m_GhostCardLevelUpRequirementList;
}

// Counts the requirements that the owned copies meet. With requirements 1, 3 and 6, owning 4 gives
// 2, and owning exactly 3 also gives 2. The binary search needs the list in ascending order. The
// result is also the index of the next requirement.
int RequirementsReached(int ghostIndex) {
    const int owned = CPlayerData::GetGhostCardAmountUsingIndex(ghostIndex);
    return static_cast<int>(std::ranges::upper_bound(LevelRequirements(), owned) - LevelRequirements().begin());
}

} // namespace

const MonsterData* InventoryBase::GetMonsterData(EMonsterType monsterType) {
    // The pointer leads into the table itself, so the caller must not delete it.
    return monsterType == EMonsterType::None ? nullptr : &Tables::Monsters().m_DataList[monsterType];
}

Sprite InventoryBase::GetMonsterIconSprite(EMonsterType monsterType) {
    return Tables::MonsterModels().m_RigModelList[monsterType].m_MonsterIcon;
}

Sprite InventoryBase::GetMonsterGhostIconSprite(EMonsterType monsterType) {
    return Tables::MonsterModels().m_RigModelList[monsterType].m_MonsterGhostIcon;
}

Sprite InventoryBase::GetAncientArtifactSprite(EMonsterType monsterType) {
    if (!IsAncientArtifact(monsterType))
        return {};
    // The artifacts' numbers run downwards from below zero while the list runs upwards: type -3
    // reads sprite 2. Without the check above, an ordinary monster would give a negative index.
    return Tables::Stock().m_AncientArtifactSpriteList[-1 - static_cast<int>(monsterType)];
}

const GhostCardData* InventoryBase::GetGhostCardData(EMonsterType monsterType) {
    return Tables::Monsters().GetGhostCardData(monsterType);
}

const GhostCardData& InventoryBase::GetGhostCardDataUsingIndex(int index) {
    // The offset comes off only while black ghost cards are on show. At other times such an index
    // stays beyond the table and gets the first record.
    if (index >= kBlackGhostOffset && GameLife::Current().m_IsShowingBlackGhost)
        index -= kBlackGhostOffset;
    const List<GhostCardData>& cards = Tables::Monsters().m_GhostCardDataList;
    // The first record stands in for a missing card, so the table must hold at least one.
    return cards.HasIndex(index) ? cards[index] : cards.front();
}

int InventoryBase::GetGhostCardIndex(EMonsterType monsterType) {
    return inventory::GhostCardIndex(monsterType);
}

int InventoryBase::GetGhostCardCurrentLevel(int index) {
    return std::min(RequirementsReached(index), kMaxGhostCardLevel);
}

int InventoryBase::GetGhostCardCurrentExp(int index) {
    // All copies owned, not those gained since the last level. The requirement below is a total as
    // well, so the two compare directly.
    return CPlayerData::GetGhostCardAmountUsingIndex(index);
}

int InventoryBase::GetGhostCardNextLevelRequiredExp(int index) {
    // With requirements 1, 3 and 6, owning 4 copies gives 6. Owning 6 or more leaves no next
    // entry, and the answer is 1.
    const int next = RequirementsReached(index);
    return LevelRequirements().HasIndex(next) ? LevelRequirements()[next] : 1;
}

Text InventoryBase::GetGhostCardDescription(EGhostCardEffect effect) {
    return Tables::Monsters().GetGhostCardDescription(effect);
}

int InventoryBase::GetGhostCardEffectPercentage(EGhostCardEffect effect) {
    return Tables::Monsters().GetGhostCardEffectPercentage(effect);
}

float InventoryBase::GetGhostCardEffectMultiplier(EGhostCardEffect effect) {
    return inventory::GhostCardEffectMultiplier(effect);
}

} // namespace ff
