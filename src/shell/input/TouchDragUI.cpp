/*
 * Listens for touches only while active, and switches the three objects of the marker as one.
 */
#include "shell/input/TouchDragUI.h"

#include "core/events/InputEvents.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"

namespace ff {

namespace {

constexpr float kDistanceFromCamera = 2;

} // namespace

void TouchDragUI::OnActivated() {
    CEventManager::ListenWhileActive(this, &TouchDragUI::OnTouchScreen);
    CEventManager::ListenWhileActive(this, &TouchDragUI::OnTouchReleased);
}

void TouchDragUI::OnTouchScreen(const CEventPlayer_TouchScreen&) {
    ShowMarker(true);
    // Without a main camera the marker still shows, but is not moved. Otherwise its start goes
    // under the pointer, at a depth of two units.
    if (const Camera* camera = Camera::Main())
        m_StartDragIconGrp->SetPosition(camera->ScreenToWorld({Input::PointerPosition(), kDistanceFromCamera}));
}

void TouchDragUI::ShowMarker(bool isShown) {
    SetAllActive({m_StartDragIconGrp, m_CurrentDragIconImage, m_LineRendererIcon}, isShown);
}

} // namespace ff
