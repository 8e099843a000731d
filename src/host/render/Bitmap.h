// A picture in main memory.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

namespace ff::host {

/// Rows run from the top. A pixel is the bytes red, green, blue, alpha, with the colour multiplied by the alpha.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
    /// Set instead of `pixels` by a host that paints on its own side (the page's canvas) and puts the picture into
    /// a texture itself: into the bound 2D texture with its top left at (x, y), its outermost pixels repeated once
    /// all round. Good only until the host paints the next one.
    std::function<void(int x, int y)> copyBordered;

    /// Throws std::runtime_error if the file can't be written. Each host has its own way to encode it.
    void SavePng(const std::filesystem::path& file) const;
};

} // namespace ff::host
