/*
 * Keeps the pop-up hidden until ShowUI switches it on, writes the amount with a plus sign and
 * plays the animation from its start.
 */
#include "shopfloor/furniture/StorePointPopupUI.h"

#include "platform/animation/Animation.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Label.h"

namespace ff {

void StorePointPopupUI::OnCreated() {
    m_Anim->Object().SetActive(false);
}

void StorePointPopupUI::ShowUI(int amount) {
    m_Anim->Object().SetActive(true);
    m_StorePointAmount->SetText("+" + std::to_string(amount));
    m_Anim->Restart();
}

} // namespace ff
