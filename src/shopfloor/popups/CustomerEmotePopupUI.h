// A bubble that shows a customer's mood, or that a special visitor waits to be spoken to.
#pragma once

#include "core/enums/ShopEnums.h"
#include "platform/render/Sprite.h"
#include "shopfloor/popups/FloatingPopups.h"

namespace ff {

class Animation;
class Image;
class SpecialNPC;

class CustomerEmotePopupUI final : public FloatingPopup {
public:
    void ShowEmoteUI(EEmoteType emoteType, Sprite sprite);
    /// Binds the bubble to a visitor. It then stays until `EnableHideUI`.
    void SetSpecialNPCIndex(ESpecialNPCType index, SpecialNPC* specialNPC);
    void EnableHideUI() { m_CanHide = true; }
    void OnPressEmote();

    Handle<SceneObject> m_Group;
    Handle<Image> m_Image;
    Handle<Animation> m_Anim;

private:
    ESpecialNPCType m_SpecialNPCIndex = ESpecialNPCType::None;
};

} // namespace ff
