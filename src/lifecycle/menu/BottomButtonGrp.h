// The bar at the bottom of the shop. It marks the button of the screen that is open.
#pragma once

#include "platform/scene/SceneObject.h"

namespace ff {

class Tween;
struct CEventPlayer_UpdateBottomGroupUI;

class BottomButtonGrp : public Component {
public:
    void OnPressButton(int index);

    // Both by screen index.
    ObjectList m_HighlightBtnList;
    List<Handle<Tween>> m_BtnAnimList;

private:
    void OnActivated() override;
    void OnUpdateBottomGroupUI(const CEventPlayer_UpdateBottomGroupUI& event);
};

} // namespace ff
