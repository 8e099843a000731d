#include "host/render/SpriteCache.h"

#include "host/render/PackedColor.h"

#include <algorithm>
#include <glm/glm.hpp>

namespace ff::host {
namespace {

constexpr float kMostEnlargement = 1.15f;
constexpr float kMostReduction = 2.2f;
constexpr float kRoomToGrow = 1.4f;
constexpr float kSmallestBorrowed = 24; ///< Pixels. Below this nobody sees how coarse a reduction is.
constexpr std::size_t kRememberedSizes = 12;
/// Lights often fill the screen, but have no detail that is lost by enlarging them.
constexpr std::string_view kSoftPictures = "fx/";

bool Contains(const std::vector<glm::ivec2>& sizes, glm::ivec2 size) {
    return std::ranges::find(sizes, size) != sizes.end();
}

bool CanStandIn(glm::vec2 raster, glm::vec2 wanted) {
    return glm::all(glm::lessThanEqual(wanted, raster * kMostEnlargement)) &&
           glm::all(glm::lessThanEqual(raster, glm::max(wanted, kSmallestBorrowed) * kMostReduction));
}

glm::ivec2 WholePixels(glm::vec2 size, const Atlas& atlas) {
    return {glm::clamp(glm::round(size), 1.f, static_cast<float>(atlas.LargestBitmap()))};
}

void RemoveColor(Bitmap& bitmap) {
    for (std::uint32_t& pixel : bitmap.pixels) {
        const float grey = Brightness(glm::vec3(pixel & 0xFF, pixel >> 8 & 0xFF, pixel >> 16 & 0xFF));
        pixel = (pixel & 0xFF000000u) | static_cast<std::uint32_t>(grey) * 0x010101u;
    }
}

} // namespace

void SpriteCache::BeginFrame(Duration allowance) {
    ++m_Frame;
    m_TimeLeft = allowance;
    m_Waiting.clear();
}

auto SpriteCache::Charged(const auto& work) {
    const auto start = std::chrono::steady_clock::now();
    auto result = work();
    m_TimeLeft -= std::chrono::steady_clock::now() - start;
    return result;
}

std::optional<glm::vec2> SpriteCache::NaturalSize(const std::string& name) {
    if (m_Library.KnowsSize(name))
        return m_Library.NaturalSize(name);
    if (!HasTime()) {
        m_Waiting.insert(name);
        return std::nullopt;
    }
    return Charged([&] { return m_Library.NaturalSize(name); });
}

bool SpriteCache::IsResizing(History& history, glm::ivec2 size) const {
    if (history.frame != m_Frame) {
        history.askedBefore.swap(history.askedNow);
        history.askedNow.clear();
        if (history.frame != m_Frame - 1)
            history.askedBefore.clear();
        history.frame = m_Frame;
    }
    if (!Contains(history.askedNow, size))
        history.askedNow.push_back(size);
    return !history.askedBefore.empty() && !Contains(history.askedBefore, size);
}

std::optional<AtlasRegion> SpriteCache::Get(Atlas& atlas, const std::string& name, glm::vec2 sizeInPixels,
                                            bool isGreyed) {
    const auto keyOf = [picture = CacheKey(name, isGreyed)](glm::ivec2 size) {
        return CacheKey(picture, size.x, size.y);
    };
    if (name.starts_with(kSoftPictures))
        if (const glm::vec2 natural = m_Library.NaturalSize(name); sizeInPixels.x > natural.x / 2)
            sizeInPixels = natural;
    History& history = m_Histories[name];
    glm::ivec2 size = WholePixels(sizeInPixels, atlas);
    const bool isResizing = IsResizing(history, size);
    if (const auto exact = atlas.Find(keyOf(size)))
        return exact;

    const auto borrow = [&](const auto& willDo) -> std::optional<AtlasRegion> {
        for (const glm::ivec2 raster : history.rasterised)
            if (const auto borrowed = willDo(raster) ? atlas.Find(keyOf(raster)) : std::nullopt)
                return borrowed;
        return std::nullopt;
    };
    const bool canRasterise = HasTime() && m_Library.IsReady(name);
    if (isResizing || !canRasterise)
        if (const auto near = borrow([&](glm::ivec2 raster) { return CanStandIn(raster, size); }))
            return near;
    if (!canRasterise) {
        const auto any = borrow([](glm::ivec2) { return true; });
        if (!any)
            m_Waiting.insert(name);
        return any;
    }

    if (isResizing)
        size = WholePixels(glm::max(sizeInPixels, kSmallestBorrowed) * kRoomToGrow, atlas);
    std::erase(history.rasterised, size);
    history.rasterised.insert(history.rasterised.begin(), size);
    history.rasterised.resize(std::min(history.rasterised.size(), kRememberedSizes));
    const auto rasterise = [&] {
        Bitmap bitmap = m_Library.Rasterise(name, size.x, size.y);
        if (isGreyed)
            RemoveColor(bitmap);
        return bitmap;
    };
    return atlas.FindOrAdd(keyOf(size), [&] { return Charged(rasterise); });
}

} // namespace ff::host
