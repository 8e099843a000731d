/*
 * Adapts a camera to the screen once, at creation, and then eases it every frame towards its home
 * position. Home is recorded before the first easing step, so the offset is measured from where
 * the object was placed.
 */
#include "shell/camera/CameraMovement.h"

#include "platform/Application.h"
#include "platform/Time.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"

namespace ff {
namespace {

// Width over height.
constexpr float kReferenceRatio = 1.778f;
constexpr float kSquarishRatio = 1.5f;
constexpr float kDegreesPerRatio = 15;

} // namespace

void CameraMovement::OnCreated() {
    m_Home = Object().Position();
    const float ratio = static_cast<float>(Display::Width()) / static_cast<float>(Display::Height());
    // At the reference ratio the scale is 1. A 4:3 screen gives about 1.25, which turns bounds of
    // 1.5 into 1.875; wider screens narrow them.
    const float boundScale = 2 - ratio / kReferenceRatio;
    m_CamBoundMinX *= boundScale;
    m_CamBoundMaxX *= boundScale;
    if (auto* camera = Object().Get<Camera>(); camera && ratio < kSquarishRatio)
        camera->m_FieldOfView += Clamp01(ratio - 1) * kDegreesPerRatio;
}

void CameraMovement::OnFrame() {
    const Vec3 now = Object().Position();
    // Each step covers a share of the remaining gap: at 60 frames per second and a speed of 2.5,
    // about 4 percent.
    Object().SetPosition({Lerp(now.x, m_Home.x, Time::Delta() * m_LerpSpeedX),
                          Lerp(now.y, m_Home.y + m_PosOffset.y, Time::Delta() * m_LerpSpeedY),
                          Lerp(now.z, m_Home.z + m_PosOffset.z, Time::Delta() * m_LerpSpeedZ)});
}

} // namespace ff
