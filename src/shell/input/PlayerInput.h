// Moves a fighter of a side-view duel along x. Holding a half of the screen walks that way, and a double tap dashes.
// The player stands to the left of the opponent; a computer fighter stands to the right and walks at random.
#pragma once

#include "platform/scene/Component.h"

namespace ff {

class PlayerInput : public Component {
public:
    void OnTapLeft();
    void OnTapRight();
    // One frame's step. Forward is towards +x.
    void MoveForward();
    void MoveBackward();
    void DashForward();
    void DashBackward();

    bool IsInBoundaryMinX(float boundaryMinX) const;
    bool IsInBoundaryMaxX(float boundaryMaxX) const;
    /// There is room to close in, and room to back away.
    bool IsAtMoveLimitMax() const;
    bool IsAtMoveLimitMin() const;

    // Animation events: a fighter on the ground can't walk.
    void OnFallEvent() { m_CanMove = false; }
    void OnGetUpEvent() { m_CanMove = true; }

    bool m_IsAi = false;
    /// The fighter's body and the opponent, between which the distance is measured.
    Handle<SceneObject> m_AnimControl;
    Handle<SceneObject> m_TargetEnemy;
    /// World units apart at the most, for a 16:9 screen. It is scaled to the real one at creation.
    float m_DeltaDistanceMax = 5;
    /// World x between which the fighter keeps.
    float m_InputBoundaryMinX = -4.5f;
    float m_InputBoundaryMaxX = 4.5f;
    /// Seconds that a first tap waits for its second, and that a dash lasts.
    float m_DoubleTapResetTime = 0.7f;
    float m_DashTimerMax = 0.2f;

private:
    void OnCreated() override;
    void OnFrame() override;
    void EvaluateDeltaDistance();
    void EvaluateMouseDown();
    void EvaluateDoubleTap();
    void PlayerMovement();
    void EvaluateDashing();
    void EvaluateWalking();
    void AIMovement();
    void Step(float speed);

    bool m_CanMove = true;
    bool m_IsMouseDown = false;
    /// World units between the two, along x.
    float m_DeltaDistance = 0;
    /// Pixels.
    float m_ScreenHalf = 0;
    /// A first tap is waiting for its second.
    bool m_LeftScreenTapped = false;
    bool m_RightScreenTapped = false;
    /// Seconds.
    float m_DoubleTapTimer = 0;
    bool m_IsDashingLeft = false;
    bool m_IsDashingRight = false;
    /// Seconds into the dash, and into the opponent's move and how long that lasts.
    float m_DashTimer = 0;
    float m_AiTimer = 0;
    float m_AiTimerMax = 0.5f;
    int m_MoveIndex = 0;
};

} // namespace ff
