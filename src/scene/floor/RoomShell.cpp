/*
 * Builds one room's tiles and walls into a single mesh. Wall pieces are made along x in a local
 * frame, which is moved to the front or back of the room or turned a quarter for the sides. A room
 * makes its own back wall, with doorways unless it is the last, while only the first room makes a
 * front wall. Small differences in size and depth keep overlapping faces from coinciding.
 */
#include "scene/floor/RoomShell.h"

#include "platform/Numeric.h"
#include "scene/models/Ornaments.h"
#include "scene/models/Paint.h"

namespace ff::scene {
namespace {

using namespace paint;

constexpr float kTileSize = 0.1f;
constexpr float kWallHeight = 0.28f;
constexpr float kLowWallHeight = 0.05f;
constexpr float kWallThickness = 0.04f;
constexpr float kDoorWidth = 0.18f;
constexpr float kDoorHeight = 0.19f;

void AddTiles(MeshBuilder& mesh, const RoomPlan& room, float width) {
    // Rounded because a division such as 1.2 / 0.1 may land just beside 12. Width and depth should
    // be multiples of the tile size, or the tiles stop short of the far edge or pass it.
    const int columns = RoundToInt(width / kTileSize);
    const int rows = RoundToInt((room.back - room.front) / kTileSize);
    // The centre of the first tile, half a tile in from the left and front: a width of 1.2 gives x
    // -0.55.
    const Vec3 first{(kTileSize - width) / 2, 0, room.front + kTileSize / 2};
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            mesh.Tile(first + Vec3(column, 0, row) * kTileSize, Vec2(kTileSize),
                      (row + column) % 2 == 0 ? room.tile : room.otherTile);
}

// Walls run along x from `from` to `to`, with their papered side to the front.

void AddCoping(MeshBuilder& mesh, float from, float to, float height) {
    mesh.Box({(from + to) / 2, height, 0}, {to - from + 0.008f, 0.012f, kWallThickness + 0.008f}, kCream);
}

void AddLowWall(MeshBuilder& mesh, const RoomPlan& room, float from, float to) {
    mesh.Box({(from + to) / 2, 0, 0}, {to - from, kLowWallHeight, kWallThickness}, room.trim);
    AddCoping(mesh, from, to, kLowWallHeight);
}

void AddWall(MeshBuilder& mesh, const RoomPlan& room, float from, float to) {
    constexpr float kStripe = 0.035f, kDado = 0.06f;
    const float middle = (from + to) / 2, length = to - from;
    mesh.Box({middle, 0, 0}, {length, kWallHeight, kWallThickness}, room.wall);
    // Stands 0.003 out from the wall, further than the stripes' 0.0005, so it covers their lower
    // ends although they run the full height.
    mesh.Box({middle, 0, 0}, {length + 0.002f, kDado, kWallThickness + 0.006f}, room.trim);
    mesh.Box({middle, kDado, 0}, {length + 0.004f, 0.008f, kWallThickness + 0.01f}, kCream);
    // Stops while a whole stripe still fits. From 0 to 0.2 the centres are 0.035, 0.105 and 0.175,
    // and the last stripe ends at 0.1925.
    for (float x = from + kStripe; x < to - kStripe / 2; x += 2 * kStripe)
        mesh.Panel({x, kWallHeight / 2, -kWallThickness / 2 - 0.0005f}, {kStripe, kWallHeight},
                   Lighter(room.wall, 0.16f));
}

void AddDoorFrame(MeshBuilder& mesh, float x, Color color) {
    constexpr float kPost = 0.018f;
    // The posts reach 0.002 into the opening and cover the cut ends of the wall beside it.
    for (const float side : {-1.f, 1.f})
        mesh.Box({x + side * (kDoorWidth + kPost - 0.004f) / 2, 0, 0}, {kPost, kDoorHeight, kWallThickness + 0.014f},
                 color);
    mesh.Box({x, kDoorHeight - 0.002f, 0}, {kDoorWidth + 2 * kPost + 0.008f, kPost, kWallThickness + 0.018f}, color);
}

// Works from left to right, with `from` as the end of the last doorway. The doors must therefore
// be in ascending x and more than a door's width apart, or a wall would get a negative length.
// Without doors it is one unbroken wall.
void AddBackWall(MeshBuilder& mesh, const RoomPlan& room, float edge, const List<float>& doors) {
    const auto wall = mesh.At({0, 0, room.back});
    float from = -edge;
    for (const float door : doors) {
        AddWall(mesh, room, from, door - kDoorWidth / 2);
        mesh.Box({door, kDoorHeight, 0}, {kDoorWidth, kWallHeight - kDoorHeight, kWallThickness}, room.wall);
        mesh.Shape({door, 0.24f, -kWallThickness / 2 - 0.001f}, StarOutline(0.024f), kWhite);
        AddDoorFrame(mesh, door, kCream);
        from = door + kDoorWidth / 2;
    }
    AddWall(mesh, room, from, edge);
    AddCoping(mesh, -edge, edge, kWallHeight);
}

void AddShopFront(MeshBuilder& mesh, const RoomPlan& room, float edge, float door) {
    const auto wall = mesh.At({0, 0, room.front});
    AddLowWall(mesh, room, -edge, door - kDoorWidth / 2);
    AddLowWall(mesh, room, door + kDoorWidth / 2, edge);
    AddDoorFrame(mesh, door, kPlum);
    AddAwning(mesh, {door, kDoorHeight + 0.04f, 0.03f}, {0.27f, 0.035f, 0.11f}, kRed);
    // Lies on the street side of the wall. The star is 0.001 higher, so that the two flat shapes
    // don't flicker.
    mesh.FloorShape({door, 0.001f, -0.085f}, RoundedOutline({0.18f, 0.11f}, 0.025f), kRed);
    mesh.FloorShape({door, 0.002f, -0.085f}, StarOutline(0.036f), kCream);
}

} // namespace

void AddRoomShell(MeshBuilder& mesh, const FloorPlan& plan, int roomIndex) {
    const RoomPlan& room = plan.rooms[roomIndex];
    const float side = plan.width / 2, edge = side + kWallThickness / 2;
    const bool isLast = roomIndex + 1 == plan.rooms.Count();
    AddTiles(mesh, room, plan.width);
    AddBackWall(mesh, room, edge, isLast ? List<float>{} : plan.innerDoors);
    if (roomIndex == 0)
        AddShopFront(mesh, room, edge, plan.door.x);

    // Turned like this, x runs from the back of the shop to its front.
    const float from = kWallThickness / 2 - room.back, to = -room.front - kWallThickness / 2;
    {
        // In a block of its own so that this frame ends before the right wall sets another.
        // Otherwise the second would be applied on top of the first.
        const auto left = mesh.At({-side, 0, 0}, {0, 90, 0});
        AddLowWall(mesh, room, from, to);
    }
    const auto right = mesh.At({side, 0, 0}, {0, 90, 0});
    // The first room's front wall is low, so the high right wall runs on by one thickness to its
    // outer face and closes the corner.
    const float end = roomIndex == 0 ? to + kWallThickness : to;
    AddWall(mesh, room, from, end);
    AddCoping(mesh, from, end, kWallHeight);
}

} // namespace ff::scene
