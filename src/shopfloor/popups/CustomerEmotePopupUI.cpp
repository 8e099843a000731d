/*
 * Shows a mood sprite and, when bound to a special visitor, turns a press into an event. The
 * inherited m_CanHide serves both ends: while false it keeps the bubble up and lets presses
 * through.
 */
#include "shopfloor/popups/CustomerEmotePopupUI.h"

#include "core/events/ShopEvents.h"
#include "platform/animation/Animation.h"
#include "platform/ui/Image.h"
#include "shopfloor/visitors/SpecialNPC.h"

namespace ff {

void CustomerEmotePopupUI::ShowEmoteUI(EEmoteType, Sprite sprite) {
    m_Image->m_Sprite = sprite;
    m_Group->SetActive(true);
    m_Anim->Restart();
}

void CustomerEmotePopupUI::SetSpecialNPCIndex(ESpecialNPCType index, SpecialNPC* specialNPC) {
    m_SpecialNPCIndex = index;
    // Set again at each binding, because EnableHideUI left it true after the previous visitor.
    m_CanHide = false;
    specialNPC->SetCustomerEmotePopupUI(this);
}

void CustomerEmotePopupUI::OnPressEmote() {
    // The bubble may linger over a visitor who is already leaving.
    if (!m_CanHide)
        CEventManager::QueueEvent(CEventPlayer_OnPressSpecialNPCEmote(m_SpecialNPCIndex));
}

} // namespace ff
