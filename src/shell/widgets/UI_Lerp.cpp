/*
 * Runs an endless cycle: the object waits at the start mark, speeds up towards the end mark, waits
 * there and jumps back. Both marks are read anew while it moves, so they may move too.
 */
#include "shell/widgets/UI_Lerp.h"

#include "platform/Application.h"
#include "platform/Time.h"
#include "platform/scene/SceneObject.h"

namespace ff {

void UI_Lerp::OnFrame() {
    switch (m_Phase) {
    case EPhase::AtStart:
        m_SelfTransform->SetPosition(m_StartPos->Position() + m_StartOffset);
        if (Hold(m_StartHoldTime))
            m_Phase = EPhase::Moving;
        break;
    case EPhase::Moving: Move(); break;
    case EPhase::AtEnd:
        if (Hold(m_EndHoldTime)) {
            m_LerpPercent = m_LerpPercentAcceleration = m_DragDownLerpPercent = 0;
            m_Phase = EPhase::AtStart;
        }
        break;
    }
}

// Both waits share one timer, which is cleared when a wait ends so that the next starts from 0.
bool UI_Lerp::Hold(float seconds) {
    m_HoldTimer += Time::Delta();
    if (m_HoldTimer < seconds)
        return false;
    m_HoldTimer = 0;
    return true;
}

void UI_Lerp::Move() {
    const float dt = Time::Delta();
    // This value serves as the speed and feeds its own growth: with `dt` 0.1 and `m_LerpSpeed` 1
    // it goes 0.1, 0.21, 0.331.
    m_LerpPercentAcceleration += dt * (m_LerpSpeed + m_LerpPercentAcceleration);
    m_LerpPercent += dt * m_LerpPercentAcceleration;

    Vec3 position = Lerp(m_StartPos->Position() + m_StartOffset, m_EndPos->Position() + m_EndOffset, m_LerpPercent);
    if (m_EnableUpDownPosAdd) {
        m_DragDownLerpPercent += dt * m_LerpSpeed * m_UpDownLerpSpeed;
        // The second factor shrinks to 0 on the way, so the detour is gone on arrival.
        const float dip = Clamp01(m_DragDownLerpPercent * (1 - m_LerpPercent));
        position.y += m_UpDownScreenPercent * static_cast<float>(Display::Height()) * dip;
    }
    m_SelfTransform->SetPosition(position);
    if (m_LerpPercent >= 1)
        m_Phase = EPhase::AtEnd;
}

} // namespace ff
