/*
 * Builds the plane that something is painted on and tests whether part of it can be seen. An
 * upright screen surface keeps its place in `offset`; the others keep it in `origin`, with `right`
 * and `up` spanning one pixel each. `Shows` checks a world surface against its view and a screen
 * surface against its clip.
 */
#include "host/render/Surface.h"

#include "host/render/View.h"

namespace ff::host {
namespace {

constexpr float kSmallestScale = 1e-3f; ///< Pixels a unit.

Surface Tilted(Vec3 origin, Vec3 right, Vec3 up, Vec2 pixelsPerUnit) {
    // Written so that NaN fails too; zero alpha makes `Shows` return false before the axes matter.
    if (!(pixelsPerUnit.x > kSmallestScale && pixelsPerUnit.y > kSmallestScale))
        return {.alpha = 0};
    return {
        .pixelsPerUnit = pixelsPerUnit, .origin = origin, .right = right / pixelsPerUnit.x, .up = up / pixelsPerUnit.y};
}

} // namespace

Surface Surface::OnScreen(const Mat4& toWorld, float zoom) {
    const Vec2 right = Vec2(toWorld[0]) * zoom;
    const Vec2 up = Vec2(toWorld[1]) * zoom;
    const Vec2 origin = Vec2(toWorld[3]) * zoom;
    constexpr float kUpright = 1e-5f;
    if (right.x > kSmallestScale && up.y > kSmallestScale && std::abs(right.y) + std::abs(up.x) < kUpright)
        return {.pixelsPerUnit = {right.x, up.y}, .offset = origin, .isAligned = true};
    return Tilted({origin, 0}, {right, 0}, {up, 0}, {glm::length(right), glm::length(up)});
}

Surface Surface::InWorld(const Mat4& toWorld, const View& view) {
    const Vec3 right(toWorld[0]);
    const Vec3 up(toWorld[1]);
    const Vec3 origin(toWorld[3]);
    // Steps keep the sizes asked of the atlas steady while the camera glides.
    constexpr float kStepsPerOctave = 3;
    // Rounded up to a third of an octave: 100 pixels a unit become 2^(20/3), about 102.
    const float octaves = std::ceil(std::log2(view.PixelsPerUnitAt(origin)) * kStepsPerOctave) / kStepsPerOctave;
    Surface surface = Tilted(origin, right, up, Vec2(Length(right), Length(up)) * std::exp2(octaves));
    surface.view = &view;
    return surface;
}

bool Surface::Shows(const Rect& pixels) const {
    if (!(alpha > 0) || pixels.IsEmpty())
        return false;
    const Vec3 center = ToWorld(pixels.Center());
    // Half the size of the upright box round the rectangle, however it is turned; its length is
    // the radius of a sphere that holds it.
    const Vec3 reach = (glm::abs(right) * pixels.Size().x + glm::abs(up) * pixels.Size().y) / 2.f;
    if (view)
        return view->Sees(center, Length(reach));
    return !clip || !clip->Intersect({Vec2(center - reach), Vec2(center + reach)}).IsEmpty();
}

} // namespace ff::host
