// The plane that one image, label or particle is painted on, measured in the pixels that it will cover.
#pragma once

#include "platform/Math.h"

#include <optional>

namespace ff::host {

class View;

struct Surface {
    /// `zoom` is the number of pixels drawn for each pixel of the display.
    static Surface OnScreen(const Mat4& toWorld, float zoom);
    static Surface InWorld(const Mat4& toWorld, const View& view);

    /// From the object's own units.
    Vec2 ToPixels(Vec2 point) const { return offset + point * pixelsPerUnit; }
    Rect ToPixels(const Rect& rect) const { return {ToPixels(rect.min), ToPixels(rect.max)}; }
    Vec3 ToWorld(Vec2 pixel) const { return origin + right * pixel.x + up * pixel.y; }
    /// Whether some of a rectangle of pixels can be seen.
    bool Shows(const Rect& pixels) const;

    Vec2 pixelsPerUnit{1, 1};
    Vec2 offset{};
    Vec3 origin{};
    Vec3 right = kRight;
    Vec3 up = kUp;
    /// Its pixels are the screen's own, so what is put on whole pixels is sharp.
    bool isAligned = false;
    /// On the screen: what can be seen of it.
    std::optional<Rect> clip;
    /// In the world: who looks at it.
    const View* view = nullptr;
    float alpha = 1;
};

} // namespace ff::host
