/*
 * Moves a character between waypoints by interpolation, with the walked share of the leg kept in
 * m_Timer. StartPath places it and sets up the first leg; AdvanceLeg then runs once a frame until
 * it returns true. At that point the index has moved on, so IsAtPathEnd has to be asked before
 * StartLeg, which reads the waypoint after the current one.
 */
#include "shopfloor/customers/PathWalker.h"

#include "core/numbers/Chance.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/animation/Animator.h"
#include "platform/scene/SceneObject.h"
#include "shopfloor/popups/CustomerEmotePopupUIManager.h"
#include "shopfloor/waypoints/Waypoint.h"

namespace ff {

bool PathWalker::CanWalk(const Path& path) {
    if (path.Count() >= 2)
        return true;
    Log::Warning("Nobody is sent along a path of {} waypoints", path.Count());
    return false;
}

// Needs a waypoint after the current one. Each call draws a new offset, so two calls give
// different points.
Vec3 PathWalker::GetNextPosition() const {
    constexpr float kJitter = 0.035f;
    Vec3 position = m_WaypointList[m_CurrentWaypointIndex + 1]->Object().Position();
    position.x += Random::Range(-kJitter, kJitter);
    position.z += Random::Range(-kJitter, kJitter);
    return position;
}

Quat PathWalker::GetNextRotation() const {
    return m_WaypointList[m_CurrentWaypointIndex + 1]->Object().Rotation();
}

void PathWalker::StartPath(Path path) {
    m_WaypointList = std::move(path);
    m_CurrentWaypointIndex = 0;
    m_IsMoving = true;
    m_IsExiting = false;
    const SceneObject& start = CurrentWaypoint().Object();
    Object().SetPosition(start.Position());
    Object().SetRotation(start.Rotation());
    SetLeg(start.Position(), GetNextPosition());
    SetWalking(true);
}

void PathWalker::StartLeg() {
    SetLeg(Object().Position(), GetNextPosition());
    // Faces the stored target; asking GetNextPosition again would draw another point, slightly off
    // the leg.
    Object().LookAt(m_NextPosition, Object().Up());
    SetWalking(true);
}

void PathWalker::SetLeg(Vec3 from, Vec3 to) {
    m_Timer = 0;
    m_CurrentPosition = from;
    m_NextPosition = to;
    m_DistanceToNextPoint = Distance(from, to);
}

bool PathWalker::AdvanceLeg() {
    if (m_MoveSpeed != 0) {
        // With the defaults a leg 3 units long takes 2 x 3 x 5 = 30 seconds, so a frame of 0.03
        // seconds adds 0.001. A leg of no length has nothing to divide by and ends at once.
        const float legSeconds = m_TimeToNextWaypoint * m_DistanceToNextPoint * m_MoveSpeed;
        m_Timer = legSeconds > 0 ? m_Timer + Time::Delta() / legSeconds : 1;
    }
    Object().SetPosition(Lerp(m_CurrentPosition, m_NextPosition, m_Timer));
    if (m_Timer < 1)
        return false;
    m_Timer = 0;
    ++m_CurrentWaypointIndex;
    return true;
}

void PathWalker::SetWalking(bool isWalking) {
    m_Anim->SetBool("IsWalking", isWalking);
}

void PathWalker::TurnAside(float mostDegrees) {
    Object().SetRotation(Euler(0, Random::Range(-mostDegrees, mostDegrees), 0) * Object().Rotation());
}

void PathWalker::ShowEmptyShelfEmote() {
    AttemptEmote(kOtherEmotePercent, {EEmoteType::Angry, EEmoteType::Disappoint2, EEmoteType::Poop});
}

void PathWalker::AttemptEmote(int percentChance, const List<EEmoteType>& emotes) {
    // The cooldown starts whether or not anything is shown.
    if (std::exchange(m_CanShowEmote, false) && RollPercent(percentChance))
        CustomerEmotePopupUIManager::Instance()->ShowUI(Object(), {}, Random::Pick(emotes));
}

} // namespace ff
