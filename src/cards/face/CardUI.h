// Draws one card: a monster of any printing, a champion, a ghost or an ancient artifact.
//
// Set the flags, then the border, then draw; `ShowCard` does all three. Where a slot may be empty, `SetIsUnlocked`
// comes last.
#pragma once

#include <functional>

#include "core/state/CardVariant.h"
#include "platform/List.h"
#include "platform/render/Sprite.h"
#include "platform/scene/SceneObject.h"

namespace ff {

class Image;
class Label;
struct MonsterData;

class CardUI : public Component {
public:
    /// Draws an ordinary card of the normal or the destiny album, or an artifact.
    void ShowCard(CardVariant card, bool isDimensionCard);
    /// Champions are always foil and full art.
    void ShowChampionCard(EMonsterType monsterType);

    void SetAsFoil(bool isFoil, bool isDimensionCard);
    void SetCardBorder(ECardBorderType borderType);
    void SetAsDimensionCard(bool isDimensionCard) { m_IsDimensionCard = isDimensionCard; }
    void SetAsChampionCard(bool isChampionCard) { m_IsChampionCard = isChampionCard; }
    /// `isFullArt` is true only for the widget nested in another's full-art group. `data` is a table's record.
    void SetCardUI(const MonsterData& data, bool isFullArt = false);
    void SetGhostCardUI(const MonsterData& data, bool isBlackGhost);
    void SetAncientArtifactCardUI(EMonsterType artifactType);
    /// A locked card shows its back.
    void SetIsUnlocked(bool isUnlocked);

    const MonsterData* m_MonsterData = nullptr;
    ECardBorderType m_CardBorderType = ECardBorderType::Base;
    bool m_IsFoil = false;
    /// A destiny card.
    bool m_IsDimensionCard = false;
    bool m_IsChampionCard = false;

    /// Makes the objects that print this widget, when it is first drawn. Most of the scene's cards never are, and
    /// few are ever drawn as full art or as a ghost.
    std::function<void(CardUI&)> m_BuildOnFirstDraw;

    Handle<SceneObject> m_CardFront, m_CardBack;
    /// On the ghost widget these are the pale and the black face.
    Handle<SceneObject> m_NormalGrp, m_FullArtGrp;
    /// The foil behind the monster, and its gloss over the whole card.
    Handle<SceneObject> m_FoilGrp, m_FoilGloss;
    Handle<SceneObject> m_AncientArtifactGrp;
    Handle<CardUI> m_FullArtCard, m_GhostCard;
    Handle<Image> m_MonsterImage, m_MonsterMaskImage, m_CardBorderImage, m_CardBGImage, m_FullArtBGImage;
    Handle<Image> m_RarityImage, m_AncientArtifactImage;
    Handle<Label> m_FirstEditionText, m_MonsterNameText, m_NumberText, m_FameText, m_ChampionText, m_RarityText;
    Handle<Label> m_Stat1Text, m_Stat2Text, m_Stat3Text, m_Stat4Text;
    ObjectList m_ChampionCardEnableObjectList;

    /// By ECardBorderType, and by ERarity.
    List<Sprite> m_CardBorderSpriteList, m_CardRaritySpriteList;
    /// By element, then destiny and champion: for the framed face, and for full art.
    List<Sprite> m_CardBGSpriteList, m_CardElementBGSpriteList;

private:
    void BuildIfNeeded();
    void DrawMonster(const MonsterData& data, Sprite picture);
    void DrawWorth();
    void DrawEdition();
    void DrawFullArt();
    int GroundIndex() const;
};

} // namespace ff
