// Where an interface rectangle sits in its parent's, in interface units.
#pragma once

#include "platform/Math.h"

namespace ff {

/// The named constructors take insets from the edges they name, offsets (x right, y up) from the middle on the
/// other axis, and then the size. They all put the pivot in the middle, so that things scale about their centre.
struct Place {
    /// Fractions of the parent. Where the two differ, the rectangle stretches with it.
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    /// The rectangle's own origin, as a fraction of itself.
    Vec2 pivot{0.5f, 0.5f};
    /// The pivot's offset from the anchors.
    Vec2 position{};
    /// The size, less the distance between the anchors.
    Vec2 size{};

    static Place Center(float x, float y, float width, float height);
    static Place Top(float x, float top, float width, float height);
    static Place Bottom(float x, float bottom, float width, float height);
    static Place Left(float left, float y, float width, float height);
    static Place Right(float right, float y, float width, float height);
    static Place TopLeft(float left, float top, float width, float height);
    static Place TopRight(float right, float top, float width, float height);
    static Place BottomLeft(float left, float bottom, float width, float height);
    static Place BottomRight(float right, float bottom, float width, float height);

    static Place Size(float width, float height) { return Center(0, 0, width, height); }
    static Place Fill(float inset = 0) { return Fill(inset, inset, inset, inset); }
    static Place Fill(float left, float top, float right, float bottom);
    /// As wide as the parent, less a margin on each side.
    static Place TopBand(float top, float height, float margin = 0);
    static Place BottomBand(float bottom, float height, float margin = 0);

    /// The same rectangle with another pivot.
    Place WithPivot(Vec2 newPivot) const;
};

} // namespace ff
