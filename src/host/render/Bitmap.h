// A picture in main memory.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace ff::host {

/// Rows run from the top. A pixel is the bytes red, green, blue, alpha, with the colour multiplied by the alpha.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    /// Throws std::runtime_error if the file can't be written. Each host has its own way to encode it.
    void SavePng(const std::filesystem::path& file) const;
};

} // namespace ff::host
