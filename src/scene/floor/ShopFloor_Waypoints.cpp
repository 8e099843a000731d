#include "platform/Fault.h"
#include "platform/Numeric.h"
#include "scene/floor/FloorParts.h"
#include "shopfloor/waypoints/WaypointEditor.h"

namespace ff::scene {
namespace {

/// A step's diameter over the spacing: it touches the next step on its lane, and none across a corner.
constexpr float kStepSizeShare = 1.1f;
constexpr float kSamePlace = 0.01f;
/// An area lies at the furniture's front edge, and reaches the nearest step or the nearest three.
constexpr Vec3 kAreaOffset{0, 0, -0.08f};
constexpr float kNarrowArea = 0.11f;
constexpr float kWideArea = 0.19f;

std::string RoomName(int room) {
    return "Room" + std::to_string(room);
}

Waypoint* FindStep(const WaypointList& steps, Vec3 position) {
    for (Waypoint* step : steps)
        if (Distance(step->Object().LocalPosition(), position) < kSamePlace)
            return step;
    return nullptr;
}

Waypoint& StepAt(const WaypointList& steps, Vec3 position) {
    Waypoint* step = FindStep(steps, position);
    if (!step)
        RaiseFault("The floor plan names a spot that is on no lane");
    return *step;
}

/// Lanes that cross share the step at the crossing.
void LayLanes(SceneObject& group, const List<Lane>& lanes, float spacing, WaypointList& steps) {
    for (const Lane& lane : lanes)
        for (int corner = 1; corner < lane.Count(); ++corner) {
            const Vec3 from = lane[corner - 1], to = lane[corner];
            const int count = std::max(RoundToInt(Distance(from, to) / spacing), 1);
            for (int i = 0; i <= count; ++i) {
                const Vec3 position = Lerp(from, to, static_cast<float>(i) / static_cast<float>(count));
                if (FindStep(steps, position))
                    continue;
                Waypoint& step =
                    AddWaypoint(group, "Step" + std::to_string(steps.Count()), position, spacing * kStepSizeShare);
                step.Object().SetLocalRotation(LookRotation(to - from));
                steps.push_back(step);
            }
        }
}

} // namespace

void BuildWaypoints(ShopFloor& floor, const FloorPlan& plan) {
    SceneObject& root = floor.Object().AddChild("Waypoints");
    SceneObject& stepGroups = root.AddChild("Steps");
    SceneObject& areaGroups = root.AddChild("Areas");

    WaypointList steps;
    LayLanes(stepGroups.AddChild("Street"), plan.streetLanes, plan.waypointSpacing, steps);
    for (int room = 0; room < plan.rooms.Count(); ++room) {
        SceneObject& group = stepGroups.AddChild(RoomName(room));
        LayLanes(group, plan.rooms[room].lanes, plan.waypointSpacing, steps);
        ShowWithRoom(group, room);
        areaGroups.AddChild(RoomName(room));
    }

    auto& editor = root.Add<WaypointEditor>();
    editor.m_WaypointListGrp = stepGroups;
    editor.m_AreaOfInterestListGrp = areaGroups;
    editor.m_ShopExitPoint = StepAt(steps, plan.door);
    editor.m_ShopEnterPoint = StepAt(steps, plan.entrance);
    editor.m_ShopCounterPoint = StepAt(steps, plan.traderSpot);
    for (const Vec3 spot : plan.lenderSpots)
        editor.m_ShopCounterPointList.push_back(StepAt(steps, spot));
    for (const Vec3 end : plan.streetEnds) {
        Waypoint& step = StepAt(steps, end);
        // People come out of the neighbours' doors facing the street.
        step.Object().SetLocalRotation(LookRotation(-kForward));
        editor.m_StartEndPointList.push_back(step);
    }
    floor.m_Waypoints = editor;
}

SceneObject& RoomWaypoints(const ShopFloor& floor, int room) {
    return *floor.m_Waypoints->m_WaypointListGrp->Find(RoomName(room));
}

Waypoint& AddWaypoint(SceneObject& group, std::string name, Vec3 position, float diameter) {
    auto& waypoint = AddAt(group, std::move(name), position).Add<Waypoint>();
    waypoint.m_IsAreaOfInterest = false;
    waypoint.m_AreaAdjustSize = diameter;
    return waypoint;
}

Waypoint& AddAreaOfInterest(const ShopFloor& floor, int room, std::string name, Vec3 furniture, bool isWide) {
    SceneObject& group = *floor.m_Waypoints->m_AreaOfInterestListGrp->Find(RoomName(room));
    Waypoint& area = AddWaypoint(group, std::move(name), furniture + kAreaOffset, isWide ? kWideArea : kNarrowArea);
    area.m_IsAreaOfInterest = true;
    return area;
}

} // namespace ff::scene
