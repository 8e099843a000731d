// The vector pictures of the art folder, parsed on first use.
#pragma once

#include "host/render/Bitmap.h"
#include "host/text/GObjectPtr.h"

#include <filesystem>
#include <glm/vec2.hpp>
#include <set>
#include <string>
#include <unordered_map>

using RsvgHandle = struct _RsvgHandle;

namespace ff::host {

/// A picture that is missing or malformed is logged once and stands in as a grey disc.
class SvgLibrary {
public:
    explicit SvgLibrary(std::filesystem::path artFolder) : m_Folder(std::move(artFolder)) {}

    /// The picture's size in its own units.
    glm::vec2 NaturalSize(const std::string& name);
    bool KnowsSize(const std::string& name) const { return m_Sizes.contains(name); }
    /// Stretches the picture over the given number of pixels.
    Bitmap Rasterise(const std::string& name, int width, int height);
    const std::set<std::string>& Missing() const { return m_Missing; }

private:
    RsvgHandle* Document(const std::string& name);

    std::filesystem::path m_Folder;
    std::unordered_map<std::string, GObjectPtr<RsvgHandle>> m_Documents;
    std::unordered_map<std::string, glm::vec2> m_Sizes;
    std::set<std::string> m_Missing;
};

} // namespace ff::host
