/*
 * Builds the shop's furniture from simple shapes, in an accent colour, together with the slots
 * where goods stand. A maker returns a model with its mesh, its size and its slots; FindFurniture
 * turns a name into a maker and FurniturePicture into an icon. Heights count up from the floor,
 * and negative z is the front. Slots are plain positions next to the mesh, so whoever moves a
 * shelf must move its slots by hand.
 */
#include "scene/models/FurnitureModels.h"

#include "scene/models/Ornaments.h"
#include "scene/models/Paint.h"

#include <map>

namespace ff::scene {
namespace {

using namespace paint;

// The distance between neighbours at full size; AddRow shrinks it with the slot's scale.
constexpr float kSlotPitch = 0.052f;

/// Adds `count` slots side by side, centred on the given one.
void AddRow(FurnitureModel& model, int count, DisplaySlot middle) {
    for (int i = 0; i < count; ++i) {
        DisplaySlot slot = middle;
        // Centres the row on the middle slot. Four slots at scale 1 land at -0.078, -0.026, 0.026
        // and 0.078 from it, and a single one stays put. The rest of the slot is copied unchanged.
        slot.position.x += (static_cast<float>(i) - static_cast<float>(count - 1) / 2) * kSlotPitch * middle.scale;
        model.slots.push_back(slot);
    }
}

FurnitureModel Stepped(Color accent, int columns) {
    // Four columns give 0.052 * 4 + 0.008 = 0.216 and seven give 0.372. The size below adds 0.024
    // for the two side cheeks of 0.012.
    const float width = kSlotPitch * static_cast<float>(columns) + 0.008f;
    FurnitureModel model{{}, {width + 0.024f, 0.19f, 0.16f}, {}};
    MeshBuilder& mesh = model.mesh;
    for (const float step : {0.f, 1.f, 2.f}) {
        // The tops rise through 0.03, 0.064 and 0.098 while the steps move back by their own depth
        // of 0.048. They meet without a gap, and the last one ends at 0.068, where the back board
        // begins.
        const float top = 0.03f + 0.034f * step, z = -0.052f + 0.048f * step;
        mesh.Box({0, 0, z}, {width, top, 0.048f}, kCream);
        mesh.Box({0, top - 0.008f, z - 0.024f}, {width, 0.012f, 0.004f}, accent);
        AddRow(model, columns, {{0, top, z - 0.004f}});
    }
    mesh.Box({0, 0, 0.073f}, {width, 0.165f, 0.01f}, accent);
    for (const float side : {-1.f, 1.f}) {
        // The transform lasts as long as the object that At returns, so it needs a name even
        // though nothing reads it. The turn lays the outline's x along the depth, with the low end
        // at the front.
        const auto cheek = mesh.At({side * (width / 2 + 0.006f), 0, 0}, {0, -90, 0});
        mesh.Prism({}, {{-0.08f, 0.045f}, {0.04f, 0.14f}, {0.08f, 0.14f}, {0.08f, 0}, {-0.08f, 0}}, 0.012f, accent);
    }
    mesh.Prism({0, 0.172f, 0.066f}, StarOutline(0.026f), 0.008f, kGold);
    return model;
}

FurnitureModel Bookcase(Color accent) {
    FurnitureModel model{{}, {0.23f, 0.23f, 0.12f}, {}};
    MeshBuilder& mesh = model.mesh;
    mesh.BevelBox({0, 0, 0}, {0.23f, 0.045f, 0.12f}, 0.005f, accent);
    mesh.Box({0, 0.045f, 0.045f}, {0.21f, 0.15f, 0.02f}, kCream);
    mesh.Box({0, 0.112f, 0.018f}, {0.21f, 0.008f, 0.04f}, kWood);
    for (const float side : {-1.f, 1.f}) {
        mesh.Box({side * 0.109f, 0.04f, 0.028f}, {0.012f, 0.155f, 0.062f}, accent);
        // The base's front is at z = -0.06. The drawer lies 0.001 before it and the knob 0.001
        // before that, as surfaces in one plane would flicker.
        mesh.Panel({side * 0.054f, 0.022f, -0.061f}, {0.09f, 0.024f}, Lighter(accent));
        mesh.Shape({side * 0.054f, 0.022f, -0.062f}, OvalOutline({0.005f, 0.005f}, 6), kWhite);
    }
    mesh.Prism({0, 0.19f, 0.045f}, {{-0.12f, 0.012f}, {0, 0.048f}, {0.12f, 0.012f}, {0.12f, 0}, {-0.12f, 0}}, 0.03f,
               accent);
    mesh.Shape({0, 0.211f, 0.029f}, StarOutline(0.016f), kWhite);
    // The rows stand on the base, whose top is at 0.045, and on the board, whose top is at 0.112 +
    // 0.008 = 0.12.
    AddRow(model, 4, {{0, 0.045f, -0.03f}, 15, 0.97f});
    AddRow(model, 4, {{0, 0.12f, 0.012f}, 15, 0.97f});
    return model;
}

FurnitureModel Stall(Color accent) {
    FurnitureModel model{{}, {0.24f, 0.22f, 0.15f}, {}};
    MeshBuilder& mesh = model.mesh;
    mesh.Box({0, 0, 0}, {0.22f, 0.04f, 0.13f}, kDarkWood);
    mesh.BevelBox({0, 0.036f, 0}, {0.236f, 0.012f, 0.146f}, 0.003f, kWood);
    mesh.Box({0, 0.048f, 0.025f}, {0.21f, 0.026f, 0.07f}, kCream);
    for (const float side : {-1.f, 1.f})
        mesh.Box({side * 0.11f, 0.04f, 0.064f}, {0.01f, 0.175f, 0.01f}, kWhite);
    AddAwning(mesh, {0, 0.218f, 0.075f}, {0.24f, 0.018f, 0.055f}, accent);
    // The front row stands on the counter at 0.036 + 0.012 = 0.048 and the back row on the riser
    // at 0.048 + 0.026 = 0.074.
    AddRow(model, 4, {{0, 0.048f, -0.05f}, 25});
    AddRow(model, 4, {{0, 0.074f, 0.008f}, 20});
    return model;
}

FurnitureModel Carousel(Color accent) {
    FurnitureModel model{{}, {0.2f, 0.2f, 0.17f}, {}};
    MeshBuilder& mesh = model.mesh;
    {
        // Stretches the round tiers to ovals, 1.3 times as wide as deep. The block ends the
        // stretch before the pole and the star, which would be drawn too wide with it.
        const auto oval = mesh.At({}, {}, {1.3f, 1, 1});
        mesh.Cone({}, 0.07f, 0.086f, 0.03f, accent, 14);
        mesh.Cylinder({0, 0.03f, 0}, 0.088f, 0.006f, kCream, 14);
        mesh.Cone({0, 0.036f, 0.022f}, 0.03f, 0.058f, 0.055f, accent, 12);
        mesh.Cylinder({0, 0.091f, 0.022f}, 0.06f, 0.006f, kCream, 12);
    }
    mesh.Cylinder({0, 0.097f, 0.05f}, 0.004f, 0.08f, kWhite, 6);
    mesh.Prism({0, 0.185f, 0.05f}, StarOutline(0.03f), 0.012f, kGold);
    // Five slots follow the front curve of the lower plate, the outer ones further back. AddRow
    // can't place them, since it keeps to a straight line. Their height is the plate's top, 0.03 +
    // 0.006.
    for (const Vec2 spot :
         {Vec2{0, -0.066f}, {-0.046f, -0.058f}, {0.046f, -0.058f}, {-0.088f, -0.026f}, {0.088f, -0.026f}})
        model.slots.push_back({{spot.x, 0.036f, spot.y}, 15, 0.92f});
    AddRow(model, 3, {{0, 0.097f, 0.002f}, 15, 0.92f});
    return model;
}

FurnitureModel Showcase(Color accent) {
    FurnitureModel model{{}, {0.24f, 0.14f, 0.15f}, {}};
    MeshBuilder& mesh = model.mesh;
    // The back legs are 0.035 longer than the front ones over a distance of 0.1, which follows the
    // desk's slope of 20 degrees.
    for (const float x : {-0.1f, 0.1f})
        for (const float z : {-0.05f, 0.05f})
            mesh.Cone({x, 0, z}, 0.007f, 0.012f, z < 0 ? 0.04f : 0.075f, kGold, 6);
    {
        const auto desk = mesh.At({0, 0.052f, 0}, {-20, 0, 0});
        mesh.BevelBox({}, {0.24f, 0.026f, 0.15f}, 0.006f, accent);
        // The layers lie 0.0005 apart above the desk's top at 0.026, so that the dark one shows
        // inside the white one without flicker.
        mesh.Tile({0, 0.0265f, 0}, {0.222f, 0.132f}, kWhite);
        mesh.Tile({0, 0.027f, 0}, {0.212f, 0.122f}, Darker(kPlum, 0.1f));
    }
    mesh.Box({0, 0.09f, 0.064f}, {0.236f, 0.055f, 0.008f}, accent);
    mesh.Panel({0, 0.122f, 0.059f}, {0.216f, 0.034f}, kGlass);
    // The slots aren't turned with the desk, so the slope is in their numbers: 0.02 up over 0.055
    // back is the tangent of 20 degrees. A new tilt needs new heights here.
    AddRow(model, 4, {{0, 0.067f, -0.052f}, 45});
    AddRow(model, 4, {{0, 0.087f, 0.003f}, 45});
    return model;
}

FurnitureModel Easel(Color accent) {
    FurnitureModel model{{}, {0.24f, 0.19f, 0.13f}, {}};
    MeshBuilder& mesh = model.mesh;
    for (const float side : {-1.f, 1.f})
        mesh.Box({side * 0.09f, 0, 0.052f}, {0.012f, 0.15f, 0.012f}, kDarkWood);
    {
        // Leans the board back by 28 degrees. The back posts above are drawn outside this block,
        // so they stay upright.
        const auto board = mesh.At({0, 0, -0.045f}, {28, 0, 0});
        for (const float side : {-1.f, 1.f}) {
            mesh.Box({side * 0.09f, 0, 0.01f}, {0.014f, 0.19f, 0.012f}, kDarkWood);
            mesh.Prism({side * 0.08f, 0.185f, 0.002f}, OvalOutline({0.026f, 0.026f}, 10), 0.01f, accent);
        }
        mesh.Prism({0, 0.105f, 0}, RoundedOutline({0.24f, 0.16f}, 0.025f), 0.012f, accent);
        mesh.Shape({0, 0.107f, -0.007f}, RoundedOutline({0.218f, 0.136f}, 0.016f), kCream);
        for (const float y : {0.036f, 0.104f})
            mesh.Box({0, y, -0.018f}, {0.214f, 0.005f, 0.026f}, kWood);
    }
    // The same 28 as the board's turn. The positions are those of the ledges after the turn: the
    // lower one's top, 0.041 up the board, comes out at about 0.045 above the floor.
    AddRow(model, 4, {{0, 0.045f, -0.044f}, 28});
    AddRow(model, 4, {{0, 0.105f, -0.012f}, 28});
    return model;
}

FurnitureModel Cart(Color accent) {
    FurnitureModel model{{}, {0.24f, 0.22f, 0.15f}, {}};
    MeshBuilder& mesh = model.mesh;
    mesh.BevelBox({0, 0.022f, 0}, {0.22f, 0.044f, 0.125f}, 0.006f, accent);
    mesh.Tile({0, 0.0665f, 0}, {0.204f, 0.11f}, kCream);
    mesh.Box({0, 0.066f, 0.026f}, {0.204f, 0.024f, 0.055f}, kCream);
    for (const float x : {-0.065f, 0.065f}) {
        for (const float z : {-0.068f, 0.068f})
            mesh.Prism({x, 0.028f, z}, OvalOutline({0.028f, 0.028f}), 0.01f, kPlum);
        // The hub and the star are drawn for the front wheels alone, at z beyond the wheels'
        // -0.068, the star foremost.
        mesh.Shape({x, 0.028f, -0.074f}, OvalOutline({0.019f, 0.019f}), kWhite);
        mesh.Shape({x, 0.028f, -0.075f}, StarOutline(0.016f, 6), kGold);
    }
    AddBalloons(mesh, {0.085f, 0.066f, 0.055f}, 0.125f);
    // Front goods stand on the cart's bed at about 0.067 and the back ones on the cream block,
    // whose top is 0.066 + 0.024 = 0.09.
    AddRow(model, 4, {{0, 0.067f, -0.038f}, 20, 0.95f});
    AddRow(model, 4, {{0, 0.09f, 0.02f}, 20, 0.95f});
    return model;
}

void AddShopkeeper(MeshBuilder& mesh, Vec3 feet, Color apron) {
    constexpr Color kSkin = Color::Hex(0xF6C9A0), kHair = Color::Hex(0x7A4A2E);
    // Coordinates below count from the feet, so the figure can be put anywhere as a whole. It
    // faces the front: its eyes and hands are at negative z.
    const auto figure = mesh.At(feet);
    mesh.Cone({}, 0.026f, 0.02f, 0.088f, kWhite, 8);
    mesh.Box({0, 0.03f, -0.02f}, {0.028f, 0.048f, 0.006f}, apron);
    mesh.Sphere({0, 0.117f, 0}, 0.034f, kSkin, 10);
    mesh.Ellipsoid({0, 0.122f, 0.01f}, {0.036f, 0.032f, 0.031f}, kHair);
    mesh.Dome({0, 0.139f, 0.006f}, {0.029f, 0.02f, 0.028f}, apron);
    for (const float side : {-1.f, 1.f}) {
        mesh.Ellipsoid({side * 0.012f, 0.124f, -0.03f}, {0.004f, 0.006f, 0.004f}, kInk, 6);
        mesh.Sphere({side * 0.026f, 0.07f, -0.022f}, 0.009f, kSkin, 6);
    }
}

FurnitureModel Counter(Color accent) {
    FurnitureModel model{{}, {0.4f, 0.15f, 0.17f}, {}};
    MeshBuilder& mesh = model.mesh;
    mesh.BevelBox({0, 0, -0.03f}, {0.38f, 0.054f, 0.095f}, 0.008f, accent);
    mesh.BevelBox({0, 0.05f, -0.03f}, {0.4f, 0.012f, 0.11f}, 0.004f, kWhite);
    // The stars lie 0.001 before the counter's front, which is at -0.03 - 0.095 / 2 = -0.0775.
    for (const float x : {-0.13f, -0.065f, 0.f, 0.065f, 0.13f})
        mesh.Shape({x, 0.022f, -0.0785f}, StarOutline(0.013f), kGold);
    mesh.Box({-0.078f, 0.062f, 0.004f}, {0.22f, 0.022f, 0.04f}, kWood);
    mesh.BevelBox({0.16f, 0.062f, -0.035f}, {0.056f, 0.022f, 0.056f}, 0.005f, kPlum);
    mesh.Tile({0.16f, 0.0845f, -0.044f}, {0.038f, 0.024f}, kSteel);
    mesh.Box({0.16f, 0.08f, -0.016f}, {0.042f, 0.028f, 0.01f}, kPlum);
    mesh.Panel({0.16f, 0.097f, -0.022f}, {0.033f, 0.015f}, Color::Hex(0x9CF0B4));
    // Stands behind the worktop, whose back edge is at z = 0.025, so the counter hides the lower
    // body from the front.
    AddShopkeeper(mesh, {0.088f, 0, 0.056f}, accent);
    // The rows are centred on -0.078 to leave the right end to the till. Four slots then reach
    // from -0.156 to 0.
    AddRow(model, 4, {{-0.078f, 0.062f, -0.058f}, 20});
    AddRow(model, 4, {{-0.078f, 0.084f, 0}, 20});
    return model;
}

FurnitureModel VendingMachine(Color accent) {
    FurnitureModel model{{}, {0.17f, 0.24f, 0.11f}, {}};
    MeshBuilder& mesh = model.mesh;
    mesh.BevelBox({0, 0, 0}, {0.17f, 0.05f, 0.11f}, 0.006f, accent);
    mesh.BevelBox({0, 0.04f, 0.018f}, {0.17f, 0.195f, 0.074f}, 0.008f, accent);
    mesh.Panel({-0.016f, 0.127f, -0.02f}, {0.124f, 0.15f}, kWhite);
    mesh.Panel({-0.016f, 0.127f, -0.021f}, {0.116f, 0.142f}, kGlass);
    mesh.Panel({-0.016f, 0.215f, -0.02f}, {0.124f, 0.016f}, kLamplight);
    mesh.Panel({-0.016f, 0.025f, -0.056f}, {0.1f, 0.022f}, kInk);
    mesh.Panel({0.063f, 0.18f, -0.02f}, {0.02f, 0.028f}, kInk);
    mesh.FloorShape({0, 0.236f, 0.018f}, StarOutline(0.026f), kWhite);
    for (int row = 0; row < 3; ++row) {
        // The shelves are at 0.06, 0.107 and 0.154. The box below is hung 0.004 lower with that
        // same thickness, so its top is where the goods stand.
        const float y = 0.06f + 0.047f * static_cast<float>(row);
        mesh.Box({-0.016f, y - 0.004f, -0.029f}, {0.116f, 0.004f, 0.018f}, kWhite);
        mesh.Shape({0.063f, 0.095f + 0.024f * static_cast<float>(row), -0.02f}, OvalOutline({0.008f, 0.008f}, 8),
                   Lighter(Party(row + 1)));
        // At a scale of 0.72 the slots are about 0.037 apart, which fits three behind a window of
        // 0.116.
        AddRow(model, 3, {{-0.016f, y, -0.032f}, 5, 0.72f});
    }
    return model;
}

// Has no slots, as nothing is put on sale here, so code that goes through a model's slots must
// accept an empty list.
FurnitureModel PlayTable(Color accent) {
    FurnitureModel model{{}, {0.25f, 0.08f, 0.14f}, {}};
    MeshBuilder& mesh = model.mesh;
    mesh.Cone({}, 0.036f, 0.012f, 0.014f, kDarkWood, 8);
    mesh.Cylinder({}, 0.012f, 0.055f, kDarkWood, 6);
    mesh.BevelBox({0, 0.051f, 0}, {0.135f, 0.013f, 0.14f}, 0.005f, kCream);
    mesh.FloorShape({0, 0.0645f, 0}, RoundedOutline({0.115f, 0.12f}, 0.014f), accent);
    mesh.FloorShape({0, 0.065f, 0}, StarOutline(0.018f), Lighter(accent, 0.6f));
    for (const float side : {-1.f, 1.f}) {
        // Three cards on either side, from 0.022 to 0.05 off the middle. That keeps them clear of
        // the star, which lies at the same height.
        for (const float z : {-0.036f, 0.f, 0.036f})
            mesh.Tile({side * 0.036f, 0.065f, z}, {0.028f, 0.022f}, Lighter(accent));
        // The offset is a shared constant rather than a number, so that code seating players can
        // use the same one.
        mesh.Cone({side * kStoolOffset, 0, 0}, 0.02f, 0.012f, 0.024f, kCream, 8);
        mesh.Cylinder({side * kStoolOffset, 0.024f, 0}, 0.028f, 0.011f, accent);
    }
    return model;
}

} // namespace

// Returns null for an unknown name, so the result needs a check before it is called. The map is
// built on the first call and kept; its keys are views of string literals, which live as long as
// the program.
FurnitureMaker FindFurniture(std::string_view name) {
    static const std::map<std::string_view, FurnitureMaker> kMakers{
        {"steps", [](Color accent) { return Stepped(accent, 4); }},
        {"wide_steps", [](Color accent) { return Stepped(accent, 7); }},
        {"bookcase", Bookcase},
        {"stall", Stall},
        {"carousel", Carousel},
        {"showcase", Showcase},
        {"easel", Easel},
        {"cart", Cart},
        {"counter", Counter},
        {"vending_machine", VendingMachine},
        {"play_table", PlayTable},
    };
    const auto found = kMakers.find(name);
    return found == kMakers.end() ? nullptr : found->second;
}

// Falls back to the common shelf picture for names not in the map, which covers the other shelves
// but also a misspelt name. The returned view points to a literal, so it can be kept.
std::string_view FurniturePicture(std::string_view name) {
    static const std::map<std::string_view, std::string_view> kPictures{
        {"counter", "shelves/counter"},
        {"vending_machine", "shelves/vending_machine"},
        {"play_table", "shelves/play_table"},
    };
    const auto found = kPictures.find(name);
    return found == kPictures.end() ? "shelves/shelf" : found->second;
}

} // namespace ff::scene
