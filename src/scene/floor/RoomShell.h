// The floor and walls of a room. The walls towards the camera, at the front and on the left, are cut low.
#pragma once

#include "scene/floor/FloorPlan.h"

namespace ff::scene {

void AddRoomShell(MeshBuilder& mesh, const FloorPlan& plan, int roomIndex);

} // namespace ff::scene
