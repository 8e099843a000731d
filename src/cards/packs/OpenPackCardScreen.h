// Opens card packs: one card by card, or many at once on a grid. The cards are rolled and put in the albums before
// anything is shown; the fame that they are worth is paid when the player leaves, and saved with them before that.
#pragma once

#include "cards/packs/PackRevealScreen.h"
#include "core/state/CardVariant.h"
#include "platform/render/Sprite.h"

namespace ff {

class Label;
struct CEventPlayer_CustomCallAddCardPack;
struct CEventPlayer_FinishedCorvelWatchAd;
struct CEventPlayer_SettleRewards;

class OpenPackCardScreen : public PackRevealScreen {
public:
    enum class EState { PackClosed, CardFaceDown, CardShown, FinalView, Counting, Collect };

    /// `packTypeIndex` is 0 to 3 for the collection packs and 4 to 7 for the foil packs.
    void OpenScreen(int packTypeIndex, bool multiPackOpen, int openAmount, bool isAllDestinyCard);
    /// A tap anywhere: takes the reveal one step on.
    void OnPressButton();
    void OnPressSkipAllButton();
    void OnPressWatchAd();
    /// Doubles this opening's fame, once.
    void GetDoubleFame();

    /// A tap on the grid.
    void OnPressViewCardButton();
    void OnPressViewCardIndexButton(int entry) { ViewCard(entry); }
    void OnPressViewNextCard(bool isPrevious);
    void ViewCard(int entry);

    /// Rolls one pack of `m_PackTypeIndex` onto the end of the rolled lists.
    void GetPackContent(bool clearList);
    int RolledCount() const { return m_RolledMonsterTypeList.Count(); }
    CardVariant RolledCard(int entry) const;

    // ---- The opening

    EState m_State = EState::PackClosed;
    int m_PackTypeIndex = 0;
    bool m_IsAllDestinyCard = false;
    /// One entry for each card. An artifact has its own monster type.
    List<EMonsterType> m_RolledMonsterTypeList;
    List<ECardBorderType> m_RolledBorderTypeList;
    List<bool> m_RolledIsFoilList, m_RolledIsDimensionCardList, m_IsNewlList;
    bool m_HasRolledArtifact = false;
    EMonsterType m_RolledArtifact = EMonsterType::None;
    int m_TotalFameGet = 0;

    // ---- The scene

    /// By pack type: the closed wrapper, and its upper and lower half.
    List<Sprite> m_PackFullSpriteList, m_PackTopSpriteList, m_PackSpriteList;
    /// Shown on a foil pack.
    ObjectList m_FoilList;
    Handle<Label> m_TapToContinueText, m_CardTypeText, m_ViewCardTypeText, m_FameTotalText, m_FameTotalDoubleText;
    Handle<Animation> m_CardTypeTextEnterAnim, m_FoilTextAnim;
    /// The four cards that flip, and the same four side by side.
    List<Handle<CardUI>> m_CardList, m_AllEnterCardList;
    List<Handle<Animation>> m_CardAnimList;
    ObjectList m_AllEnterNewCardGrpList;
    /// The grid: a child for each cell, and the button over them all.
    Handle<SceneObject> m_MultiOpenAllCardGrp, m_MultiOpenNewCardGrp, m_MultiPackViewCardBlocker;
    /// The origin of the grid's hit test, and the points one unit along its rows and down its columns.
    Handle<SceneObject> m_TestPos, m_TestPos2, m_TestPosBtm;
    Handle<SceneObject> m_WatchAdGrp, m_CannotWatchAdBtnGrp, m_WatchAdLoadingBtnGrp;

private:
    void OnCreated() override;
    void OnActivated() override;
    void OnFrame() override;
    void CustomCallAddCardPack(const CEventPlayer_CustomCallAddCardPack& event);
    void OnFinishedCorvelWatchAd(const CEventPlayer_FinishedCorvelWatchAd& event);
    void OnSettleRewards(const CEventPlayer_SettleRewards& event);

    // OpenPackCardScreen_Roll.cpp
    void ClearRolledLists();
    void AppendRolled(CardVariant card, bool isDimensionCard);
    bool EvaluateGetArtifactCard();
    bool RollIsDimensionCard();

    // OpenPackCardScreen.cpp
    void ResetOpening();
    void AddRolledCardsToAlbums();
    void DrawRolled(CardUI& card, int entry) const;
    void OpenSinglePackScreen();
    void OpenMultiPackScreen();
    void StartCountUp();
    void StopCountUp();
    void ShowFameTotals();
    /// The doubled fame until it is paid, and 0 from then on.
    int FameDue() const;
    int TakeFameDue();
    void Collect();

    // OpenPackCardScreen_Reveal.cpp
    void FlipCard();
    void DismissCard();
    Routine DelayShowFoilGlow();
    Routine DelayShowDimensionGlow();
    void HideCardTrimmings();
    void ShowFinalView();
    void ShowAdvertGroup();
    void ShowCardTypeName(Label& label, int entry);
    Routine RevealAllFinalCard();
    Routine RevealAllMultiPackCard();
    void DetectTouchPosToXYIndex();

    List<Handle<CardUI>> m_MultiOpenAllCardList;
    ObjectList m_MultiOpenNewCardGrpList;

    bool m_IsOpeningMultiPack = false;
    bool m_IsFoilPack = false;
    /// A destiny card came out: in the pack being rolled, and anywhere in this opening.
    bool m_HasRolledDimensionCard = false;
    bool m_HasDimensionCard = false;
    bool m_HasGetDoubleFame = false;
    bool m_HasPaidFame = false;
    bool m_IsWatchingAd = false;
    int m_CurrentOpenedCardIndex = 0;
    int m_CurrentViewCardIndex = -1;
    /// The grid cell of the last tap, or -1 outside the grid.
    int m_TouchPosToXIndex = -1, m_TouchPosToYIndex = -1;
    RoutineId m_FoilGlowRoutine{}, m_DimensionGlowRoutine{};

    bool m_StartLerpFameTotal = false;
    /// The shares of the plain and of the doubled total that have been counted.
    float m_FameTotalTextLerpTimer = 0;
    float m_FameTotalDoubleTextLerpTimer = 0;
    /// The two totals as they are shown.
    int m_FameTotalLerp = 0, m_FameTotalDoubleLerp = 0;
};

} // namespace ff
