/*
 * Builds small decorations from the solids and flat shapes of MeshBuilder. Most open a placement
 * at their anchor and then work in local coordinates, so they also follow any placement that the
 * caller holds open. Flat details stand slightly in front of the surface behind them, because
 * faces in one plane would flicker.
 */
#include "scene/models/Ornaments.h"

#include "platform/Numeric.h"
#include "scene/models/Paint.h"

namespace ff::scene {

using namespace paint;

void AddAwning(MeshBuilder& mesh, Vec3 top, Vec3 size, Color color) {
    constexpr float kStripePairWidth = 0.08f;
    // Always odd, so both outer stripes have the awning's colour: a width of 0.4 gives 11 stripes.
    const int stripes = 2 * RoundToInt(size.x / kStripePairWidth) + 1;
    const float half = size.x / static_cast<float>(stripes) / 2;
    for (int i = 0; i < stripes; ++i) {
        const Color cloth = i % 2 == 0 ? color : kWhite;
        const auto stripe = mesh.At(top + Vec3{half * static_cast<float>(2 * i + 1) - size.x / 2, 0, 0});
        mesh.Quad({-half, 0, 0}, {half, 0, 0}, {half, -size.y, -size.z}, {-half, -size.y, -size.z}, cloth);
        mesh.Shape({0, -size.y, -size.z},
                   {{-half, 0}, {half, 0}, {half, -0.01f}, {half / 2, -0.018f}, {-half / 2, -0.018f}, {-half, -0.01f}},
                   cloth);
    }
}

void AddBalloons(MeshBuilder& mesh, Vec3 knot, float height) {
    for (int i = 0; i < 3; ++i) {
        // The strings fan out from the knot at -12, 0 and 12 degrees. The middle one is longer and
        // tilted, which keeps its balloon apart from the others.
        const auto string = mesh.At(knot, {i == 1 ? 5.f : 0.f, 0, 12 * static_cast<float>(i - 1)});
        const float length = i == 1 ? height + 0.02f : height;
        mesh.Cylinder({}, 0.0012f, length, kWhite, 3);
        mesh.Ellipsoid({0, length, 0}, {0.02f, 0.025f, 0.02f}, Party(i));
    }
}

void AddBunting(MeshBuilder& mesh, Vec3 middle, float width) {
    constexpr float kFlagWidth = 0.042f, kSag = 0.016f;
    const int flags = RoundToInt(width / kFlagWidth);
    const auto along = [&](int i) {
        // Runs from -1 to 1, so the string is level with `middle` at both ends and hangs 0.016
        // lower halfway. A width that rounds to no flags never gets here, so nothing divides by 0.
        const float offCentre = 2 * static_cast<float>(i) / static_cast<float>(flags) - 1;
        return middle + Vec3{offCentre * width / 2, kSag * (offCentre * offCentre - 1), 0};
    };
    for (int i = 0; i < flags; ++i)
        mesh.Triangle(along(i), along(i + 1), (along(i) + along(i + 1)) / 2.f - Vec3{0, 0.038f, 0}, Party(i));
}

void AddCarton(MeshBuilder& mesh, Vec3 base, Vec3 size, float yaw) {
    const auto carton = mesh.At(base, {0, yaw, 0});
    mesh.Box({}, size, kCardboard);
    // The tape reaches 0.001 beyond the top, front and back of the carton.
    mesh.Box({0, size.y * 0.62f, 0}, {size.x * 0.2f, size.y * 0.38f + 0.001f, size.z + 0.002f},
             Lighter(kCardboard, 0.55f));
    mesh.Panel({size.x * 0.24f, size.y * 0.28f, -size.z / 2 - 0.001f}, {size.x * 0.3f, size.y * 0.24f}, kWhite);
}

void AddPadlock(MeshBuilder& mesh, Vec3 base, float width) {
    // Everything below is measured in padlock widths.
    const auto padlock = mesh.At(base, {}, {width, width, width});
    mesh.BevelBox({}, {1, 0.8f, 0.4f}, 0.12f, kGold);
    mesh.Shape({0, 0.47f, -0.21f}, OvalOutline({0.13f, 0.13f}, 8), kInk);
    mesh.Panel({0, 0.3f, -0.21f}, {0.11f, 0.26f}, kInk);
    // Five straight links, 45 degrees apart, make the half ring. Their outer edge is 0.37 from the
    // pivot, where an eighth of a ring is 0.307 long, so a length of 0.31 closes the corners. The
    // outermost links sink into the body.
    for (const float roll : {-90.f, -45.f, 0.f, 45.f, 90.f}) {
        const auto link = mesh.At({0, 0.92f, 0}, {0, 0, roll});
        mesh.Box({0, 0.21f, 0}, {0.31f, 0.16f, 0.16f}, kWhite);
    }
}

void AddPumpkin(MeshBuilder& mesh, Vec3 centre, float radius) {
    mesh.Ellipsoid(centre, Vec3(1, 0.8f, 1) * radius, paint::kPumpkin, 10);
    // The stalk starts at 0.75 of the radius, inside the flesh, which ends at 0.8.
    mesh.Cone(centre + kUp * (0.75f * radius), 0.2f * radius, 0.12f * radius, 0.4f * radius, paint::kLeaf, 5);
}

void AddPumpkinLantern(MeshBuilder& mesh, Vec3 centre, float radius) {
    const auto head = mesh.At(centre, {20, 0, 0}, Vec3(radius));
    AddPumpkin(mesh, {}, 1);
    // The features reach from z = -0.725 to -0.975, so they start inside the curved skin and end
    // in front of it.
    for (const float side : {-1.0f, 1.0f})
        mesh.Prism({side * 0.35f, 0.15f, -0.85f}, {{0, 0.23f}, {0.19f, -0.08f}, {-0.19f, -0.08f}}, 0.25f, paint::kInk);
    mesh.Prism({0, -0.25f, -0.85f}, {{-0.46f, 0.08f}, {0.46f, 0.08f}, {0.23f, -0.15f}, {-0.23f, -0.15f}}, 0.25f,
               paint::kInk);
}

void AddWindow(MeshBuilder& mesh, Vec3 centre, Vec2 size) {
    constexpr float kFrame = 0.008f;
    const auto window = mesh.At(centre);
    mesh.Panel({0, 0, -0.001f}, {size.x + 2 * kFrame, size.y + 2 * kFrame}, kWhite);
    mesh.Panel({0, 0, -0.002f}, size, kGlass);
    // Both bars share one depth and one colour, so their crossing doesn't show.
    mesh.Panel({0, 0, -0.003f}, {kFrame * 0.7f, size.y}, kWhite);
    mesh.Panel({0, 0, -0.003f}, {size.x, kFrame * 0.7f}, kWhite);
    // The sill covers the lower half of the frame's bottom edge and juts out furthest.
    mesh.Box({0, -size.y / 2 - 1.5f * kFrame, -0.006f}, {size.x + 3 * kFrame, kFrame, 0.014f}, kWhite);
}

} // namespace ff::scene
