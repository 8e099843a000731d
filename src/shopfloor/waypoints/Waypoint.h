// A circle on the floor: either a step that characters walk on, or an area of interest that they stop to look at.
#pragma once

#include "core/enums/ShopEnums.h"
#include "platform/List.h"
#include "platform/Math.h"
#include "platform/scene/SceneObject.h"

namespace ff {

class SaleCardSelector;
class Waypoint;

using WaypointList = List<Handle<Waypoint>>;

class Waypoint : public Component {
public:
    Vec3 Position() const { return Object().Position(); }
    Quat Rotation() const { return Object().Rotation(); }
    bool IsRestricted() const { return !m_ManualDestinationWaypointAllowList.empty(); }

    // ---- Set by the scene

    bool m_IsAreaOfInterest = true;
    /// A seat: a search may start or end here, but never passes through.
    bool m_IsChairWaypoint = false;
    bool m_ForceNoInterestAreaOverlap = false;
    /// The circle's diameter.
    float m_AreaAdjustSize = 1;
    /// What an area of interest belongs to.
    EShelfType m_ShelfType = EShelfType::None;
    Handle<SaleCardSelector> m_SaleCardSelector;
    /// With entries, only play-table searches step here, and only towards or from one of them.
    WaypointList m_ManualDestinationWaypointAllowList;

    // ---- Written by `WaypointEditor`

    WaypointList m_ConnectedWaypointList;
    bool m_OverlappedWithAreaOfInterest = false;
    /// The first area that overlaps this waypoint, and its shelf.
    WaypointList m_OverlappedAreaInterestList;
    List<EShelfType> m_OverlappedShelfTypeList;
    /// Every overlapping area that has display stands, and those stands.
    WaypointList m_OverlappedSaleCardAreaInterestList;
    List<Handle<SaleCardSelector>> m_OverlappedSaleCardSelectorList;
};

} // namespace ff
