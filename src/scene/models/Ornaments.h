// Small parts that furniture, rooms and houses have in common.
#pragma once

#include "scene/models/MeshBuilder.h"

namespace ff::scene {

/// A striped roof that hangs from `top` and falls by `size.y` towards the front.
void AddAwning(MeshBuilder& mesh, Vec3 top, Vec3 size, Color color);
/// Three balloons, tied at `knot`.
void AddBalloons(MeshBuilder& mesh, Vec3 knot, float height);
/// A string of flags along x, centred on `middle`.
void AddBunting(MeshBuilder& mesh, Vec3 middle, float width);
void AddCarton(MeshBuilder& mesh, Vec3 base, Vec3 size, float yaw);
void AddPadlock(MeshBuilder& mesh, Vec3 base, float width);
void AddPumpkin(MeshBuilder& mesh, Vec3 centre, float radius);
/// A pumpkin with a carved face, which looks up at the camera.
void AddPumpkinLantern(MeshBuilder& mesh, Vec3 centre, float radius);
/// A framed window that faces the front.
void AddWindow(MeshBuilder& mesh, Vec3 centre, Vec2 size);

} // namespace ff::scene
