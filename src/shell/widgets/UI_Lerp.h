// Shows a drag gesture: moves a pointer from one mark to another, ever faster, pauses, and starts over.
#pragma once

#include "platform/Math.h"
#include "platform/scene/Component.h"

namespace ff {

class UI_Lerp : public Component {
public:
    Handle<SceneObject> m_SelfTransform;
    /// The marks may move. The offsets are in pixels.
    Handle<SceneObject> m_StartPos, m_EndPos;
    Vec3 m_StartOffset{};
    Vec3 m_EndOffset{};
    /// How fast the move gathers pace, a share of the way a second squared; then the seconds held at each end.
    float m_LerpSpeed = 3;
    float m_StartHoldTime = 1;
    float m_EndHoldTime = 1;

    /// A dip on the way, as deep as this share of the screen's height at most.
    bool m_EnableUpDownPosAdd = true;
    float m_UpDownScreenPercent = -0.25f;
    float m_UpDownLerpSpeed = 1.7f;

private:
    enum class EPhase { AtStart, Moving, AtEnd };

    void OnFrame() override;
    /// True when the pause is over.
    bool Hold(float seconds);
    void Move();

    EPhase m_Phase = EPhase::AtStart;
    /// Seconds held at this end; then shares of the way, from 0 to 1, and their rates a second.
    float m_HoldTimer = 0;
    float m_LerpPercent = 0;
    float m_LerpPercentAcceleration = 0;
    float m_DragDownLerpPercent = 0;
};

} // namespace ff
