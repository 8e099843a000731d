/*
 * Shows health with three stacked fills, of which one jumps to its value and another catches up
 * after a pause. The Update methods set the fills and targets and arm a countdown; OnFixedStep
 * runs it down and then lets MoveFill close the gap. m_IsDamage selects which fill moves, so the
 * latest update decides the direction.
 */
#include "shopfloor/props/HPBar.h"

#include "platform/Log.h"
#include "platform/Numeric.h"
#include "platform/Time.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace ff {

namespace {

/// 1234.5 reads "1,234".
std::string Grouped(float value) {
    std::string text = std::to_string(FloorToInt(value));
    // Keeps a comma from landing right after the minus sign: -123456 becomes "-123,456". Working
    // from the right, 1234567 gets commas at 4 and then at 1.
    const int firstDigit = value < 0 ? 1 : 0;
    for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3)
        text.insert(static_cast<std::size_t>(at), ",");
    return text;
}

} // namespace

void HPBar::OnCreated() {
    SetFills(1, 1, 1);
    m_TargetPercent = m_TargetPercentHealMax = 1;
}

void HPBar::SetFills(float top, float delay, float healMax) {
    m_HPBar_Top->m_FillAmount = top;
    m_HPBar_Delay->m_FillAmount = delay;
    m_HPBar_HealMax->m_FillAmount = healMax;
}

void HPBar::UpdateHP(float hp, float hpMax, const Text& preText) {
    m_IsDamage = true;
    m_HPText->SetText(preText + Grouped(hp));
    // The maximum must not be zero, since the share is a plain division.
    m_TargetPercent = hp / hpMax;
    SetFills(m_TargetPercent, m_HPBar_Delay->m_FillAmount, 0);
    // The timer is not reset, so further hits during the pause don't prolong it.
    m_StartCountdown = true;
    // Bars may be chained but must not form a ring, or this call would never end.
    if (m_ConnectedBar)
        m_ConnectedBar->UpdateHP(hp, hpMax, {});
}

void HPBar::UpdateHPNoLerp(float hp, float hpMax, const Text& preText) {
    UpdateHP(hp, hpMax, preText);
    SetFills(m_TargetPercent, m_TargetPercent, m_TargetPercent);
    // UpdateHP has just armed the countdown, so it is called off here, along with any movement
    // under way.
    m_StartCountdown = false;
    m_IsLerping = false;
}

void HPBar::UpdateHealHP(float currentHP, float hpHeal, float hpMax, const Text& preText) {
    Log::Info("UpdateMonsterHealHPBar currentHP : {}", currentHP);
    Log::Info("UpdateMonsterHealHPBar hpHeal : {}", hpHeal);
    m_IsDamage = false;
    m_HPText->SetText(preText + Grouped(currentHP));
    // The health passed in already includes the healing. With 80 now, 30 healed and a maximum of
    // 100, the top fill starts at 0.5 and climbs to the 0.8 marked behind it.
    m_TargetPercent = (currentHP - hpHeal) / hpMax;
    m_TargetPercentHealMax = currentHP / hpMax;
    SetFills(m_TargetPercent, 0, m_TargetPercentHealMax);
    m_StartCountdown = true;
    if (m_ConnectedBar)
        m_ConnectedBar->UpdateHealHP(currentHP, hpHeal, hpMax, {});
}

void HPBar::SetHPEmpty() {
    m_TargetPercent = 0;
    SetFills(0, 0, 0);
    m_HPText->SetText({});
}

void HPBar::HideAfterDelay(float time) {
    Start(HideDelay(time));
}

Routine HPBar::HideDelay(float time) {
    co_await Wait(time);
    Object().SetActive(false);
}

void HPBar::OnFixedStep() {
    if (m_StartCountdown) {
        m_CountdownTimer += Time::Delta();
        if (m_CountdownTimer > m_CountdownDelayTime) {
            m_CountdownTimer = 0;
            m_StartCountdown = false;
            m_IsLerping = true;
        }
    }
    if (m_IsLerping)
        MoveFill();
}

void HPBar::MoveFill() {
    const float step = Time::Delta() * m_LerpSpeed;
    const float target = m_IsDamage ? m_TargetPercent : m_TargetPercentHealMax;
    // A reference, so that the assignment below changes the image itself.
    float& fill = (m_IsDamage ? m_HPBar_Delay : m_HPBar_Top)->m_FillAmount;
    // Stops exactly on the target, which is why the plain comparison below can end the movement. A
    // target already passed is taken in one step: a delay fill of 0.4 goes straight to 0.7.
    fill = m_IsDamage ? std::max(fill - step, target) : std::min(fill + step, target);
    m_IsLerping = fill != target;
}

} // namespace ff
