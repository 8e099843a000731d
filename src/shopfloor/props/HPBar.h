// A hit-point bar. After damage a trail shrinks to the new value; after a heal the bar grows to it.
#pragma once

#include "platform/scene/Component.h"
#include "platform/text/Text.h"

namespace ff {

class Image;
class Label;

class HPBar final : public Component {
public:
    void UpdateHP(float hp, float hpMax, const Text& preText);
    void UpdateHPNoLerp(float hp, float hpMax, const Text& preText);
    /// `currentHP` includes the heal.
    void UpdateHealHP(float currentHP, float hpHeal, float hpMax, const Text& preText);
    void SetHPEmpty();
    void HideAfterDelay(float time);

    /// Mirrors every change, without the prefix.
    Handle<HPBar> m_ConnectedBar;
    Handle<Image> m_HPBar_Top;
    Handle<Image> m_HPBar_Delay;
    Handle<Image> m_HPBar_HealMax;
    Handle<Label> m_HPText;
    /// Fill a second.
    float m_LerpSpeed = 1;
    /// Seconds before the fill moves.
    float m_CountdownDelayTime = 1;

private:
    void OnCreated() override;
    void OnFixedStep() override;
    void SetFills(float top, float delay, float healMax);
    void MoveFill();
    Routine HideDelay(float time);

    float m_TargetPercent = 0;
    float m_TargetPercentHealMax = 0;
    /// Seconds waited so far of `m_CountdownDelayTime`.
    float m_CountdownTimer = 0;
    bool m_IsDamage = true;
    bool m_StartCountdown = false;
    bool m_IsLerping = false;
};

} // namespace ff
