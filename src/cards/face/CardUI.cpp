/*
 * Turns a card's flags and border into pictures, texts and active groups. The setters store what
 * they are given, and the draw methods read it back, so the flags and border must be set before
 * drawing. An ordinary card goes through SetCardUI, which fills the framed face and, for the
 * full-art border, has a nested widget draw itself by the same method. Ghosts and artifacts take
 * their own paths and switch to their own groups. Each draw first runs the deferred build, if one
 * is still waiting.
 */
#include "cards/face/CardUI.h"

#include <fmt/format.h>
#include <utility>

#include "core/manager/GameLife.h"
#include "core/state/CPlayerData.h"
#include "core/tables/MonsterData_Datatome.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "shopfloor/inventory/InventoryBase.h"

namespace ff {

namespace {

constexpr int kDestinyGround = 4;
constexpr int kChampionGround = 5;

/// The first monster's plainest card is number 001.
Text CardNumber(CardVariant card) {
    // Subtracting one less than a monster's variant count makes the first monster's first variant
    // 1. The format pads to three digits but does not cut: 7 prints as 007 and 1234 as 1234.
    return fmt::format("{:03}", card.Index() - (kVariantsPerMonster - 1));
}

Text EditionName(ECardBorderType border) {
    switch (border) {
    case ECardBorderType::FirstEdition: return Tr("1st Edition");
    case ECardBorderType::Silver: return Tr("Silver Edition");
    case ECardBorderType::Gold: return Tr("Gold Edition");
    case ECardBorderType::EX: return "EX";
    default: return {};
    }
}

} // namespace

void CardUI::ShowCard(CardVariant card, bool isDimensionCard) {
    // One widget can be drawn again for another card, so a flag left by ShowChampionCard has to be
    // cleared, or this card would get the champion's ground and text.
    m_IsChampionCard = false;
    SetAsFoil(card.isFoil, isDimensionCard);
    SetCardBorder(card.border);
    if (IsAncientArtifact(card.monster))
        SetAncientArtifactCardUI(card.monster);
    else
        SetCardUI(*InventoryBase::GetMonsterData(card.monster));
}

void CardUI::ShowChampionCard(EMonsterType monsterType) {
    m_IsChampionCard = true;
    SetAsFoil(true, false);
    SetCardBorder(ECardBorderType::FullArt);
    SetCardUI(*InventoryBase::GetMonsterData(monsterType));
}

void CardUI::SetAsFoil(bool isFoil, bool isDimensionCard) {
    m_IsFoil = isFoil;
    m_IsDimensionCard = isDimensionCard;
    SetAllActive({m_FoilGrp, m_FoilGloss}, isFoil);
    // The nested full-art widget needs the same two flags, since it works out its own number and
    // fame from them.
    if (m_FullArtCard)
        m_FullArtCard->SetAsFoil(isFoil, isDimensionCard);
}

void CardUI::SetCardBorder(ECardBorderType borderType) {
    m_CardBorderType = borderType;
    if (m_CardBorderImage)
        m_CardBorderImage->m_Sprite = m_CardBorderSpriteList[borderType];
}

void CardUI::SetCardUI(const MonsterData& data, bool isFullArt) {
    BuildIfNeeded();
    m_MonsterData = &data;
    // The build above may have just made the foil groups and the border image, so the stored flags
    // and border are applied to them again. This also hands a flag set through SetAsDimensionCard
    // on to the nested widget.
    SetAsFoil(m_IsFoil, m_IsDimensionCard);
    SetCardBorder(m_CardBorderType);
    DrawMonster(data, InventoryBase::GetMonsterIconSprite(data.MonsterType));
    m_RarityImage->m_Sprite = m_CardRaritySpriteList[data.Rarity];
    m_RarityText->SetText(data.GetRarityName());
    DrawWorth();
    // The nested widget stops here: ground, edition and the choice of face belong to the outer
    // one. Having the full-art border itself, it would otherwise go on to draw a full-art widget
    // of its own.
    if (isFullArt)
        return;

    m_CardBGImage->m_Sprite = m_CardBGSpriteList[GroundIndex()];
    DrawEdition();
    const bool showsFullArt = m_CardBorderType == ECardBorderType::FullArt;
    if (showsFullArt)
        DrawFullArt();
    m_NormalGrp->SetActive(!showsFullArt);
    m_FullArtGrp->SetActive(showsFullArt);
    m_GhostCard->Object().SetActive(false);
    m_AncientArtifactGrp->SetActive(false);
}

void CardUI::SetGhostCardUI(const MonsterData& data, bool isBlackGhost) {
    BuildIfNeeded();
    m_GhostCard->BuildIfNeeded();
    m_GhostCard->DrawMonster(data, InventoryBase::GetMonsterGhostIconSprite(data.MonsterType));
    m_NormalGrp->SetActive(false);
    m_FullArtGrp->SetActive(false);
    m_GhostCard->Object().SetActive(true);
    m_AncientArtifactGrp->SetActive(false);
    // With the setting off, neither face is touched and the ghost widget keeps the one it already
    // shows.
    if (GameLife::Current().m_IsShowingBlackGhost) {
        m_GhostCard->m_NormalGrp->SetActive(!isBlackGhost);
        m_GhostCard->m_FullArtGrp->SetActive(isBlackGhost);
    }
}

void CardUI::SetAncientArtifactCardUI(EMonsterType artifactType) {
    BuildIfNeeded();
    m_NormalGrp->SetActive(false);
    m_FullArtGrp->SetActive(false);
    m_AncientArtifactImage->m_Sprite = InventoryBase::GetAncientArtifactSprite(artifactType);
    m_AncientArtifactGrp->SetActive(true);
}

void CardUI::SetIsUnlocked(bool isUnlocked) {
    m_CardBack->SetActive(!isUnlocked);
    // The front is optional; a card without one just shows or hides its back.
    if (m_CardFront)
        m_CardFront->SetActive(isUnlocked);
}

void CardUI::BuildIfNeeded() {
    // The callback is emptied before it runs, so the build happens once, even if it leads back
    // into a draw of this widget.
    if (const auto build = std::exchange(m_BuildOnFirstDraw, {}))
        build(*this);
}

void CardUI::DrawMonster(const MonsterData& data, Sprite picture) {
    m_MonsterImage->m_Sprite = picture;
    if (m_MonsterMaskImage)
        m_MonsterMaskImage->m_Sprite = picture;
    m_MonsterNameText->SetText(data.GetName());
    m_Stat1Text->SetText(Text::Number(data.BaseStats.Strength));
    m_Stat2Text->SetText(Text::Number(data.BaseStats.Vitality));
    m_Stat3Text->SetText(Text::Number(data.BaseStats.Spirit));
    m_Stat4Text->SetText(Text::Number(data.BaseStats.Magic));
}

void CardUI::DrawWorth() {
    const EMonsterType monster = m_MonsterData->MonsterType;
    m_NumberText->SetText(CardNumber({monster, m_CardBorderType, m_IsFoil}));
    // A champion has no fame to look up. Its fame label keeps the old text, but is disabled below
    // in favour of the champion label.
    if (!m_IsChampionCard)
        m_FameText->SetText(
            Text::Number(CPlayerData::GetCardFameAmount(monster, m_CardBorderType, m_IsFoil, m_IsDimensionCard)));
    m_FameText->SetEnabled(!m_IsChampionCard);
    m_ChampionText->SetEnabled(m_IsChampionCard);
    SetAllActive(m_ChampionCardEnableObjectList, m_IsChampionCard);
}

void CardUI::DrawEdition() {
    m_FirstEditionText->SetText(EditionName(m_CardBorderType));
    // Base and full-art cards have no edition name, so their label is switched off.
    m_FirstEditionText->SetEnabled(m_CardBorderType != ECardBorderType::Base &&
                                   m_CardBorderType != ECardBorderType::FullArt);
}

// The nested widget has this card's flags and always the full-art border, so its number and fame are this card's.
void CardUI::DrawFullArt() {
    // Must come before the nested draw, which reads it to choose between fame and the champion
    // label. The foil and destiny flags have already arrived through SetAsFoil.
    m_FullArtCard->m_IsChampionCard = m_IsChampionCard;
    m_FullArtCard->SetCardUI(*m_MonsterData, true);
    m_FullArtBGImage->m_Sprite = m_CardElementBGSpriteList[GroundIndex()];
}

// Picks the position in either ground list. Destiny is tested first and so wins over champion and
// element: a destiny card of element 2 gets 4, an ordinary one gets 2.
int CardUI::GroundIndex() const {
    if (m_IsDimensionCard)
        return kDestinyGround;
    return m_IsChampionCard ? kChampionGround : static_cast<int>(m_MonsterData->ElementIndex);
}

} // namespace ff
