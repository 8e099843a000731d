// The shop's camera: a rig that one finger pans in its local x and y, with the field of view as the zoom. While
// something is in focus the rig follows that instead.
#pragma once

#include "platform/Math.h"
#include "platform/scene/Component.h"

namespace ff {

class Camera;
class Label;

class GameCameraMovement : public Component {
public:
    // Fields of view, in degrees.
    static constexpr float kNarrowestView = 8;
    static constexpr float kUsualView = 15;
    static constexpr float kWidestView = 25;

    /// No `caller` ends the focus and brings back the zoom from before it. `kUsualView` only ever widens the view.
    /// `isPressingCycleButton` marks a further step in a series, which keeps the zoom remembered at its start.
    void SetViewObject(SceneObject* caller, float targetFOV, bool isPressingCycleButton);
    void FocusShopEntrance();
    /// In pixels, for pop-ups: they float higher the closer the view is.
    Vec3 GetScreenPoint(Vec3 pos, Vec3 offsetPos) const;
    /// How large the floor looks beside the usual zoom: below 1 when zoomed out.
    float ViewScale() const;
    void Zoom(float deltaMagnitudeDiff, float speed);

    void EvaluateScreenDrag();
    void EvaluateZoom();
    void EvaluateFocusObject();
    void UpdateCameraPosition();

    /// Optional; shows the last zoom input.
    Handle<Label> m_DebugText;
    /// The rig.
    Handle<SceneObject> m_Camera;
    Handle<Camera> m_CameraComp;
    Handle<SceneObject> m_FocusTarget;
    float m_FocusTargetFOV = kUsualView;
    float m_LastFOV = kUsualView;

    /// The pan's bounds. Each axis is also kept within its bounds shifted by the other axis, which leaves a diagonal
    /// band; the hard limits widen that band while a finger is down.
    float m_MinPosX = 0;
    float m_MaxPosX = 10;
    float m_MinPosY = 0;
    float m_MaxPosY = 10;
    float m_MinHardLimit = 0.1f;
    float m_MaxHardLimit = 0.1f;
    float m_MinHardLimitY = 0.1f;
    float m_MaxHardLimitY = 0.1f;
    /// Pan for a drag across the whole screen. The first also scales the zoom.
    float m_ScrollSpeed = 1;
    float m_ScrollSpeedY = 1;

    /// Where the pan is heading, and where it is.
    float m_PosX = 0;
    float m_PosY = 0;
    float m_LerpPosX = 0;
    float m_LerpPosY = 0;

private:
    void OnFrame() override;
};

} // namespace ff
