#include "host/render/SvgLibrary.h"

#include "host/desktop/Cairo.h"
#include "host/desktop/GObjectPtr.h"
#include "platform/Log.h"

#include <librsvg/rsvg.h>

namespace ff::host {
namespace {

/// A parsed document takes far more memory than its file, and is needed only while a new size is rasterised.
constexpr std::size_t kMaxDocuments = 48;

glm::vec2 SizeOf(RsvgHandle* document) {
    gboolean hasViewBox = false;
    RsvgRectangle box{};
    rsvg_handle_get_intrinsic_dimensions(document, nullptr, nullptr, nullptr, nullptr, &hasViewBox, &box);
    if (!hasViewBox)
        rsvg_handle_get_intrinsic_size_in_pixels(document, &box.width, &box.height);
    return box.width > 0 && box.height > 0 ? glm::vec2(box.width, box.height) : glm::vec2(kStandInSize);
}

} // namespace

struct SvgLibrary::Documents {
    // The result is borrowed, and null for a missing picture. A later call that parses another
    // file may empty the cache and free it.
    RsvgHandle* Find(const std::string& name, const std::filesystem::path& folder, std::set<std::string>& missing);

    std::unordered_map<std::string, GObjectPtr<RsvgHandle>> parsed;
};

SvgLibrary::SvgLibrary(std::filesystem::path artFolder)
    : m_Folder(std::move(artFolder)), m_Documents(std::make_unique<Documents>()) {}

SvgLibrary::~SvgLibrary() = default;

bool SvgLibrary::IsReady(const std::string&) {
    return true;
}

RsvgHandle* SvgLibrary::Documents::Find(const std::string& name, const std::filesystem::path& folder,
                                        std::set<std::string>& missing) {
    if (const auto found = parsed.find(name); found != parsed.end())
        return found->second.get();
    if (missing.contains(name))
        return nullptr;

    GError* error = nullptr;
    GObjectPtr<RsvgHandle> document(rsvg_handle_new_from_file((folder / (name + ".svg")).c_str(), &error));
    if (!document) {
        Log::Warning("Picture '{}' is missing: {}", name, error->message);
        g_error_free(error);
        // Keeps the file from being tried, and the warning logged, again.
        missing.insert(name);
        return nullptr;
    }
    // Everything goes at once: the 49th document clears the 48 before it and starts afresh.
    if (parsed.size() >= kMaxDocuments)
        parsed.clear();
    return parsed.emplace(name, std::move(document)).first->second.get();
}

glm::vec2 SvgLibrary::NaturalSize(const std::string& name) {
    if (const auto found = m_Sizes.find(name); found != m_Sizes.end())
        return found->second;
    RsvgHandle* document = m_Documents->Find(name, m_Folder, m_Missing);
    return m_Sizes[name] = document ? SizeOf(document) : glm::vec2(kStandInSize);
}

Bitmap SvgLibrary::Rasterise(const std::string& name, int width, int height) {
    const glm::vec2 natural = NaturalSize(name);
    // Looked up after `NaturalSize`, whose own lookup can empty the cache.
    RsvgHandle* document = m_Documents->Find(name, m_Folder, m_Missing);
    if (!document)
        return PaintStandIn(width, height);
    bool isDrawn = false;
    Bitmap bitmap = PaintWithCairo(width, height, [&](cairo_t* cairo) {
        // Each axis has its own scale, so the picture fills the bitmap: 100 x 50 drawn at 200 x
        // 200 is stretched by 2 and 4.
        cairo_scale(cairo, width / static_cast<double>(natural.x), height / static_cast<double>(natural.y));
        const RsvgRectangle viewport{0, 0, natural.x, natural.y};
        isDrawn = rsvg_handle_render_document(document, cairo, &viewport, nullptr);
    });
    return isDrawn ? bitmap : PaintStandIn(width, height);
}

Bitmap SvgLibrary::RasteriseForTexture(const std::string& name, int width, int height) {
    return Rasterise(name, width, height);
}

} // namespace ff::host
