// Albums, artifacts, ghost cards and the cards for sale.
#include "core/state/CPlayerData.h"

#include "core/state/InventoryRules.h"

#include <algorithm>

#include "core/events/CardEvents.h"
#include "core/manager/GameLife.h"
#include "core/tables/MonsterData_Datatome.h"
#include "core/tables/Tables.h"
#include "platform/Numeric.h"

namespace ff {
namespace {

// Keeps the player's card albums, artifact flags, ghost cards and sale slots, and works out a
// card's name and fame. Album calls turn a monster, border and foil flag into one index through
// CardVariant, then read or write the count in the list that the destiny flag selects. Artifacts
// have flags instead of counts, so the calls that may meet one test for it before they touch a
// list or the monster table. Fame is built in stages, from rarity and border through fixed factors
// to the player's bonuses.
constexpr int kFoilFameFactor = 10;
constexpr int kDestinyCardFameFactor = 8;
constexpr float kFamePerDestinyLevel = 0.02f;

List<int>& Album(bool isDimensionCard) {
    return isDimensionCard ? CPlayerData::m_CardCollectedDimensionList : CPlayerData::m_CardCollectedList;
}

// Hands out a reference into the album itself, so assigning to the result changes the player's
// count. Use it at once: resizing the list would leave it dangling.
int& CardCount(CardVariant card, bool isDimensionCard) {
    return Album(isDimensionCard)[card.Index()];
}

int& GhostCardCount(EMonsterType monsterType, bool isBlack) {
    List<int>& counts = isBlack ? CPlayerData::m_GhostBlackCardList : CPlayerData::m_GhostCardList;
    return counts[inventory::GhostCardIndex(monsterType)];
}

// Setting a flag twice changes nothing, so finding the same artifact again is harmless. Other
// monster types fall through to the default and are ignored.
void MarkArtifactFound(EMonsterType artifact) {
    switch (artifact) {
    case EMonsterType::AncientArtifactTopL: CPlayerData::m_HasAncientArtifactTopL = true; break;
    case EMonsterType::AncientArtifactTopR: CPlayerData::m_HasAncientArtifactTopR = true; break;
    case EMonsterType::AncientArtifactBtmL: CPlayerData::m_HasAncientArtifactBtmL = true; break;
    case EMonsterType::AncientArtifactBtmR: CPlayerData::m_HasAncientArtifactBtmR = true; break;
    default: break;
    }
}

const MonsterData& MonsterOf(EMonsterType monsterType) {
    return Tables::Monsters().m_DataList[monsterType];
}

Text BorderName(ECardBorderType border) {
    switch (border) {
    case ECardBorderType::FirstEdition: return Tr("First Edition");
    case ECardBorderType::Silver: return Tr("Silver Edition");
    case ECardBorderType::Gold: return Tr("Gold Edition");
    case ECardBorderType::EX: return "EX";
    case ECardBorderType::FullArt: return Tr("Full Art");
    default: return Tr("Basic");
    }
}

// Both tables are indexed by the enum's value, so their order must match the enums. The border
// bonus grows with rarity: rarity 2 with border 3 gives 15 + round(3 * 12.22) = 15 + 37 = 52.
// Border 0 adds nothing.
int PlainCardFame(ERarity rarity, ECardBorderType border) {
    static const List<int> kFameByRarity{1, 5, 15, 30};
    static const List<float> kBonusByBorder{0, 3.22f, 6.22f, 12.22f, 25.22f, 50};
    const auto rank = static_cast<float>(static_cast<int>(rarity) + 1);
    return kFameByRarity[rarity] + RoundToInt(rank * kBonusByBorder[border]);
}

// The fraction is a share on top of the amount, and the extra is rounded down: 52 with 0.06 gains
// 3 and becomes 55, while 1 with 0.2 stays 1.
int WithBonus(int amount, float fraction) {
    return SaturatingAdd(amount, FloorToInt(fraction * static_cast<float>(amount)));
}

} // namespace

void CPlayerData::AddCard(EMonsterType monsterType, ECardBorderType cardBorder, bool isFoil, int addAmount,
                          bool isDimensionCard) {
    // Artifacts sort below None in the enum. This test must come before CardCount, which would
    // otherwise look for an album slot for them; the amount, border, foil and album arguments play
    // no part here.
    if (monsterType < EMonsterType::None) {
        MarkArtifactFound(monsterType);
        return;
    }
    int& count = CardCount({monsterType, cardBorder, isFoil}, isDimensionCard);
    count = SaturatingAdd(count, addAmount);
}

void CPlayerData::ReduceCard(EMonsterType monsterType, ECardBorderType cardBorder, bool isFoil, int reduceAmount,
                             bool isDimensionCard) {
    int& count = CardCount({monsterType, cardBorder, isFoil}, isDimensionCard);
    count = SaturatingSubtract(count, reduceAmount);
}

void CPlayerData::SetCard(EMonsterType monsterType, ECardBorderType cardBorder, bool isFoil, int amount,
                          bool isDimensionCard) {
    CardCount({monsterType, cardBorder, isFoil}, isDimensionCard) = amount;
}

int CPlayerData::GetCardAmount(EMonsterType monsterType, ECardBorderType cardBorder, bool isFoil,
                               bool isDimensionCard) {
    return CardCount({monsterType, cardBorder, isFoil}, isDimensionCard);
}

int CPlayerData::GetCardAmountByIndex(int index, bool isDimensionCard) {
    return Album(isDimensionCard)[index];
}

// Follows the present count, so a card whose last copy is gone counts as locked again.
bool CPlayerData::IsCardUnlocked(int index, bool isDimensionCard) {
    return GetCardAmountByIndex(index, isDimensionCard) > 0;
}

bool CPlayerData::HasEnoughCardAmount(int index, int amount, bool isDimensionCard) {
    return GetCardAmountByIndex(index, isDimensionCard) >= amount;
}

// Copies do not matter, and counts at or below zero are skipped: 3, 0, -1 and 1 make 2 cards.
int CPlayerData::GetCardCollectedAmount(bool isDimensionCard) {
    return static_cast<int>(std::ranges::count_if(Album(isDimensionCard), [](int count) { return count > 0; }));
}

// Each flag adds 0 or 1, so the result runs from 0 to 4.
int CPlayerData::GetUnlockedAncientArtifactAmount() {
    return m_HasAncientArtifactTopL + m_HasAncientArtifactTopR + m_HasAncientArtifactBtmL + m_HasAncientArtifactBtmR;
}

void CPlayerData::AddChampionCard(EMonsterType monsterType) {
    m_CardCollectedChampionList.push_back(static_cast<int>(monsterType));
}

Text CPlayerData::GetFullCardTypeName(EMonsterType monsterType, ECardBorderType cardBorder, bool isFoil) {
    if (IsAncientArtifact(monsterType))
        return "??????";
    const Text name = BorderName(cardBorder) + " " + MonsterOf(monsterType).GetRarityName();
    return isFoil ? name + " " + Tr("Foil") : name;
}

int CPlayerData::GetCardFameAmount(EMonsterType monsterType, ECardBorderType cardBorder, bool isFoil,
                                   bool isDimensionCard) {
    if (IsAncientArtifact(monsterType))
        return 0;
    int fame = PlainCardFame(MonsterOf(monsterType).Rarity, cardBorder);
    // The factors multiply, so a foil destiny card is worth 80 times the plain fame: 52 becomes
    // 4160.
    if (isFoil)
        fame *= kFoilFameFactor;
    if (isDimensionCard)
        fame *= kDestinyCardFameFactor;
    // The bonuses come after the factors, so less is lost to rounding down, and they compound: the
    // ghost card bonus is taken on fame that already includes the destiny upgrade. At upgrade
    // level 3, 4160 gains 249 and the ghost share is then taken of 4409.
    fame = WithBonus(fame, kFamePerDestinyLevel * static_cast<float>(m_UpgradeList[EUpgradeType::DestinyExtraFame]));
    return WithBonus(fame, inventory::GhostCardEffectMultiplier(EGhostCardEffect::MoreFame));
}

int CPlayerData::GetGhostCardCount(EMonsterType monsterType, bool isBlackGhostCard) {
    return GhostCardCount(monsterType, isBlackGhostCard);
}

void CPlayerData::AddGhostCard(EMonsterType monsterType, bool isBlackGhostCard, bool useSpecialCount, int amount) {
    int& count = GhostCardCount(monsterType, isBlackGhostCard);
    // The amount counts only with useSpecialCount; otherwise it is ignored and one copy is added.
    // The count changes before the two events go out, so their listeners read the new number.
    count = SaturatingAdd(count, useSpecialCount ? amount : 1);
    CEventManager::Instance()->OnNotify(CEventPlayer_GhostCardAdded());
    CEventManager::QueueEvent(CEventPlayer_GhostCardEffectUpdated(true));
}

int CPlayerData::GetGhostCardAmountUsingIndex(int index) {
    // While black cards are hidden, the index is taken as a plain ghost index, and one past the
    // end of the list gives 0.
    if (!GameLife::Current().m_IsShowingBlackGhost)
        return m_GhostCardList.HasIndex(index) ? m_GhostCardList[index] : 0;
    // Black cards follow the normal ones in a single numbering, so kBlackGhostOffset itself is the
    // first black card. The index must lie within the list it selects.
    return index < kBlackGhostOffset ? m_GhostCardList[index] : m_GhostBlackCardList[index - kBlackGhostOffset];
}

void CPlayerData::SetSaleCardPrice(int index, BigNumberValue value) {
    m_SaleCardDataList[index].priceNotation = value.notation;
    m_SaleCardDataList[index].priceAmount = value.value;
}

// Leaves the slot's price as it was; a different card needs its own SetSaleCardPrice call.
void CPlayerData::SetSaleCardIndex(int index, int cardIndex, bool isDestinyCard) {
    m_SaleCardDataList[index].cardIndex = cardIndex;
    m_SaleCardDataList[index].cardType = isDestinyCard ? 1 : 0;
}

} // namespace ff
