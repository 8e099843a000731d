/*
 * Replays a button's tween when it is pressed and, on an event, switches a screen's highlight;
 * indices go unchecked, so both lists must cover every screen.
 */
#include "lifecycle/menu/BottomButtonGrp.h"

#include "core/events/ScreenEvents.h"
#include "platform/animation/Tween.h"

namespace ff {

void BottomButtonGrp::OnPressButton(int index) {
    m_BtnAnimList[index]->Restart();
}

void BottomButtonGrp::OnActivated() {
    CEventManager::ListenWhileActive(this, &BottomButtonGrp::OnUpdateBottomGroupUI);
}

void BottomButtonGrp::OnUpdateBottomGroupUI(const CEventPlayer_UpdateBottomGroupUI& event) {
    m_HighlightBtnList[event.m_ScreenIndex]->SetActive(event.m_IsOpenUI);
}

} // namespace ff
