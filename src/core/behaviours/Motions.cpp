/*
 * Drives an object's height, spin or glide from its own callbacks, without a target object. The
 * spin has two phases that share m_BlendingBack: a push starts the decaying turn, and a timer
 * hands over to the return. Rotation advances in fixed steps, while heights and glides are handled
 * in frames or by a tween.
 */
#include "core/behaviours/Motions.h"

#include "platform/Time.h"
#include "platform/scene/SceneObject.h"

namespace ff {
namespace {

constexpr float kSmallestSpin = 10;
constexpr float kSpinSeconds = 1.5f;
/// Shares of the remaining way in a second.
constexpr float kSpinDecay = 5;
constexpr float kReturnSpeed = 2;
constexpr float kGlideSpeed = 5;

void Turn(SceneObject& object, float degrees) {
    // Normalizing stops rounding errors from building up as the rotation is multiplied step after
    // step.
    object.SetLocalRotation(glm::normalize(object.LocalRotation() * Euler(0, degrees, 0)));
}

void SetLocalHeight(SceneObject& object, float y) {
    const Vec3 position = object.LocalPosition();
    object.SetLocalPosition({position.x, y, position.z});
}

} // namespace

void ForcePositionStay::OnCreated() {
    m_Pos = Object().Position();
}

void ForcePositionStay::OnDeactivated() {
    m_Pos = Object().Position();
}

void ForcePositionStay::OnFrame() {
    if (const Vec3 position = Object().Position(); position.y != m_Pos.y)
        Object().SetPosition({position.x, m_Pos.y, position.z});
}

void RotateAutoLerpBack::OnFirstFrame() {
    m_OriginalRotation = Object().Rotation();
}

void RotateAutoLerpBack::RotateHorizontally(float amount) {
    if (std::abs(amount) < kSmallestSpin)
        return;
    m_BlendingBack = false;
    m_Timer = 0;
    // Pushes add up, so repeated ones in one direction spin faster and opposite ones cancel out.
    // At the default multiplier an amount of 100 adds 30 degrees a second. Each push also
    // interrupts the return and restarts the full spin time.
    m_TotalRotateForce += m_SpeedMultiplier * amount;
}

void RotateAutoLerpBack::ResetRotation() {
    Object().SetRotation(m_OriginalRotation);
}

void RotateAutoLerpBack::OnFixedStep() {
    const float seconds = Time::Delta();
    if (m_BlendingBack) {
        Object().SetRotation(Lerp(Object().Rotation(), m_OriginalRotation, seconds * kReturnSpeed));
        return;
    }
    m_Timer += seconds;
    // By now the force has decayed to well under a hundredth, so the switch to the return is not
    // visible as a jolt. This step still turns; the return begins with the next.
    if (m_Timer > kSpinSeconds) {
        m_BlendingBack = true;
        m_Timer = 0;
    }
    m_TotalRotateForce = Lerp(m_TotalRotateForce, 0.0f, seconds * kSpinDecay);
    Turn(Object(), -m_TotalRotateForce * seconds);
}

void RotateConstant::OnFixedStep() {
    Turn(Object(), m_SpeedMultiplier);
}

void TransformLerpToZero::OnFrame() {
    Object().SetLocalPosition(Lerp(Object().LocalPosition(), Vec3{}, Time::Delta() * kGlideSpeed));
}

void TweenUIAnim::OnActivated() {
    // An existing tween resumes from where OnDeactivated paused it, whatever m_PlayOnStart says.
    // That flag matters only when the settings below have just been applied.
    if (m_Tween && !m_DebugUpdateSetting) {
        m_Tween->Play();
        return;
    }
    m_DebugUpdateSetting = false;
    const TweenSettings settings{m_FromPosY, m_ToPosY, m_Duration, m_EaseType, m_LoopCount, m_LoopType};
    // The tween is reused with new settings, so m_Object never gets a second one from here that
    // would compete for its height.
    if (m_Tween)
        m_Tween->m_Settings = settings;
    else
        m_Tween = m_Object->Add<Tween>(settings, SetLocalHeight);
    m_Tween->Rewind();
    if (m_PlayOnStart)
        m_Tween->Play();
}

void TweenUIAnim::OnDeactivated() {
    if (m_Tween)
        m_Tween->Pause();
}

} // namespace ff
