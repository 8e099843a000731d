/*
 * Repositions or turns objects every frame after a target or the pointer, and copies a label's
 * text on showing. The followers that keep a distance measure it once, in world space, and apply
 * it in each later frame. FollowObject also carries its target over a hidden spell through
 * m_LastFollowTarget.
 */
#include "core/behaviours/Followers.h"

#include "core/manager/GameLife.h"
#include "platform/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderers.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Label.h"

namespace ff {

void FollowDamping::OnFirstFrame() {
    if (!m_FollowTarget)
        return;
    m_PosOffset = Object().Position() - m_FollowTarget->Position();
    // Once detached, the object no longer moves rigidly with its parent, which would defeat the
    // trailing.
    Object().SetParentKeepingWorld(nullptr);
}

void FollowDamping::OnFrame() {
    if (!m_FollowTarget) {
        Object().Destroy();
        return;
    }
    // At speed 20 a frame of 0.016 s covers 0.32 of the way. From 0.05 s on the share is held at
    // 1, so a slow frame lands on the target instead of overshooting it.
    const float share = Clamp01(Time::Delta() * m_Speed);
    Object().SetPosition(Lerp(Object().Position(), m_FollowTarget->Position() + m_PosOffset, share));
    Object().SetRotation(Lerp(Object().Rotation(), m_FollowTarget->Rotation(), share));
}

void FollowMouse::OnFirstFrame() {
    constexpr float kSecondsUntilDeviceIsKnown = 0.5f;
    // Until this wait ends, the offset applies on a desktop too.
    After(kSecondsUntilDeviceIsKnown, [this] {
        if (!GameLife::m_IsMobile)
            m_PosOffset = {};
    });
}

void FollowMouse::OnFrame() {
    if (const Camera* camera = Camera::Main())
        Object().SetPosition(camera->ScreenToWorld(Vec3(Input::PointerPosition(), m_OffsetZ)) + m_PosOffset);
}

void FollowMouse::DetectTouchPressure() {
    if (Input::IsTouchSupported() && !Input::Touches().empty())
        m_TouchPressure = Input::Touches().front().pressure;
}

void FollowObject::SetFollowTarget(SceneObject& followTarget) {
    m_Target = followTarget;
}

void FollowObject::OnCreated() {
    // Target minus own position, the opposite sign to FollowDamping, which is why OnFrame
    // subtracts it. A target set later does not change it.
    if (m_Target)
        m_PosOffset = m_Target->Position() - Object().Position();
}

void FollowObject::OnActivated() {
    // A target assigned while hidden takes precedence over the remembered one.
    if (!m_Target)
        m_Target = m_LastFollowTarget;
}

void FollowObject::OnDeactivated() {
    if (!m_IgnoreDisableTarget)
        m_LastFollowTarget = std::exchange(m_Target, nullptr);
}

void FollowObject::OnFrame() {
    if (!m_Target)
        return;
    Vec3 position = m_Target->Position();
    if (m_MaintainCurrentPos)
        position -= m_PosOffset;
    else if (m_IgnoreY)
        position.y = Object().Position().y;
    Object().SetPosition(position);
}

void FollowText::OnActivated() {
    m_Text->SetText(m_FollowText->GetText());
}

void LookAt::OnFrame() {
    Vec3 point = Object().Position();
    point.x = target->Position().x;
    Object().LookAt(point);
}

void UpdateLineRendererPosition::OnCreated() {
    m_Line = Object().Get<LineRenderer>();
}

void UpdateLineRendererPosition::OnActivated() {
    // Collapses the line to no length, so its former end points do not show before OnFrame sets
    // new ones.
    m_Line->m_Points = {Vec3{}, Vec3{}};
}

void UpdateLineRendererPosition::OnFrame() {
    constexpr float kPairLength = 4; // The texture repeats in pairs.
    const Vec3 start = m_StartPosObject->Position();
    const Vec3 end = m_MouseFollowObject->Position();
    m_Line->m_Points = {start, end};
    // A distance of 10 gives 2.5 pairs, rounded up to 3, hence 6 repeats. Whole pairs keep the
    // pattern complete at the end. Depth is left out of the distance.
    m_Line->m_Material.Edit().tiling = {2 * std::ceil(Distance(Vec2(start), Vec2(end)) / kPairLength), 1};
}

} // namespace ff
