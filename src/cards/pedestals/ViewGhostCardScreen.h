// Browses every ghost card, the pale ones first and then the black. Opened from a pedestal, it picks the card to place.
// The screen that opened it answers the back key.
#pragma once

#include "shell/screens/ModalScreen.h"

namespace ff {

class Animation;
class CardUI;
class GhostCardDisplayScreen;
class Image;
class Label;

class ViewGhostCardScreen : public ModalScreen {
public:
    ViewGhostCardScreen() { m_ClosesOnBackKey = false; }

    /// `specificIndex` is the ghost on the pedestal that is being edited, or 0.
    void OpenScreenSelectDisplay(int specificIndex);
    void OnPressNextDisplay() { BrowseBy(1); }
    void OnPressPreviousDisplay() { BrowseBy(-1); }
    void OnPressSelectCard();

    Handle<GhostCardDisplayScreen> m_GhostCardDisplayScreen;
    Handle<CardUI> m_Card;
    Handle<Animation> m_ViewCardAnim;
    /// Shown for a card that is owned.
    Handle<SceneObject> m_RainbowBGGlow, m_CardLevelGrp;
    Handle<SceneObject> m_SelectButton;
    /// Greys the select button for a card that is not owned.
    Handle<SceneObject> m_NotOwnedGrp;
    /// The card stands on another pedestal, or on the one being edited.
    Handle<SceneObject> m_OnPedestalTick, m_OnPedestalCurrentTick;
    Handle<Image> m_EXPFillImage;
    Handle<Label> m_LevelText, m_CardAmountText, m_CardEffectText, m_CardNumberText;

private:
    static constexpr int kNoPedestal = -1;

    void OnCreated() override;
    void OnOpenScreen() override;
    void OnCloseScreen() override;

    void BrowseBy(int step);
    int PositionOf(int ghostIndex) const;
    int GhostAt(int position) const;
    void ShowCard();
    void ShowLevel(int ghostIndex);
    void EvaluateTicks();

    /// Positions are counted from 1.
    int m_CurrentIndex = 1;
    int m_MaxIndex = 0;
    int m_PaleCardCount = 0;
    /// The ghost that is shown, and the one on the pedestal that is being edited.
    int m_CurrentGhostCardIndex = 1;
    int m_SpecificIndex = kNoPedestal;
    bool m_IsSelectingCard = false;
};

} // namespace ff
