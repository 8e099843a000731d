/*
 * Writes pictures as PNG files under names that are still free. The two public methods only choose
 * a folder and a name; Save checks the picture, writes it and returns its path, or logs the reason
 * and returns nothing.
 */
#include "host/device/FolderGallery.h"

#include "host/device/StoredJson.h"
#include "host/render/Bitmap.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/storage/DataFolder.h"

#include <cctype>
#include <cstring>
#include <fmt/chrono.h>

namespace ff::host {
namespace {

namespace fs = std::filesystem;

/// Never replaces a picture: a second one of the same name gets a number.
std::optional<std::string> Save(const Picture& picture, const fs::path& folder, const std::string& name) {
    try {
        Bitmap bitmap{picture.width, picture.height, {}};
        bitmap.pixels.resize(picture.rgba.size() / sizeof(std::uint32_t));
        // Both sides are checked by themselves, as -2 by -3 would also multiply to 6 pixels. The
        // product is taken in 64 bits, where two large sides can't overflow.
        if (picture.width <= 0 || picture.height <= 0 ||
            std::ssize(bitmap.pixels) != std::int64_t{picture.width} * picture.height)
            throw std::invalid_argument("its size doesn't match its pixels");
        std::memcpy(bitmap.pixels.data(), picture.rgba.data(), bitmap.pixels.size() * sizeof(std::uint32_t));

        fs::create_directories(folder);
        fs::path file = folder / (name + ".png");
        // The second "Picture" becomes "Picture (2).png", the third "Picture (3).png".
        for (int copy = 2; fs::exists(file); ++copy)
            file = folder / fmt::format("{} ({}).png", name, copy);
        bitmap.SavePng(file);
        return file.string();
    } catch (const std::exception& error) {
        Log::Error("Could not save a picture: {}", error.what());
        return std::nullopt;
    }
}

} // namespace

std::optional<std::string> FolderGallery::InsertImage(const Picture& picture, const std::string& title,
                                                      const std::string&) {
    std::string name = title.empty() ? "Picture" : title;
    // The title becomes part of a path, so "a/b.c" is turned into "a_b_c". The character is
    // unsigned because isalnum is undefined for negative values.
    std::ranges::replace_if(
        name, [](unsigned char character) { return !std::isalnum(character); }, '_');
    return Save(picture, DataFolder::PathOf("Gallery"), name);
}

std::optional<std::string> FolderGallery::SaveScreenshot(const Picture& picture) {
    return Save(picture, m_DocumentsFolder / "Screenshots",
                FormatCalendar(fmt::localtime(UnixSeconds()), "%Y-%m-%d %H-%M-%S"));
}

} // namespace ff::host
