#include <map>

#include <fmt/format.h>

#include "platform/Numeric.h"
#include "scene/floor/FloorParts.h"
#include "scene/models/Paint.h"

namespace ff::scene {
namespace {

/// How far the ground runs in each direction: beyond what the widest window shows.
constexpr float kHorizon = 20;
/// How far paving stones and road marks run along the street.
constexpr float kDetail = 7;
/// Props are merged into one mesh for each square of this size, so that whole squares can be left undrawn.
constexpr float kBlock = 2;

// Lines along the street, as z.
constexpr float kKerb = -0.58f;
constexpr float kFarKerb = -1.26f;
constexpr float kFarVerge = -1.52f;
constexpr float kRoadLevel = -0.016f;

constexpr Color kGrass = Color::Hex(0x93D67A);
constexpr Color kPaving = Color::Hex(0xE4DEEC);
constexpr Color kOtherPaving = Color::Hex(0xD8D1E4);
constexpr Color kRoad = Color::Hex(0x77769A);

void AddStrip(MeshBuilder& mesh, float from, float to, float level, Color color) {
    mesh.Tile({0, level, (from + to) / 2}, {2 * kHorizon, to - from}, color);
}

void AddPavement(MeshBuilder& mesh, float from, float to, int rows) {
    constexpr float kStoneLength = 0.2f;
    const float depth = (to - from) / static_cast<float>(rows);
    AddStrip(mesh, from, to, -0.001f, kPaving);
    for (int row = 0; row < rows; ++row)
        for (float x = kStoneLength * static_cast<float>(row % 2) - kDetail; x < kDetail; x += 2 * kStoneLength)
            mesh.Tile({x, 0, from + depth * (static_cast<float>(row) + 0.5f)}, {kStoneLength, depth}, kOtherPaving);
}

void AddRoad(MeshBuilder& mesh, float crossing) {
    const float middle = (kKerb + kFarKerb) / 2, marks = kRoadLevel + 0.001f;
    AddStrip(mesh, kFarKerb, kKerb, kRoadLevel, kRoad);
    for (const float kerb : {kKerb, kFarKerb})
        mesh.Box({0, kRoadLevel, kerb}, {2 * kHorizon, 0.002f - kRoadLevel, 0.03f}, paint::kCream);
    for (float x = 0.5f; x < kDetail; x += 0.4f)
        for (const float side : {-1.f, 1.f})
            mesh.Tile({crossing + side * x, marks, middle}, {0.2f, 0.022f}, paint::kLamplight);
    for (float z = kFarKerb + 0.09f; z < kKerb - 0.05f; z += 0.1f)
        mesh.Tile({crossing, marks, z}, {0.3f, 0.052f}, paint::kWhite);
}

void AddGround(MeshBuilder& mesh, float shopFront, float door) {
    constexpr float kFootpath = -1.8f;
    AddStrip(mesh, shopFront, kHorizon, -0.003f, kGrass);
    AddStrip(mesh, -kHorizon, kFarVerge, -0.003f, kGrass);
    mesh.Tile({kFootpath, -0.002f, shopFront + kHorizon / 2}, {0.24f, kHorizon}, Color::Hex(0xF3DFB4));
    AddPavement(mesh, kKerb, shopFront, 3);
    AddPavement(mesh, kFarVerge, kFarKerb, 2);
    AddRoad(mesh, door);
}

} // namespace

void BuildStreet(ShopFloor& floor, const FloorPlan& plan) {
    SceneObject& street = floor.Object().AddChild("Street");
    AddModel(street, "Ground",
             [front = plan.rooms[0].front, door = plan.door.x](MeshBuilder& mesh) { AddGround(mesh, front, door); });

    std::map<std::pair<int, int>, List<PropPlan>> blocks;
    for (const PropPlan& prop : plan.outside)
        blocks[{RoundToInt(prop.position.x / kBlock), RoundToInt(prop.position.z / kBlock)}].push_back(prop);
    for (const auto& [block, props] : blocks)
        AddShadedModel(street, fmt::format("Block{}_{}", block.first, block.second),
                       [props = props](MeshBuilder& mesh) { AddProps(mesh, props); });
}

} // namespace ff::scene
