// Opens a ghost pack: rolls its one card, adds it to the collection, and reveals it tap by tap.
#pragma once

#include "cards/packs/PackRevealScreen.h"
#include "core/enums/EMonsterType.h"

namespace ff {

class Label;

class OpenGhostPackCardScreen : public PackRevealScreen {
public:
    enum class EState { PackClosed, CardFaceDown, CardGlowing, Settling, AtRest };

    /// Always opens one pack.
    void OpenScreen(int openAmount);
    /// A tap anywhere: takes the reveal one step on.
    void OnPressButton();
    void OnPressSkipAllButton();
    /// The rolled ghost, large. It is black for an index from kBlackGhostOffset on.
    void ViewCard(int cardIndex);

    EState m_State = EState::PackClosed;
    EMonsterType m_RolledMonsterType = EMonsterType::None;
    bool m_IsBlackGhostCard = false;
    bool m_IsNewCard = false;

    Handle<CardUI> m_Card;
    Handle<Animation> m_CardAnim;
    Handle<SceneObject> m_CardGlow, m_CardFront, m_CardBack;
    Handle<Label> m_CardEffectText;

private:
    void GetPackContent();
    void ChargeCard();
    Routine DelayShowGlowPulsing();
    void RevealCard();
    Routine DelayFinalizeGhostCardPose();
    void TakeFinalPose();

    RoutineId m_PulseRoutine{}, m_PoseRoutine{};
};

} // namespace ff
