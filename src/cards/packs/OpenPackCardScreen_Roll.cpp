// What comes out of a pack.
#include "cards/packs/OpenPackCardScreen.h"

#include "cards/packs/PackRules.h"
#include "core/enums/ProgressEnums.h"
#include "core/state/CPlayerData.h"
#include "core/tables/MonsterData_Datatome.h"
#include "core/tables/Tables.h"
#include "platform/Numeric.h"
#include "platform/Random.h"
#include "shopfloor/inventory/InventoryBase.h"

namespace ff {

namespace {

// Given for each pack opened before the tutorial is finished, without a draw and without destiny
// cards.
constexpr std::array<CardVariant, kCardsPerPack> kTutorialPack{{
    {EMonsterType::Snortlet},
    {EMonsterType::Fuzzlit},
    {EMonsterType::Nipsy, ECardBorderType::FirstEdition},
    {EMonsterType::Cobbling, ECardBorderType::Base, true},
}};

// The upper bound of the draw is exclusive, so a chance of 0 fails every time and one of
// kChanceScale succeeds every time.
bool Happens(int chance) {
    return Random::Range(0, kChanceScale) < chance;
}

/// The monsters that one pack can still give: none comes out of it twice.
class MonsterPool {
public:
    MonsterPool() {
        const MonsterData_Datatome& table = Tables::Monsters();
        // Reads the table's rows from 1 up to the number of shown monsters, leaving out row 0, and
        // sorts them by rarity.
        for (int i = 1; i <= table.m_ShownMonsterList.Count(); ++i)
            m_Left[table.m_DataList[i].Rarity].push_back(table.m_DataList[i].MonsterType);
    }

    // Picks the rarity first and then evenly among the monsters left in it. Needs a monster left
    // at rarity 0 whenever no higher rarity is chosen.
    EMonsterType Take(const PackOdds& odds) {
        const int rarity = ChooseRarity(odds);
        List<EMonsterType>& left = m_Left[rarity];
        const int index = Random::Range(0, left.Count());
        const EMonsterType monster = left[index];
        left.RemoveAt(index);
        ++m_Taken[rarity];
        return monster;
    }

private:
    int ChooseRarity(const PackOdds& odds) const {
        // Guarantees are served first and from the highest rarity down, so they use up the first
        // cards of a pack. A guarantee whose monsters have run out is passed over.
        for (int rarity = kRarityCount - 1; rarity >= 0; --rarity)
            if (m_Taken[rarity] < odds.guaranteed.at(rarity) && !m_Left[rarity].empty())
                return rarity;
        // One draw is held against all thresholds from the top, which makes them cumulative. With
        // 100 for the top rarity and 500 for the next, a draw of 300 stops at the second, whose
        // own share is 400. The share of an emptied rarity falls to the one below.
        const int draw = Random::Range(0, kChanceScale);
        int rarity = kRarityCount - 1;
        while (rarity > 0 && (m_Left[rarity].empty() || draw >= odds.rarityThreshold.at(rarity)))
            --rarity;
        return rarity;
    }

