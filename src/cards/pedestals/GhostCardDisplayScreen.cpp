/*
 * Edits the player's list of displayed ghosts, where an entry is a ghost index and 0 means an
 * empty pedestal. An edit writes the list first, then redraws the sheet for the selected pedestal
 * and the card in the shop from it. Redrawing the shop also recomputes the effects and queues an
 * event that tells listeners about them.
 */
#include "cards/pedestals/GhostCardDisplayScreen.h"

#include "cards/face/CardUI.h"
#include "cards/pedestals/GhostCardSelector.h"
#include "cards/pedestals/PedestalRules.h"
#include "cards/pedestals/ViewGhostCardScreen.h"
#include "core/events/CardEvents.h"
#include "core/events/ShopEvents.h"
#include "core/sound/SoundManager.h"
#include "core/state/CPlayerData.h"
#include "platform/ui/Label.h"
#include "shopfloor/inventory/InventoryBase.h"

namespace ff {

void GhostCardDisplayScreen::OnActivated() {
    CardDisplayScreen::OnActivated();
    CEventManager::ListenWhileActive(this, &GhostCardDisplayScreen::OnNewRoomUnlocked);
    CEventManager::ListenWhileActive(this, &GhostCardDisplayScreen::OnGhostCardEffectUpdated);
}

void GhostCardDisplayScreen::Init() {
    if (ArePedestalsInUse())
        Evaluate3DCardDisplayUI(kAllPedestals);
    else
        HideCardsOnDisplay();
    // The selector gets its screen even while the pedestals are locked, because its own queries
    // depend on having been initialised.
    m_GhostCardSelector->Init(this);
}

void GhostCardDisplayScreen::OnNewRoomUnlocked(const CEventPlayer_NewRoomUnlocked&) {
    if (ArePedestalsInUse())
        Init();
}

// Evaluate3DCardDisplayUI queues this same event with false. Answering that one too would make the
// screen redraw and queue without end.
void GhostCardDisplayScreen::OnGhostCardEffectUpdated(const CEventPlayer_GhostCardEffectUpdated& event) {
    if (event.m_GetNewCard)
        Evaluate3DCardDisplayUI(kAllPedestals);
}

void GhostCardDisplayScreen::OnCloseScreen() {
    if (!m_IsScreenOpen)
        return;
    CardDisplayScreen::OnCloseScreen();
    m_GhostCardSelector->OnCloseScreen();
}

// The viewer does not close itself on the back key, so one press closes the viewer and the next
// closes this screen.
void GhostCardDisplayScreen::OnBackKey() {
    if (m_ViewGhostCardScreen->m_IsScreenOpen)
        m_ViewGhostCardScreen->CloseScreen();
    else
        CloseScreen();
}

// Going through the selector moves the camera's target and the ring along with the choice.
void GhostCardDisplayScreen::CycleTo(int index) {
    m_GhostCardSelector->OnPressCycle(index);
}

void GhostCardDisplayScreen::OnPressSelectDisplay(int index) {
    m_CurrentSelectedIndex = index;
    m_NameText->SetText(Tr("Pedestal") + " " + Text::Number(index + 1));
    EvaluateCurrentCardUI();
}

void GhostCardDisplayScreen::OnPressEditCard() {
    SoundManager::GenericConfirm();
    // An empty pedestal passes 0, which the viewer still treats as picking a card, unlike its own
    // -1 for plain browsing.
    m_ViewGhostCardScreen->OpenScreenSelectDisplay(CPlayerData::m_GhostCardDisplayedList[m_CurrentSelectedIndex]);
}

void GhostCardDisplayScreen::OnPressRemove() {
    SoundManager::GenericConfirm();
    OnCardRemoved(kSelectedPedestal);
}

void GhostCardDisplayScreen::OnCardSelected(int cardIndex) {
    SetCardIndex(cardIndex);
    m_ViewGhostCardScreen->CloseScreen();
    SoundManager::GenericConfirm();
}

void GhostCardDisplayScreen::OnCardRemoved(int pedestalIndex) {
    // Both constants are -1, so the selected pedestal has to be resolved here. Passed on as it is,
    // -1 would mean every pedestal to Evaluate3DCardDisplayUI.
    const int pedestal = pedestalIndex == kSelectedPedestal ? m_CurrentSelectedIndex : pedestalIndex;
    CPlayerData::m_GhostCardDisplayedList[pedestal] = 0;
    EvaluateCurrentCardUI();
    Evaluate3DCardDisplayUI(pedestal);
}

// Does not check whether the ghost already stands elsewhere; the viewer clears the other pedestal
// before it calls OnCardSelected.
void GhostCardDisplayScreen::SetCardIndex(int cardIndex) {
    CPlayerData::m_GhostCardDisplayedList[m_CurrentSelectedIndex] = cardIndex;
    EvaluateCurrentCardUI();
    Evaluate3DCardDisplayUI(m_CurrentSelectedIndex);
    RewindCardAnimations();
}

void GhostCardDisplayScreen::Evaluate3DCardDisplayUI(int specificIndex) {
    for (int pedestal = 0; pedestal < m_3dCardUIDisplayList.Count(); ++pedestal) {
        if (specificIndex != kAllPedestals && specificIndex != pedestal)
            continue;
        CardUI& card = *m_3dCardUIDisplayList[pedestal];
        card.Object().SetActive(ShowGhostCard(card, CPlayerData::m_GhostCardDisplayedList[pedestal]));
    }
    // Effects are sums over all the pedestals, so they are recomputed in full even when a single
    // one was redrawn.
    RecomputeGhostEffectLevels();
    CEventManager::QueueEvent(CEventPlayer_GhostCardEffectUpdated(false));
}

void GhostCardDisplayScreen::EvaluateCurrentCardUI() {
    const int ghost = CPlayerData::m_GhostCardDisplayedList[m_CurrentSelectedIndex];
    const bool holdsCard = ShowGhostCard(*m_CardUIDisplay, ghost);
    // ShowGhostCard leaves the widget untouched when it fails, so the widget has to be locked here
    // or it would stay as the previous card left it.
    m_CardUIDisplay->SetIsUnlocked(holdsCard);
    m_EmptyGrp->SetActive(!holdsCard);
    m_EffectText->SetText(holdsCard ? DescribeGhostEffect(ghost, InventoryBase::GetGhostCardCurrentLevel(ghost))
                                    : Tr("Place a ghost card here to get its bonus."));
}

} // namespace ff
