// What the files that build the shop floor share.
#pragma once

#include <string>

#include "scene/floor/FloorPlan.h"
#include "scene/floor/ShopFloor.h"

namespace ff {
class MeshRenderer;
}

namespace ff::scene {

// ---- The steps, in order

void BuildStreet(ShopFloor& floor, const FloorPlan& plan);
void BuildWaypoints(ShopFloor& floor, const FloorPlan& plan);
void BuildFurniture(ShopFloor& floor, const FloorPlan& plan);
void BuildRooms(ShopFloor& floor, const FloorPlan& plan);
void BuildCardPlaces(ShopFloor& floor, const FloorPlan& plan);

// ---- Their tools

SceneObject& AddAt(SceneObject& parent, std::string name, Vec3 position);
/// A child with a mesh. The mesh is named for the child's path.
MeshRenderer& AddModel(SceneObject& parent, std::string name, Sculptor sculpt);
/// The same, with the model's shadows below it.
MeshRenderer& AddShadedModel(SceneObject& parent, std::string name, const Sculptor& sculpt);
void AddProps(MeshBuilder& mesh, const List<PropPlan>& props);
/// Shows `group` only while the room is open.
void ShowWithRoom(SceneObject& group, int room);

SceneObject& RoomWaypoints(const ShopFloor& floor, int room);
Waypoint& AddWaypoint(SceneObject& group, std::string name, Vec3 position, float diameter);
/// Makes the customers on the lane in front of `furniture` stop there. A wide one has room for three of them.
Waypoint& AddAreaOfInterest(const ShopFloor& floor, int room, std::string name, Vec3 furniture, bool isWide);

/// Each is hidden, and plays when it is shown. `body`, if given, bounces along.
SceneObject& AddUnlockEffect(SceneObject& parent, float size, SceneObject* body);
SceneObject& AddUpgradeEffect(SceneObject& parent, SceneObject& body);

/// The tint of whatever is in a closed room.
inline constexpr Color kClosedRoomTint = Color::Hex(0x837DAC);

} // namespace ff::scene
