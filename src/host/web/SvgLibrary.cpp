// Pictures on the web: the browser parses and rasterises them (page/pictures.js). The game's files are in the page's
// own file system, so their sizes are read here at once; the drawing itself waits until the browser has decoded them.

#include "host/render/SvgLibrary.h"

#include "host/web/Page.h"
#include "host/web/PageContract.h"
#include "platform/Log.h"
#include "platform/storage/Files.h"

#include <cmath>

namespace ff::host {
namespace {

enum EState { Unknown = -1, Loading = 0, Ready = 1, Broken = 2 };

} // namespace

/// The browser keeps them.
struct SvgLibrary::Documents {};

SvgLibrary::SvgLibrary(std::filesystem::path artFolder)
    : m_Folder(std::move(artFolder)), m_Documents(std::make_unique<Documents>()) {}

SvgLibrary::~SvgLibrary() = default;

glm::vec2 SvgLibrary::NaturalSize(const std::string& name) {
    if (const auto found = m_Sizes.find(name); found != m_Sizes.end())
        return found->second;
    const std::optional<std::string> text = ReadWholeFile(m_Folder / (name + ".svg"));
    if (!text) {
        Log::Warning("Picture '{}' is missing", name);
        m_Missing.insert(name);
    }
    return m_Sizes[name] = text ? SvgSizeOf(*text) : glm::vec2(kStandInSize);
}

bool SvgLibrary::IsReady(const std::string& name) {
    if (m_Missing.contains(name))
        return true;
    switch (ff_pictures_state(name.c_str())) {
    case Ready: return true;
    case Broken:
        Log::Warning("Picture '{}' can't be drawn", name);
        m_Missing.insert(name);
        return true;
    case Unknown:
        if (const std::optional<std::string> text = ReadWholeFile(m_Folder / (name + ".svg"))) {
            ff_pictures_load(name.c_str(), text->c_str());
            return false;
        }
        NaturalSize(name);
        m_Missing.insert(name);
        return true;
    default: return false;
    }
}

Bitmap SvgLibrary::Rasterise(const std::string& name, int width, int height) {
    if (!IsReady(name) || m_Missing.contains(name))
        return PaintStandIn(width, height);
    Bitmap bitmap{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
    ff_pictures_paint(name.c_str(), width, height, bitmap.pixels.data());
    return bitmap;
}

Bitmap SvgLibrary::RasteriseForTexture(const std::string& name, int width, int height) {
    if (!IsReady(name) || m_Missing.contains(name))
        return PaintStandIn(width, height);
    ff_pictures_draw(name.c_str(), width, height);
    return page::Painted(width, height);
}

} // namespace ff::host
