// What the sale stands and the pedestals share: a row of places in the shop that each show a card, and a sheet that
// edits one of them while the camera frames it.
#pragma once

#include "platform/List.h"
#include "shell/screens/ModalScreen.h"

namespace ff {

class Animation;
class CardUI;
class Label;
struct CEventPlayer_FinishHideLoadingScreen;
struct CFabEvent_FinishPlayfabDataLoading;

class CardDisplayScreen : public ModalScreen {
public:
    /// Draws the places from the player's state, once that is loaded.
    virtual void Init() = 0;
    virtual void OnPressSelectDisplay(int index) = 0;
    void OnPressNextDisplay() { CycleBy(1); }
    void OnPressPreviousDisplay() { CycleBy(-1); }
    bool HasCardOnDisplay() const;

    Handle<Label> m_NameText;
    /// The selected place's card, on the sheet.
    Handle<CardUI> m_CardUIDisplay;
    /// The cards in the shop, by place.
    List<Handle<CardUI>> m_3dCardUIDisplayList;
    List<Handle<Animation>> m_3dCardAnimList;
    Handle<Animation> m_TopCanvasFadeAnim;

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnOpenScreen() override;
    void OnCloseScreen() override;

    /// Moves the selection, the camera and the ring to a place.
    virtual void CycleTo(int index) = 0;

    void HideCardsOnDisplay();
    /// A card that was just put up falls in step with the others.
    void RewindCardAnimations();

    int m_CurrentSelectedIndex = 0;

private:
    void OnFinishPlayfabDataLoading(const CFabEvent_FinishPlayfabDataLoading& event);
    void OnFinishHideLoadingScreen(const CEventPlayer_FinishHideLoadingScreen& event);
    void CycleBy(int step);

    bool m_HasInit = false;
    /// The places that the arrows go round.
    int m_MaxUnlockedDisplayCount = 0;
};

} // namespace ff
