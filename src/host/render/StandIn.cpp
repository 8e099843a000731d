/*
 * Paints the grey disc that stands in for a picture, working out how much of each pixel the disc
 * covers and scaling colour and alpha by that share.
 */
#include "host/render/SvgLibrary.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace ff::host {
namespace {

constexpr float kStandInRadius = 0.42f;              ///< Of the width and the height.
constexpr std::uint32_t kStandInColor = 0xFFBFB8B8u; ///< 0.72, 0.72, 0.75, as the bytes of a pixel.

} // namespace

Bitmap PaintStandIn(int width, int height) {
    Bitmap bitmap{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
    const glm::vec2 center = glm::vec2(width, height) / 2.f;
    const glm::vec2 radius = glm::vec2(width, height) * kStandInRadius;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // The added half measures from the pixel's centre; dividing by the radius puts the rim
            // at length 1 even when the disc is stretched to an ellipse.
            const glm::vec2 offset = (glm::vec2(x, y) + 0.5f - center) / radius;
            // Smoothed over a pixel at the rim.
            const float edge = (1 - glm::length(offset)) * std::min(radius.x, radius.y);
            const float cover = std::clamp(edge + 0.5f, 0.f, 1.f);
            // Half cover turns the bytes 184, 184, 191 and 255 into 92, 92, 96 and 128.
            const auto scale = [cover](std::uint32_t channel) {
                return static_cast<std::uint32_t>(std::lround(static_cast<float>(channel) * cover));
            };
            bitmap.pixels[static_cast<std::size_t>(y) * width + x] =
                scale(kStandInColor & 0xFF) | scale(kStandInColor >> 8 & 0xFF) << 8 |
                scale(kStandInColor >> 16 & 0xFF) << 16 | scale(0xFF) << 24;
        }
    return bitmap;
}

} // namespace ff::host
