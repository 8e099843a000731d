// The furniture that sells: each kind has an outline of its own, and places for the goods on it.
#pragma once

#include "scene/models/MeshBuilder.h"

#include <string_view>
#include <vector>

namespace ff::scene {

/// Where one pack or box stands.
struct DisplaySlot {
    Vec3 position;
    /// Degrees that the item leans back.
    float lean = 15;
    float scale = 1;
};

struct FurnitureModel {
    MeshBuilder mesh;
    Vec3 size;
    /// In the order in which they fill.
    std::vector<DisplaySlot> slots;
};

using FurnitureMaker = FurnitureModel (*)(Color accent);

/// Null for a name that is no furniture.
FurnitureMaker FindFurniture(std::string_view name);
/// The picture that stands for a piece of that model on the interface.
std::string_view FurniturePicture(std::string_view name);

/// How far the stools of a play table are from its middle, to the left and to the right.
inline constexpr float kStoolOffset = 0.1f;

} // namespace ff::scene
