/*
 * Rebuilds the graph from what is shown in the scene: first the two lists of circles, then the
 * links between walkable ones, then the areas that each of those overlaps. Links and overlaps both
 * mean that two circles touch. The last two steps read the lists of the first two, so the order in
 * `RefreshAllWaypointData` matters, and the results stay on the waypoints until the next refresh.
 */
#include "shopfloor/waypoints/WaypointEditor.h"

#include "shopfloor/customers/CustomerWaypoint.h"

namespace ff {
namespace {

WaypointList ShownWaypoints(const SceneObject* group, bool areasOfInterest) {
    WaypointList found;
    if (!group)
        return found;
    // Scene order is kept, and `ChooseDestination` depends on it.
    for (const SceneObject* subGroup : group->Children())
        for (const SceneObject* object : subGroup->Children()) {
            Waypoint* waypoint = object->IsShown() ? object->Get<Waypoint>() : nullptr;
            if (waypoint && waypoint->m_IsAreaOfInterest == areasOfInterest)
                found.push_back(waypoint);
        }
    return found;
}

// Sizes are diameters, so circles of 1 and 2 touch up to a distance of 1.5, that distance
// included.
bool Touch(const Waypoint& a, const Waypoint& b) {
    return Distance(a.Position(), b.Position()) - a.m_AreaAdjustSize / 2 - b.m_AreaAdjustSize / 2 <= 0;
}

} // namespace

void WaypointEditor::RefreshAllWaypointData() {
    PopulateWaypointList();
    PopulateAreaOfInterestList();
    CalculateConnectedWaypoint();
    CalculateWaypointOverlapAreaInterest();
    if (m_CustomerWaypoint) {
        m_CustomerWaypoint->m_WaypointList = m_WaypointList;
        m_CustomerWaypoint->m_AreaOfInterestList = m_AreaOfInterestList;
    }
}

void WaypointEditor::PopulateWaypointList() {
    m_WaypointList = ShownWaypoints(m_WaypointListGrp, false);
}

void WaypointEditor::PopulateAreaOfInterestList() {
    m_AreaOfInterestList = ShownWaypoints(m_AreaOfInterestListGrp, true);
}

void WaypointEditor::CalculateConnectedWaypoint() {
    // Without this, each refresh would add the same links again.
    for (Waypoint* waypoint : m_WaypointList)
        waypoint->m_ConnectedWaypointList.clear();
    for (int i = 0; i < m_WaypointList.Count(); ++i) {
        Waypoint& earlier = *m_WaypointList[i];
        // Starting after `i` visits each pair once and links no waypoint to itself; 4 waypoints
        // make 6 pairs.
        for (int k = i + 1; k < m_WaypointList.Count(); ++k) {
            Waypoint& later = *m_WaypointList[k];
            if (Touch(earlier, later)) {
                earlier.m_ConnectedWaypointList.push_back(later);
                later.m_ConnectedWaypointList.push_back(earlier);
            }
        }
    }
}

void WaypointEditor::CalculateWaypointOverlapAreaInterest() {
    for (Waypoint* waypoint : m_WaypointList) {
        waypoint->m_OverlappedWithAreaOfInterest = false;
        waypoint->m_OverlappedAreaInterestList.clear();
        waypoint->m_OverlappedShelfTypeList.clear();
        waypoint->m_OverlappedSaleCardAreaInterestList.clear();
        waypoint->m_OverlappedSaleCardSelectorList.clear();
        // Checked after clearing, so a waypoint that is forced off ends up with empty lists.
        if (waypoint->m_ForceNoInterestAreaOverlap)
            continue;
        for (Waypoint* area : m_AreaOfInterestList) {
            if (!Touch(*area, *waypoint))
                continue;
            // First means first in list order, not nearest.
            if (!waypoint->m_OverlappedWithAreaOfInterest) {
                waypoint->m_OverlappedWithAreaOfInterest = true;
                waypoint->m_OverlappedAreaInterestList.push_back(area);
                waypoint->m_OverlappedShelfTypeList.push_back(area->m_ShelfType);
            }
            if (area->m_SaleCardSelector) {
                // The two lists grow together, so one index fits an area and its stand.
                waypoint->m_OverlappedSaleCardAreaInterestList.push_back(area);
                waypoint->m_OverlappedSaleCardSelectorList.push_back(area->m_SaleCardSelector);
            }
        }
    }
}

} // namespace ff
