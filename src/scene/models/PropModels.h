// Scenery that the floor plan places by name: plants and posters inside, trees, lamps and houses outside.
#pragma once

#include "scene/models/MeshBuilder.h"

#include <map>
#include <string_view>

namespace ff::scene {

/// Adds one prop at the builder's origin.
using PropMaker = void (*)(MeshBuilder& mesh, Color color);
using PropCatalogue = std::map<std::string_view, PropMaker>;

const PropCatalogue& IndoorProps();
const PropCatalogue& OutdoorProps();

/// The height at which shadows lie: above tiles and rugs.
inline constexpr float kShadowHeight = 0.003f;

} // namespace ff::scene
