// The vector pictures of the art folder, parsed on first use. Each host parses and rasterises them its own way.
#pragma once

#include "host/render/Bitmap.h"

#include <filesystem>
#include <glm/vec2.hpp>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

namespace ff::host {

/// The size, in its own units, of a picture that is missing or malformed.
constexpr float kStandInSize = 128;
/// What stands in for such a picture: a grey disc, stretched over so many pixels. Premultiplied.
Bitmap PaintStandIn(int width, int height);
/// The size that a picture's text declares: its root element's view box, or else its width and height; the stand-in's
/// where neither reads as a size.
glm::vec2 SvgSizeOf(std::string_view text);

/// A picture that is missing or malformed is logged once and stands in as a grey disc.
class SvgLibrary {
public:
    explicit SvgLibrary(std::filesystem::path artFolder);
    ~SvgLibrary();

    /// The picture's size in its own units.
    glm::vec2 NaturalSize(const std::string& name);
    bool KnowsSize(const std::string& name) const { return m_Sizes.contains(name); }
    /// False while a host that parses pictures in the background has yet to; asking starts it.
    bool IsReady(const std::string& name);
    /// Stretches the picture over the given number of pixels.
    Bitmap Rasterise(const std::string& name, int width, int height);
    /// The same, for the atlas: a host that paints on its own side may keep the pixels there (`Bitmap::copyBordered`).
    Bitmap RasteriseForTexture(const std::string& name, int width, int height);
    const std::set<std::string>& Missing() const { return m_Missing; }

private:
    struct Documents;

    std::filesystem::path m_Folder;
    std::unique_ptr<Documents> m_Documents;
    std::unordered_map<std::string, glm::vec2> m_Sizes;
    std::set<std::string> m_Missing;
};

} // namespace ff::host
