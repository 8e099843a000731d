// Displays of a given size and density, for the tests that run on several.
#pragma once

#include "platform/Application.h"

#include <ostream>

namespace ff {

/// Pixels, and pixels to a point.
struct Screen {
    Vec2 pixels;
    float pixelsPerPoint;

    friend void PrintTo(const Screen& screen, std::ostream* out) {
        *out << screen.pixels.x << " x " << screen.pixels.y << " at " << screen.pixelsPerPoint;
    }
};

/// Puts the display back as every other test expects it.
class KeptDisplay {
public:
    ~KeptDisplay() {
        Display::Resize(540, 960);
        Display::SetPixelsPerPoint(1);
    }
};

} // namespace ff
