/*
 * Lends bubbles from two pools, so that a crowd of customers can't use up those of the special
 * visitors. Both kinds go through Follow and share the base class's list, which places and times
 * them. What sets a visitor's bubble apart is SetSpecialNPCIndex, which keeps it from timing out.
 */
#include "shopfloor/popups/CustomerEmotePopupUIManager.h"

#include "platform/scene/Pool.h"
#include "shopfloor/popups/CustomerEmotePopupUI.h"
#include "shopfloor/visitors/SpecialNPC.h"

namespace ff {

void CustomerEmotePopupUIManager::OnCreated() {
    m_PopupUIList = ChildComponents<CustomerEmotePopupUI>(*m_UIListGrp);
    m_SpecialNPCPopupUIList = ChildComponents<CustomerEmotePopupUI>(*m_NPCPopupUIListGrp);
    // Reaches only the customers' pool; the visitors' bubbles keep the state that the scene gave
    // them.
    HideAllUI();
}

void CustomerEmotePopupUIManager::ShowUI(SceneObject& caller, Vec3 offsetPos, EEmoteType emoteType) {
    ShowSpecialEventEmote(caller, offsetPos, emoteType, 0);
}

void CustomerEmotePopupUIManager::ShowSpecialEventEmote(SceneObject& caller, Vec3 offsetPos, EEmoteType emoteType,
                                                        float timeOffset) {
    if (CustomerEmotePopupUI* bubble = FirstHidden(m_PopupUIList)) {
        // The offset is passed as time already spent: with a display time of 3 seconds, an offset
        // of 1 leaves 2.
        Follow(*bubble, caller, offsetPos, timeOffset);
        bubble->ShowEmoteUI(emoteType, m_EmoteSpriteList[emoteType]);
    }
}

void CustomerEmotePopupUIManager::ShowNPCExclaimUI(SpecialNPC* caller, Vec3 offsetPos, ESpecialNPCType npcIndex) {
    if (CustomerEmotePopupUI* bubble = FirstHidden(m_SpecialNPCPopupUIList)) {
        Follow(*bubble, caller->Object(), offsetPos);
        bubble->ShowEmoteUI(EEmoteType::Exclaimation, m_EmoteSpriteList[EEmoteType::Exclaimation]);
        // Done within the same call as Follow, so no AdvancePopups can come between and treat the
        // bubble as an ordinary one.
        bubble->SetSpecialNPCIndex(npcIndex, caller);
    }
}

void CustomerEmotePopupUIManager::HideAllUI() {
    SetAllActive(ChildObjects(*m_UIListGrp), false);
}

} // namespace ff
