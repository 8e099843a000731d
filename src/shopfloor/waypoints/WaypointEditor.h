// The graph of the waypoints that are shown, and the paths over it.
//
// The search is greedy and remembers only its last step, so it relies on a floor plan without traps. A path that
// cannot be found is logged and comes back empty.
#pragma once

#include "core/CSingleton.h"
#include "shopfloor/waypoints/Waypoint.h"

namespace ff {

class CustomerWaypoint;

class WaypointEditor : public CSingleton<WaypointEditor> {
public:
    /// Needed after waypoints were shown or hidden. Runs the four steps below.
    void RefreshAllWaypointData();
    void PopulateWaypointList();
    void PopulateAreaOfInterestList();
    void CalculateConnectedWaypoint();
    void CalculateWaypointOverlapAreaInterest();

    /// One leg, found by walking back from `destination`. Each step's distance to the start is blurred by up to
    /// `randomizePathBias`. A play-table leg never fails: it is as much of the way as was found.
    WaypointList FindWayPointStartEnd(Waypoint* startPoint, Waypoint* destination, int maxEvaluateCount,
                                      bool addDestinationToPathList, const Waypoint* ignoreWaypoint,
                                      float randomizePathBias, bool goingToPlayTable) const;
    /// From the street to a shelf and out again. Sets `m_CurrentChosenDestination`.
    WaypointList FindCustomerWalkingPath();
    WaypointList FindWalkPathToCounter(bool isExit, bool useList, Waypoint* overrideDestination);
    WaypointList FindWalkPathToPlayTableChair(bool isExit, Waypoint* chairWaypoint, bool spawnAtChair);

    Handle<CustomerWaypoint> m_CustomerWaypoint;
    /// Just inside the door.
    Handle<Waypoint> m_ShopEnterPoint;
    /// In the door: every way in or out passes it.
    Handle<Waypoint> m_ShopExitPoint;
    /// Where the card trader waits.
    Handle<Waypoint> m_ShopCounterPoint;
    /// Where the lender may wait.
    WaypointList m_ShopCounterPointList;
    /// Where characters appear and disappear.
    WaypointList m_StartEndPointList;
    /// Each holds sub-groups, which hold the waypoints.
    Handle<SceneObject> m_WaypointListGrp;
    Handle<SceneObject> m_AreaOfInterestListGrp;

    /// None while no waypoint is at an area of interest.
    Handle<Waypoint> m_CurrentChosenDestination;
    WaypointList m_WaypointList;
    WaypointList m_AreaOfInterestList;

private:
    void OnCreated() override { RefreshAllWaypointData(); }

    Waypoint* ChooseDestination() const;
    WaypointList FindVisit(Waypoint* from, Waypoint* to, int shopBudget) const;
    WaypointList FindWayToDoor(Waypoint* street, int budget, bool addDoor) const;
    WaypointList FindWayToStreet(Waypoint* street, int budget) const;
};

} // namespace ff
