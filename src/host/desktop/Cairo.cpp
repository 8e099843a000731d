/*
 * Lets Cairo draw straight into a bitmap's pixels and writes bitmaps out as PNG files, swapping
 * red and blue between Cairo's order and the bitmap's.
 */
#include "host/desktop/Cairo.h"

#include <fmt/format.h>
#include <stdexcept>

namespace ff::host {
namespace {

/// Cairo keeps blue where OpenGL keeps red.
void SwapRedAndBlue(std::vector<std::uint32_t>& pixels) {
    // 0xFF112233 becomes 0xFF332211: alpha and green stay. A second swap undoes the first, so the
    // same function serves both directions.
    for (std::uint32_t& pixel : pixels)
        pixel = (pixel & 0xFF00FF00u) | (pixel >> 16 & 0xFFu) | (pixel & 0xFFu) << 16;
}

// The surface borrows the pixels, so the bitmap must outlive it and its vector must not be resized
// meanwhile.
cairo_surface_t* SurfaceOver(Bitmap& bitmap, cairo_format_t format) {
    return cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()), format,
                                               bitmap.width, bitmap.height, bitmap.width * 4);
}

} // namespace

Bitmap PaintWithCairo(int width, int height, const std::function<void(cairo_t*)>& painter) {
    Bitmap bitmap{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
    cairo_surface_t* surface = SurfaceOver(bitmap, CAIRO_FORMAT_ARGB32);
    cairo_t* cairo = cairo_create(surface);
    painter(cairo);
    // Both go before the swap, so that no drawing is still pending when the pixels change.
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
    SwapRedAndBlue(bitmap.pixels);
    return bitmap;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    Bitmap copy = *this;
    SwapRedAndBlue(copy.pixels);
    // RGB24 ignores the alpha byte, so the picture is saved opaque.
    cairo_surface_t* surface = SurfaceOver(copy, CAIRO_FORMAT_RGB24);
    const cairo_status_t status = cairo_surface_write_to_png(surface, file.c_str());
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(fmt::format("can't write {}: {}", file.string(), cairo_status_to_string(status)));
}

} // namespace ff::host
