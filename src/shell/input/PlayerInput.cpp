/*
 * Moves a fighter by taps and holds, or by random choices if it is run by the computer. Each frame
 * first measures the distance to the opponent, because the movement limits read it. Then a
 * player's taps are turned into dash flags or a held state, and a dash takes precedence over
 * walking. All movement ends in Step, which shifts the object along its local x axis.
 */
#include "shell/input/PlayerInput.h"

#include <cmath>

#include "platform/Application.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneObject.h"

namespace ff {

namespace {

constexpr float kReferenceAspect = 1.778f;
constexpr float kClosestDistance = 1.25f;
constexpr float kWalkSpeed = 1.5f;
constexpr float kDashSpeed = 7.5f;

// The computer's moves: the first walks forward, the next two stand, the rest walk backward.
constexpr int kMoveCount = 7;
constexpr int kFirstBackwardMove = 3;
constexpr float kLongestMove = 0.5f;

} // namespace

void PlayerInput::OnCreated() {
    const auto width = static_cast<float>(Display::Width());
    m_ScreenHalf = width / 2;
    // A screen twice as wide as high raises the limit from 5 to about 5.6; a 4:3 screen lowers it
    // to about 3.75.
    m_DeltaDistanceMax *= width / static_cast<float>(Display::Height()) / kReferenceAspect;
}

void PlayerInput::OnFrame() {
    EvaluateDeltaDistance();
    if (m_IsAi) {
        // Returning here keeps the computer's fighter from reacting to the player's taps.
        AIMovement();
        return;
    }
    EvaluateMouseDown();
    EvaluateDoubleTap();
    PlayerMovement();
}

void PlayerInput::EvaluateDeltaDistance() {
    m_DeltaDistance = std::abs(m_TargetEnemy->Position().x - m_AnimControl->Position().x);
}

// ---- Taps

void PlayerInput::EvaluateMouseDown() {
    if (Input::PointerWentDown()) {
        m_IsMouseDown = true;
        // The exact middle counts as the right half.
        if (Input::PointerPosition().x < m_ScreenHalf)
            OnTapLeft();
        else
            OnTapRight();
    }
    // Tested separately from the press: if both fall in one frame, the tap still counts but no
    // walking follows.
    if (Input::PointerWentUp())
        m_IsMouseDown = false;
}

void PlayerInput::OnTapLeft() {
    // This has to read the flag before the next line flips it. A first tap finds it false and sets
    // it; a second finds it true, starts the dash and clears it, so a third tap begins a new pair.
    m_IsDashingLeft |= m_LeftScreenTapped;
    m_LeftScreenTapped = !m_LeftScreenTapped;
    // A tap on the other half breaks the pair, so left then right doesn't dash.
    m_RightScreenTapped = false;
    m_DoubleTapTimer = 0;
}

void PlayerInput::OnTapRight() {
    m_IsDashingRight |= m_RightScreenTapped;
    m_RightScreenTapped = !m_RightScreenTapped;
    m_LeftScreenTapped = false;
    m_DoubleTapTimer = 0;
}

void PlayerInput::EvaluateDoubleTap() {
    if (!m_LeftScreenTapped && !m_RightScreenTapped)
        return;
    m_DoubleTapTimer += Time::Delta();
    // Past the limit the waiting tap is forgotten, and the next one counts as a first.
    if (m_DoubleTapTimer > m_DoubleTapResetTime)
        m_LeftScreenTapped = m_RightScreenTapped = false;
}

// ---- Movement

void PlayerInput::PlayerMovement() {
    if (m_IsDashingLeft || m_IsDashingRight)
        EvaluateDashing();
    else
        EvaluateWalking();
}

void PlayerInput::EvaluateDashing() {
    // If a right double tap arrives during a left dash, left still wins, and both flags are
    // cleared when the time is up.
    if (m_IsDashingLeft)
        DashBackward();
    else
        DashForward();
    m_DashTimer += Time::Delta();
    // Time alone ends a dash, even one that a limit keeps from moving.
    if (m_DashTimer > m_DashTimerMax) {
        m_IsDashingLeft = m_IsDashingRight = false;
        m_DashTimer = 0;
    }
}

void PlayerInput::EvaluateWalking() {
    if (!m_IsMouseDown)
        return;
    // The pointer's present place decides, so sliding across the middle turns the walk around
    // without a new tap.
    if (Input::PointerPosition().x < m_ScreenHalf)
        MoveBackward();
    else
        MoveForward();
}

void PlayerInput::AIMovement() {
    m_AiTimer += Time::Delta();
    // A move is held until its time runs out; then both the next move and its length are drawn
    // anew, up to half a second.
    if (m_AiTimer > m_AiTimerMax) {
        m_MoveIndex = Random::Range(0, kMoveCount);
        m_AiTimer = 0;
        m_AiTimerMax = Random::Range(0.0f, kLongestMove);
    }
    // Indexes 1 and 2 match neither branch, so the fighter stands still.
    if (m_MoveIndex == 0)
        MoveForward();
    else if (m_MoveIndex >= kFirstBackwardMove)
        MoveBackward();
}

void PlayerInput::MoveForward() {
    // The computer's fighter stands on the right, where +x leads away from the player, so the
    // roles of the two distance limits are swapped for it.
    if (m_CanMove && (m_IsAi ? IsAtMoveLimitMin() : IsAtMoveLimitMax()))
        Step(kWalkSpeed);
}

void PlayerInput::MoveBackward() {
    if (m_CanMove && (m_IsAi ? IsAtMoveLimitMax() : IsAtMoveLimitMin()))
        Step(-kWalkSpeed);
}

void PlayerInput::DashForward() {
    if (IsAtMoveLimitMax())
        Step(kDashSpeed);
}

void PlayerInput::DashBackward() {
    if (IsAtMoveLimitMin())
        Step(-kDashSpeed);
}

void PlayerInput::Step(float speed) {
    // Scaled by frame time, so the distance doesn't depend on frame rate: a dash of 0.2 seconds
    // covers about 1.5 units, walking as long 0.3.
    Object().SetLocalPosition(Object().LocalPosition() + kRight * (speed * Time::Delta()));
}

bool PlayerInput::IsInBoundaryMinX(float boundaryMinX) const {
    return Object().Position().x > boundaryMinX;
}

bool PlayerInput::IsInBoundaryMaxX(float boundaryMaxX) const {
    return Object().Position().x < boundaryMaxX;
}

bool PlayerInput::IsAtMoveLimitMax() const {
    // At a distance of 1.25 or less this is false, which keeps the player from walking into the
    // opponent.
    return m_DeltaDistance > kClosestDistance && IsInBoundaryMaxX(m_InputBoundaryMaxX);
}

bool PlayerInput::IsAtMoveLimitMin() const {
    return m_DeltaDistance < m_DeltaDistanceMax && IsInBoundaryMinX(m_InputBoundaryMinX);
}

} // namespace ff
