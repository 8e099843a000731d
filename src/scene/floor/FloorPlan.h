// The shop and its street as data/floor_plan.json lays them out. See docs/floor.md.
//
// Places are in the shop's own frame: x runs along the street, z from the street into the shop. The file gives the
// contents of a room from that room's origin; here that is already added.
#pragma once

#include <string>

#include "core/enums/ShopEnums.h"
#include "platform/List.h"
#include "scene/models/FurnitureModels.h"
#include "scene/models/PropModels.h"

namespace ff {
class JsonReader;
}

namespace ff::scene {

struct PropPlan {
    PropMaker make = nullptr;
    Vec3 position{};
    float yaw = 0;
    float scale = 1;
    Color color;
};

struct FurniturePlan {
    EShelfType type = EShelfType::None;
    FurnitureMaker make = nullptr;
    Vec3 position{};
    Color color;
    /// Its model's picture on the interface.
    std::string_view picture;

    bool IsPlayTable() const { return type >= EShelfType::Room4TableA; }
};

/// The corners of a line along which waypoints are laid.
using Lane = List<Vec3>;

struct RoomPlan {
    float origin = 0;
    /// The z of the front and back walls.
    float front = 0;
    float back = 0;
    Color tile, otherTile, wall, trim;
    List<Lane> lanes;
    List<FurniturePlan> furniture;
    List<PropPlan> props;
};

struct ViewPlan {
    /// Degrees by which the shop is turned away from the camera, and by which the camera looks down.
    float turn = 0;
    float pitch = 0;
    float distance = 0;
    /// What is in the middle of the screen at launch.
    Vec3 centre{};
    Vec2 panMin{};
    Vec2 panMax{};
};

/// A row of places for single cards.
struct DisplayPlan {
    int room = 0;
    Vec3 centre{};
    float spacing = 0;
};

struct FloorPlan {
    /// The game's own plan, read once.
    static const FloorPlan& Get();
    static FloorPlan Read(const JsonReader& file);

    ViewPlan view;
    float width = 0;
    /// The x of the doorways between rooms.
    List<float> innerDoors;
    float waypointSpacing = 0;

    List<Lane> streetLanes;
    List<Vec3> streetEnds;
    Vec3 door{};
    Vec3 entrance{};
    Vec3 traderSpot{};
    List<Vec3> lenderSpots;

    Vec3 nameSign{};
    DisplayPlan stands;
    DisplayPlan pedestals;
    List<Vec3> decorations;

    List<RoomPlan> rooms;
    /// What stands in any room while it is closed, from that room's origin.
    Vec3 lockSign{};
    List<PropPlan> closedRoomProps;
    List<PropPlan> outside;
};

} // namespace ff::scene
