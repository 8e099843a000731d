// The pedestals: puts ghost cards on them, and keeps the effects of those cards in force.
#pragma once

#include "cards/display/CardDisplayScreen.h"

namespace ff {

class GhostCardSelector;
class ViewGhostCardScreen;
struct CEventPlayer_GhostCardEffectUpdated;
struct CEventPlayer_NewRoomUnlocked;

class GhostCardDisplayScreen : public CardDisplayScreen {
public:
    /// In place of a pedestal's index.
    static constexpr int kSelectedPedestal = -1;
    static constexpr int kAllPedestals = -1;

    void Init() override;
    void OnPressSelectDisplay(int index) override;
    void OnPressEditCard();
    void OnPressRemove();
    /// The viewer's two answers.
    void OnCardSelected(int cardIndex);
    void OnCardRemoved(int pedestalIndex);
    void SetCardIndex(int cardIndex);
    /// Redraws a pedestal, and recomputes every effect.
    void Evaluate3DCardDisplayUI(int specificIndex);

    Handle<GhostCardSelector> m_GhostCardSelector;
    Handle<ViewGhostCardScreen> m_ViewGhostCardScreen;
    /// What the selected pedestal's card does now.
    Handle<Label> m_EffectText;
    /// Shown while the selected pedestal is empty.
    Handle<SceneObject> m_EmptyGrp;

private:
    void OnActivated() override;
    void OnCloseScreen() override;
    void OnBackKey() override;
    void CycleTo(int index) override;
    void OnNewRoomUnlocked(const CEventPlayer_NewRoomUnlocked& event);
    void OnGhostCardEffectUpdated(const CEventPlayer_GhostCardEffectUpdated& event);

    void EvaluateCurrentCardUI();
};

} // namespace ff
