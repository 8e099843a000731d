// The pop-up over a play table that shows what its game earned.
#pragma once

#include "platform/scene/Component.h"

namespace ff {

class Animation;
class Label;

class StorePointPopupUI : public Component {
public:
    void ShowUI(int amount);

    Handle<Label> m_StorePointAmount;
    /// Its object is the pop-up.
    Handle<Animation> m_Anim;

private:
    void OnCreated() override;
};

} // namespace ff
