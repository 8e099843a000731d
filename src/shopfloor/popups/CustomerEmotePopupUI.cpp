#include "shopfloor/popups/CustomerEmotePopupUI.h"

#include "core/events/ShopEvents.h"
#include "platform/animation/Animation.h"
#include "platform/ui/Image.h"

namespace ff {

void CustomerEmotePopupUI::ShowEmoteUI(EEmoteType, Sprite sprite) {
    m_Image->m_Sprite = sprite;
    m_Group->SetActive(true);
    m_Anim->Restart();
}

void CustomerEmotePopupUI::SetSpecialNPCIndex(ESpecialNPCType index, SpecialNPC* /*specialNPC*/) {
    m_SpecialNPCIndex = index;
    m_CanHide = false;
    // PENDING(SpecialNPC): m_SpecialNPC = specialNPC; specialNPC->m_CurrentPopupUI = this
}

void CustomerEmotePopupUI::OnPressEmote() {
    CEventManager::QueueEvent(CEventPlayer_OnPressSpecialNPCEmote(m_SpecialNPCIndex));
}

} // namespace ff
