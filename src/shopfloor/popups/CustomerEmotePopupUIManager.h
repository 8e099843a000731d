// The pools of emote bubbles: one for customers, one for special visitors. A request that finds its pool in use is
// dropped.
#pragma once

#include "core/CSingleton.h"
#include "core/enums/ShopEnums.h"
#include "platform/render/Sprite.h"
#include "shopfloor/popups/FloatingPopups.h"

namespace ff {

class CustomerEmotePopupUI;
class SpecialNPC;

class CustomerEmotePopupUIManager final : public CSingleton<CustomerEmotePopupUIManager>, public FloatingPopups {
public:
    void ShowUI(SceneObject& caller, Vec3 offsetPos, EEmoteType emoteType);
    /// The bubble stays `timeOffset` seconds less than usual.
    void ShowSpecialEventEmote(SceneObject& caller, Vec3 offsetPos, EEmoteType emoteType, float timeOffset);
    /// The tappable exclamation, which stays until the visitor leaves.
    void ShowNPCExclaimUI(SpecialNPC* caller, Vec3 offsetPos, ESpecialNPCType npcIndex);
    /// Leaves the visitors' bubbles alone.
    void HideAllUI();

    /// Its children are the visitors' pool.
    Handle<SceneObject> m_NPCPopupUIListGrp;
    /// By `EEmoteType`.
    List<Sprite> m_EmoteSpriteList;

private:
    void OnCreated() override;
    // After the camera and the characters have moved, so that the widgets don't trail a frame behind.
    void OnAnimate() override { AdvancePopups(); }

    List<Handle<CustomerEmotePopupUI>> m_PopupUIList;
    List<Handle<CustomerEmotePopupUI>> m_SpecialNPCPopupUIList;
};

} // namespace ff
