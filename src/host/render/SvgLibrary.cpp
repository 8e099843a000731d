/*
 * Loads, measures and rasterises pictures with librsvg and Cairo. `Rasterise` takes its scale from
 * `NaturalSize`, and both get the parsed picture from `Document`, which keeps it for later calls.
 * Sizes and failed names are held apart from the documents, so they outlast the clearing of that
 * cache.
 */
#include "host/render/SvgLibrary.h"

#include "platform/Log.h"

#include <librsvg/rsvg.h>
#include <numbers>

namespace ff::host {
namespace {

/// A parsed document takes far more memory than its file, and is needed only while a new size is rasterised.
constexpr std::size_t kMaxDocuments = 48;
constexpr float kStandInSize = 128;

void PaintStandIn(cairo_t* cairo) {
    cairo_arc(cairo, kStandInSize / 2, kStandInSize / 2, kStandInSize * 0.42, 0, 2 * std::numbers::pi);
    cairo_set_source_rgb(cairo, 0.72, 0.72, 0.75);
    cairo_fill(cairo);
}

// The view box comes first, then the size in pixels. A width or height of zero gives 128 by 128
// instead, as `Rasterise` divides by both.
glm::vec2 SizeOf(RsvgHandle* document) {
    gboolean hasViewBox = false;
    RsvgRectangle box{};
    rsvg_handle_get_intrinsic_dimensions(document, nullptr, nullptr, nullptr, nullptr, &hasViewBox, &box);
    if (!hasViewBox)
        rsvg_handle_get_intrinsic_size_in_pixels(document, &box.width, &box.height);
    return box.width > 0 && box.height > 0 ? glm::vec2(box.width, box.height) : glm::vec2(kStandInSize);
}

} // namespace

// Returns a borrowed pointer, or null if the file didn't load. It dangles once a later call finds
// 48 documents held and drops them all.
RsvgHandle* SvgLibrary::Document(const std::string& name) {
    if (const auto found = m_Documents.find(name); found != m_Documents.end())
        return found->second.get();
    if (m_Missing.contains(name))
        return nullptr;

    GError* error = nullptr;
    GObjectPtr<RsvgHandle> document(rsvg_handle_new_from_file((m_Folder / (name + ".svg")).c_str(), &error));
    if (!document) {
        Log::Warning("Picture '{}' is missing: {}", name, error->message);
        g_error_free(error);
        // Later calls stop at the check above, without reading the file or warning again.
        m_Missing.insert(name);
        return nullptr;
    }
    if (m_Documents.size() >= kMaxDocuments)
        m_Documents.clear();
    return m_Documents.emplace(name, std::move(document)).first->second.get();
}

glm::vec2 SvgLibrary::NaturalSize(const std::string& name) {
    if (const auto found = m_Sizes.find(name); found != m_Sizes.end())
        return found->second;
    RsvgHandle* document = Document(name);
    return m_Sizes[name] = document ? SizeOf(document) : glm::vec2(kStandInSize);
}

Bitmap SvgLibrary::Rasterise(const std::string& name, int width, int height) {
    const glm::vec2 natural = NaturalSize(name);
    RsvgHandle* document = Document(name);
    return Bitmap::Paint(width, height, [&](cairo_t* cairo) {
        // The axes scale separately: a 64 by 32 picture on 128 by 128 pixels is stretched by 2 and
        // 4.
        cairo_scale(cairo, width / static_cast<double>(natural.x), height / static_cast<double>(natural.y));
        const RsvgRectangle viewport{0, 0, natural.x, natural.y};
        if (!document || !rsvg_handle_render_document(document, cairo, &viewport, nullptr))
            PaintStandIn(cairo);
    });
}

} // namespace ff::host
