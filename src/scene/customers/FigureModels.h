// The meshes that people are made of. All face +z. Most are white or grey, to be tinted by the wearer's materials.
#pragma once

#include "scene/models/MeshBuilder.h"

namespace ff::scene {

/// Heights above the ground of a standing figure's joints, and their distances from its axis.
namespace figure {
inline constexpr float kHipHeight = 0.03f;
inline constexpr float kHipOffset = 0.0095f;
inline constexpr float kShoulderHeight = 0.066f;
inline constexpr float kShoulderOffset = 0.023f;
inline constexpr float kArmLength = 0.031f;
inline constexpr float kNeckHeight = 0.071f;
/// From the neck to the top of the hair.
inline constexpr float kHeadHeight = 0.064f;
} // namespace figure

/// What every figure shares. Each mesh has its joint at the origin.
struct FigureModels {
    Mesh head;
    Mesh face;
    Mesh arm;
    Mesh leg;
    Mesh shadow;
};

/// Sculpted like any model, with its front at -z, and then turned to face the way its wearer walks.
Mesh DefineFigureMesh(std::string_view name, Sculptor sculpt);

/// The first call also defines the "hair/" and "outfit/" meshes that data/customer_models.json names.
const FigureModels& GetFigureModels();

} // namespace ff::scene
