/*
 * Registers a pack mesh and a box mesh for each rarity colour of the theme. One loop pairs the
 * colour with an emblem and hands both to a sculpting function, so the two kinds differ only in
 * that function and the name's ending. The sculpting itself waits until a mesh is first drawn.
 */
#include "scene/models/ItemModels.h"

#include <string>

#include "scene/models/MeshBuilder.h"
#include "scene/models/Paint.h"

namespace ff::scene {
namespace {

using namespace paint;

void Pack(MeshBuilder& mesh, Color color, const std::vector<Vec2>& emblem) {
    mesh.Box({}, {0.04f, 0.056f, 0.009f}, color);
    // The box's front is at z = -0.0045, so flat parts at -0.005 stand just clear of it.
    mesh.Panel({0, 0.052f, -0.005f}, {0.04f, 0.008f}, Lighter(color, 0.6f));
    mesh.Panel({0, 0.003f, -0.005f}, {0.04f, 0.006f}, Darker(color));
    mesh.Shape({0, 0.028f, -0.005f}, emblem, kWhite);
}

void BoosterBox(MeshBuilder& mesh, Color color, const std::vector<Vec2>& emblem) {
    mesh.Box({}, {0.045f, 0.032f, 0.028f}, Darker(color, 0.15f));
    // The lid starts at 0.03, below the body's top at 0.032, so no gap shows between them.
    mesh.Box({0, 0.03f, 0}, {0.048f, 0.01f, 0.031f}, color);
    mesh.Tile({0, 0.0405f, 0}, {0.01f, 0.031f}, kWhite);
    mesh.Shape({0, 0.015f, -0.0145f}, emblem, kWhite);
}

} // namespace

void DefineItemModels() {
    constexpr float kSize = 0.013f;
    // Each rarity has its own emblem as well as its own colour.
    const std::pair<std::string, std::vector<Vec2>> rarities[] = {
        {"basic", {{0, kSize}, {kSize, -kSize * 0.7f}, {-kSize, -kSize * 0.7f}}},
        {"rare", {{0, kSize}, {kSize * 0.8f, 0}, {0, -kSize}, {-kSize * 0.8f, 0}}},
        {"epic", OvalOutline(Vec2(kSize), 6)},
        {"legendary", StarOutline(kSize * 1.1f)},
    };
    // `rarities` runs parallel to theme::kRarity: a further colour needs a row at the same index.
    for (std::size_t i = 0; i < theme::kRarity.size(); ++i) {
        const auto define = [&](const char* kind, auto sculpt) {
            // Captures copies, because `rarities` is gone by the time the sculptor runs.
            DefineMesh("item/" + rarities[i].first + kind,
                       [sculpt, color = theme::kRarity[i], emblem = rarities[i].second](MeshBuilder& mesh) {
                           sculpt(mesh, color, emblem);
                       });
        };
        define("_pack", Pack);
        define("_box", BoosterBox);
    }
}

} // namespace ff::scene
