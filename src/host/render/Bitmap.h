// A picture in main memory, and the Cairo plumbing that paints one.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

using cairo_t = struct _cairo;

namespace ff::host {

/// Rows run from the top. A pixel is the bytes red, green, blue, alpha, with the colour multiplied by the alpha.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    /// Makes a clear bitmap and lets `painter` draw on it.
    static Bitmap Paint(int width, int height, const std::function<void(cairo_t*)>& painter);

    /// Throws std::runtime_error if the file can't be written.
    void SavePng(const std::filesystem::path& file) const;
};

} // namespace ff::host
