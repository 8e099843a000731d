/*
 * Shows effects by switching on a separate view and hides them by switching it off once m_Timer
 * reaches the time set for the latest effect. SpawnParticleMove builds on SpawnParticle and adds
 * an offset that OnFrame applies bit by bit. One timer and one moved effect serve the whole class,
 * so a new request restarts the display time for everything in view.
 */
#include "shopfloor/particles/UIParticleManager.h"

#include "platform/Time.h"
#include "platform/animation/ParticleSystem.h"

namespace ff {

namespace {

// Shares of the way a second: the whole way takes a hundredth of a second. It stands in for 1 /
// time when the time is zero or less.
constexpr float kInstantMoveSpeed = 100;

} // namespace

void UIParticleManager::SpawnParticle(EParticleType particleType) {
    auto& self = *Instance();
    self.m_Camera->SetActive(true);
    self.m_HasActiveParticle = true;
    self.m_Timer = 0;
    self.m_DeactivateTime = self.m_DeactivateTimeList[particleType];

    ParticleSystem& effect = *self.m_ParticleList[particleType];
    effect.Object().SetActive(true);
    effect.Play();
}

void UIParticleManager::SpawnParticleMove(EParticleType particleType, Vec3 movePos, float time) {
    auto& self = *Instance();
    // Must come before the start position is read. If the same effect is still sweeping, its
    // halfway point would otherwise become its new home.
    self.PutMovedEffectBack();
    SpawnParticle(particleType);
    self.m_CurrentParticleTransform = self.m_ParticleList[particleType]->Object();
    self.m_StartPos = self.m_CurrentParticleTransform->LocalPosition();
    self.m_TargetPos = self.m_StartPos + movePos;
    self.m_LerpTimer = 0;
    // A time of 0.5 gives a speed of 2, so a frame of 0.1 seconds adds 0.2 of the way.
    self.m_LerpSpeed = time <= 0 ? kInstantMoveSpeed : 1 / time;
}

void UIParticleManager::OnCreated() {
    if (m_Camera)
        m_Camera->SetActive(false);
}

void UIParticleManager::OnFrame() {
    if (!m_HasActiveParticle)
        return;
    if (m_CurrentParticleTransform) {
        m_LerpTimer += Time::Delta() * m_LerpSpeed;
        m_CurrentParticleTransform->SetLocalPosition(Lerp(m_StartPos, m_TargetPos, m_LerpTimer));
    }
    m_Timer += Time::Delta();
    if (m_Timer >= m_DeactivateTime) {
        // Undoes the sweep, so that the next use of the effect starts from its own place.
        PutMovedEffectBack();
        m_HasActiveParticle = false;
        m_Camera->SetActive(false);
    }
}

void UIParticleManager::PutMovedEffectBack() {
    if (m_CurrentParticleTransform)
        m_CurrentParticleTransform->SetLocalPosition(m_StartPos);
    m_CurrentParticleTransform = nullptr;
}

} // namespace ff