    List<List<EMonsterType>> m_Left = List<List<EMonsterType>>(kRarityCount);
    List<int> m_Taken = List<int>(kRarityCount);
};

// Unlike the rarity, each border gets a draw of its own, from the best one down. With a 10 percent
// chance for the best and 20 for the next, the next comes out in 18 percent of cases. Border 0 is
// what remains when all draws fail.
ECardBorderType RollBorder(const PackOdds& odds) {
    int border = kCardBorderCount - 1;
    while (border > 0 && !Happens(odds.borderThreshold.at(border)))
        --border;
    return static_cast<ECardBorderType>(border);
}

/// The bonuses add up again with each card of a pack.
float RaisedFoilPercent(float percent) {
    constexpr float kPercentPerLevel = 0.2f;
    return percent +
           kPercentPerLevel * static_cast<float>(CPlayerData::m_UpgradeList[EUpgradeType::DestinyFoilChance]) +
           100 * InventoryBase::GetGhostCardEffectMultiplier(EGhostCardEffect::FoilChance);
}

// Counts supplies and not their levels, so the result is between 0 and 3.
int SupplyMilestonesReached() {
    int reached = 0;
    for (const EUpgradeType supply :
         {EUpgradeType::BasicCardBoxSupply, EUpgradeType::EpicCardPackSupply, EUpgradeType::LegendaryCardPackSupply})
        reached += CPlayerData::m_UpgradeList[supply] > 0;
    return reached;
}

List<EMonsterType> MissingArtifacts() {
    List<EMonsterType> missing;
    for (const auto& [artifact, isOwned] :
         {std::pair{EMonsterType::AncientArtifactTopL, CPlayerData::m_HasAncientArtifactTopL},
          {EMonsterType::AncientArtifactTopR, CPlayerData::m_HasAncientArtifactTopR},
          {EMonsterType::AncientArtifactBtmL, CPlayerData::m_HasAncientArtifactBtmL},
          {EMonsterType::AncientArtifactBtmR, CPlayerData::m_HasAncientArtifactBtmR}})
        if (!isOwned)
            missing.push_back(artifact);
    return missing;
}

} // namespace

// Adds one pack's cards to the rolled lists, by the tutorial's fixed set or by the odds. If the
// monster table is empty, the pack's points are still added but no card is.
void OpenPackCardScreen::GetPackContent(bool clearList) {
    if (clearList)
        ClearRolledLists();
    m_IsFoilPack = IsFoilPackType(m_PackTypeIndex);
    if (!CPlayerData::m_HasFinishedTutorial) {
        for (const CardVariant& card : kTutorialPack)
            AppendRolled(card, false);
        return;
    }

    // Cleared for each pack, as the limit of one destiny card holds per pack. m_HasDimensionCard
    // remembers them for the whole opening.
    m_HasRolledDimensionCard = false;
    const PackOdds odds =
        GetPackOdds(m_PackTypeIndex, m_PackTypeIndex >= kPackTierCount ? CPlayerData::m_PackFoilOpenCount
                                                                       : CPlayerData::m_PackOpenCount);
    CPlayerData::AddGlobalPointCache(odds.globalPoints);
    if (Tables::Monsters().m_ShownMonsterList.empty())
        return;

    // A new pool for each pack, so a monster can come again in the next pack of the same opening.
    MonsterPool pool;
    float foilPercent = odds.foilPercent;
    for (int slot = 0; slot < kCardsPerPack; ++slot) {
        // The first card is never an artifact, and none follows a destiny card in the same pack.
        // EvaluateGetArtifactCard has to be the last condition, because when it succeeds it has
        // already added the artifact to the lists.
        if (slot > 0 && !m_HasRolledDimensionCard && !m_HasRolledArtifact && EvaluateGetArtifactCard()) {
            m_HasRolledArtifact = true;
            continue;
        }
        // The raised value is carried to the next card. From 5 percent, with upgrade level 3 and
        // no ghost card bonus, four cards roll at 5.6, 6.2, 6.8 and 7.4 percent. A slot that went
        // to an artifact raises nothing.
        foilPercent = RaisedFoilPercent(foilPercent);
        const CardVariant card{pool.Take(odds), RollBorder(odds), Happens(RoundToInt(foilPercent * 100))};
        AppendRolled(card, RollIsDimensionCard());
    }
}

bool OpenPackCardScreen::RollIsDimensionCard() {
    constexpr int kDestinyChance = 1000;
    // Before the first rebirth there are no destiny cards, not even in an opening that asks for
    // nothing else.
    if (CPlayerData::m_RebornCount < 1)
        return false;
    if (!m_IsAllDestinyCard && (m_HasRolledDimensionCard || !Happens(kDestinyChance)))
        return false;
    m_HasRolledDimensionCard = m_HasDimensionCard = true;
    return true;
}

bool OpenPackCardScreen::EvaluateGetArtifactCard() {
    const List<EMonsterType> missing = MissingArtifacts();
    if (missing.empty() || m_PackTypeIndex >= kPackTierCount)
        return false;
    const int owned = CPlayerData::GetUnlockedAncientArtifactAmount();
    const int opened = SaturatingAdd(CPlayerData::m_PackOpenCount, CPlayerData::m_PackFoilOpenCount);
    // Progress caps how many artifacts a player may own by now, so luck alone cannot complete the
    // set early.
    if (owned >= AllowedArtifactCount(SupplyMilestonesReached(), opened, CPlayerData::m_UnlockedRoom))
        return false;

    const ArtifactOdds odds = GetArtifactOdds(owned, PackTier(m_PackTypeIndex), CPlayerData::m_RebornCount != 0);
    // The pity limit is drawn anew each time. With a range from 50 to below 100, 49 opened packs
    // are never overdue, 75 are for 26 of the 50 possible limits, and 99 always are.
    const bool isOverdue = opened >= Random::Range(odds.pityFrom, odds.pityBelow);
    // Here the threshold is the share that fails, the reverse of Happens: a higher value makes
    // artifacts rarer.
    if (!isOverdue && Random::Range(0, kChanceScale) <= odds.threshold)
        return false;

    m_RolledArtifact = Random::Pick(missing);
    CPlayerData::AddCard(m_RolledArtifact, ECardBorderType::Base, false, 1, false);
    AppendRolled({m_RolledArtifact}, false);
    return true;
}

CardVariant OpenPackCardScreen::RolledCard(int entry) const {
    return {m_RolledMonsterTypeList[entry], m_RolledBorderTypeList[entry], m_RolledIsFoilList[entry]};
}

// The four lists are columns of one table and must grow together, since RolledCard and the reveal
// read them by the same index.
void OpenPackCardScreen::AppendRolled(CardVariant card, bool isDimensionCard) {
    m_RolledMonsterTypeList.push_back(card.monster);
    m_RolledBorderTypeList.push_back(card.border);
    m_RolledIsFoilList.push_back(card.isFoil);
    m_RolledIsDimensionCardList.push_back(isDimensionCard);
}

void OpenPackCardScreen::ClearRolledLists() {
    m_RolledMonsterTypeList.clear();
    m_RolledBorderTypeList.clear();
    m_RolledIsFoilList.clear();
    m_RolledIsDimensionCardList.clear();
}

} // namespace ff
