// A character that walks a list of waypoints leg by leg: what customers and special visitors have in common.
#pragma once

#include "core/enums/ShopEnums.h"
#include "platform/List.h"
#include "platform/Math.h"
#include "platform/scene/Component.h"

namespace ff {

class Animator;
class CustomerWaypoint;
class FigureRenderer;
class Waypoint;

class PathWalker : public Component {
public:
    using Path = List<Handle<Waypoint>>;

    /// A path needs a start and an end. One that is too short is logged, and nobody may be sent along it.
    static bool CanWalk(const Path& path);

    /// The waypoint ahead, a little off its centre so that people don't walk in single file.
    Vec3 GetNextPosition() const;
    Quat GetNextRotation() const;
    void ShowEmptyShelfEmote();

    Handle<CustomerWaypoint> m_CustomerManager;
    Handle<Animator> m_Anim;
    Handle<FigureRenderer> m_Mesh;
    /// A leg lasts `m_TimeToNextWaypoint` x its length x this many seconds: less is faster, and 0 stands still.
    float m_MoveSpeed = 5;
    /// In the shop, or on the way there.
    bool m_IsActive = false;

protected:
    static constexpr int kHappyEmotePercent = 60;
    static constexpr int kOtherEmotePercent = 40;

    /// Stands on the path's first waypoint, turned as that is, with the first leg ahead.
    void StartPath(Path path);
    /// Turns to the waypoint ahead, and starts the leg from where the character stands.
    void StartLeg();
    /// Walks for one frame. On reaching the waypoint ahead it makes that the current one, and returns true.
    bool AdvanceLeg();
    bool IsAtPathEnd() const { return m_CurrentWaypointIndex + 1 >= m_WaypointList.Count(); }
    Waypoint& CurrentWaypoint() const { return *m_WaypointList[m_CurrentWaypointIndex]; }
    void SetLeg(Vec3 from, Vec3 to);
    void SetWalking(bool isWalking);
    void TurnAside(float mostDegrees);
    void AttemptEmote(int percentChance, const List<EEmoteType>& emotes);

    Path m_WaypointList;
    Path m_WaypointExitList;
    /// The waypoint that the current leg starts from.
    int m_CurrentWaypointIndex = 0;
    /// The share of the leg that is walked. While a customer stands or plays, seconds.
    float m_Timer = 0;
    bool m_IsMoving = false;
    /// The next end of a path is the end of the visit.
    bool m_IsExiting = false;
    bool m_CanShowEmote = true;

private:
    /// Seconds a world unit, before `m_MoveSpeed`; and the leg's length, in world units.
    float m_TimeToNextWaypoint = 2;
    float m_DistanceToNextPoint = 0;
    Vec3 m_CurrentPosition{};
    Vec3 m_NextPosition{};
};

} // namespace ff
