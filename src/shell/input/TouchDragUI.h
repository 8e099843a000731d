// Shows a drag marker in the 3D view, from where the finger went down, until it lifts.
#pragma once

#include "platform/scene/Component.h"

namespace ff {

struct CEventPlayer_TouchReleased;
struct CEventPlayer_TouchScreen;

class TouchDragUI : public Component {
public:
    Handle<SceneObject> m_StartDragIconGrp;
    Handle<SceneObject> m_CurrentDragIconImage;
    Handle<SceneObject> m_LineRendererIcon;

private:
    void OnCreated() override { ShowMarker(false); }
    void OnActivated() override;
    void OnTouchScreen(const CEventPlayer_TouchScreen& event);
    void OnTouchReleased(const CEventPlayer_TouchReleased& /*event*/) { ShowMarker(false); }
    void ShowMarker(bool isShown);
};

} // namespace ff
