/*
 * Opens the dialog when the bubble of this screen's own visitor is pressed, plays speeches in it,
 * and ends the visit.
 */
#include "management/visitors/VisitorScreen.h"

#include "core/events/ShopEvents.h"

namespace ff {

void VisitorScreen::OnCreated() {
    m_ClosesOnBackKey = false;
    m_Conversation->Init(this);
}

void VisitorScreen::OnActivated() {
    ModalScreen::OnActivated();
    CEventManager::ListenWhileActive(this, &VisitorScreen::OnPressSpecialNPCEmote);
}

void VisitorScreen::OnPressSpecialNPCEmote(const CEventPlayer_OnPressSpecialNPCEmote& event) {
    if (event.m_NPCIndex == m_TargetNPCIndex && !m_IsScreenOpen)
        OpenScreen();
}

void VisitorScreen::Say(const Speech& speech) {
    m_Conversation->SetMessageList(speech);
    m_Conversation->SetConversationVisible(true);
}

void VisitorScreen::EndVisit() {
    // Presses are turned off first, so the dialog cannot be advanced while the visitor is being
    // sent out.
    m_Conversation->SetEnablePress(false);
    CEventManager::QueueEvent(CEventPlayer_CallNPCExitShop(m_TargetNPCIndex));
    OnCloseScreen();
}

} // namespace ff
