// Colours in the form that blending and vertex buffers take.
#pragma once

#include "platform/Math.h"

namespace ff::host {

/// With its alpha at 0, such a colour adds light and hides nothing.
inline Vec4 Premultiplied(Color color, bool isAdditive = false) {
    return {color.r * color.a, color.g * color.a, color.b * color.a, isAdditive ? 0 : color.a};
}

/// The bytes red, green, blue, alpha.
inline std::uint32_t Packed(Vec4 color) {
    const auto byte = [](float value) {
        return value > 0 ? static_cast<std::uint32_t>((value < 1 ? value : 1) * 255 + 0.5f) : 0;
    };
    return byte(color.r) | byte(color.g) << 8 | byte(color.b) << 16 | byte(color.a) << 24;
}

inline float Brightness(Vec3 rgb) {
    return 0.3f * rgb.r + 0.59f * rgb.g + 0.11f * rgb.b;
}

} // namespace ff::host
