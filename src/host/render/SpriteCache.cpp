#include "host/render/SpriteCache.h"

#include "host/render/PackedColor.h"

#include <algorithm>
#include <glm/glm.hpp>
#include <limits>
#include <utility>

namespace ff::host {
namespace {

constexpr float kMostEnlargement = 1.15f;
constexpr float kMostReduction = 2.2f;
constexpr float kRoomToGrow = 1.4f;
constexpr float kSmallestBorrowed = 24; ///< Pixels. Below this nobody sees how coarse a reduction is.
constexpr std::size_t kRememberedSizes = 12;
/// Of the game's clock, that a sprite's size holds before it is at rest: longer than any pixel size of a pulse lasts
/// (`AddPulse`: at its peak, about 0.4 s for a picture of 20 pixels, less for a larger one).
constexpr double kSecondsToRest = 0.5;
/// Of a picture that has nothing to show. It is then rasterised whatever the time, so that it never stays away.
constexpr std::int64_t kMostFramesWaiting = 2;
/// Lights often fill the screen, but have no detail that is lost by enlarging them.
constexpr std::string_view kSoftPictures = "fx/";

auto FindSize(std::vector<SpriteCache::Held>& sizes, glm::ivec2 size) {
    return std::ranges::find(sizes, size, &SpriteCache::Held::size);
}

bool CanStandIn(glm::vec2 raster, glm::vec2 wanted) {
    return glm::all(glm::lessThanEqual(wanted, raster * kMostEnlargement)) &&
           glm::all(glm::lessThanEqual(raster, glm::max(wanted, kSmallestBorrowed) * kMostReduction));
}

/// Along the sides that the previous frame asked for at other lengths only. A card that turns about its upright axis
/// keeps its height, and a raster made higher would only crowd the atlas.
glm::vec2 RoomToGrow(const std::vector<SpriteCache::Held>& before, glm::ivec2 size) {
    const auto keeps = [&](int axis) {
        return std::ranges::any_of(before,
                                   [&](const SpriteCache::Held& earlier) { return earlier.size[axis] == size[axis]; });
    };
    return {keeps(0) ? 1 : kRoomToGrow, keeps(1) ? 1 : kRoomToGrow};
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

void SpriteCache::BeginFrame(Duration allowance, double now) {
    ++m_Frame;
    m_Now = now;
    m_TimeLeft = allowance;
    std::erase_if(m_WaitingSince, [&](const auto& entry) { return !m_Waiting.contains(entry.first); });
    m_Waiting.clear();
    m_Refusals = 0;
    m_Makeshifts = 0;
}

void SpriteCache::AskAgain(const Asked& asked) {
    IsResizing(*asked.history, asked.size);
}

bool SpriteCache::MayRasterise(const std::string& name) const {
    if (m_IsUrgent || m_TimeLeft > Duration::zero())
        return true;
    const auto since = m_WaitingSince.find(name);
    return since != m_WaitingSince.end() && m_Frame - since->second >= kMostFramesWaiting;
}

std::nullopt_t SpriteCache::Refuse(const std::string& name) {
    m_Waiting.insert(name);
    m_WaitingSince.try_emplace(name, m_Frame);
    ++m_Refusals;
    return std::nullopt;
}

auto SpriteCache::Charged(const auto& work) {
    const auto start = std::chrono::steady_clock::now();
    auto result = work();
    m_TimeLeft -= std::chrono::steady_clock::now() - start + m_ExtraCost;
    return result;
}

std::optional<glm::vec2> SpriteCache::NaturalSize(const std::string& name) {
    if (m_Library.KnowsSize(name))
        return m_Library.NaturalSize(name);
    if (!MayRasterise(name))
        return Refuse(name);
    return Charged([&] { return m_Library.NaturalSize(name); });
}

bool SpriteCache::IsResizing(History& history, glm::ivec2 size) const {
    if (history.frame != m_Frame) {
        history.askedBefore.swap(history.askedNow);
        history.askedNow.clear();
        if (history.frame != m_Frame - 1)
            history.askedBefore.clear();
        history.frame = m_Frame;
        history.timeBefore = std::exchange(history.time, m_Now);
    }
    // What comes into view is taken to have held its size, and gets its pixels at once.
    if (history.askedBefore.empty()) {
        if (FindSize(history.askedNow, size) == history.askedNow.end())
            history.askedNow.push_back({size, -std::numeric_limits<double>::infinity()});
        return false;
    }
    const auto before = FindSize(history.askedBefore, size);
    const bool wasAsked = before != history.askedBefore.end();
    auto now = FindSize(history.askedNow, size);
    if (now == history.askedNow.end())
        now = history.askedNow.insert(now, {size, wasAsked ? before->since : history.timeBefore});
    // While the clock stands still nothing moves, and a frame shows again what the last one showed.
    if (wasAsked && m_Now == history.timeBefore)
        return false;
    return m_Now - now->since < kSecondsToRest;
}

std::optional<AtlasRegion> SpriteCache::Get(Atlas& atlas, const std::string& name, glm::vec2 sizeInPixels,
                                            bool isGreyed) {
    const std::optional<AtlasRegion> region = Find(atlas, name, sizeInPixels, isGreyed);
    if (!region)
        return Refuse(name);
    if (!m_WaitingSince.empty())
        m_WaitingSince.erase(name);
    return region;
}

std::optional<AtlasRegion> SpriteCache::Find(Atlas& atlas, const std::string& name, glm::vec2 sizeInPixels,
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
    if (m_Recorded)
        m_Recorded->push_back({&history, size});
    if (const auto exact = atlas.Find(keyOf(size)))
        return exact;
    // Unless it is made at the size asked for below, what is shown stands in for it.
    ++m_Makeshifts;

    const auto borrow = [&](const auto& willDo) -> std::optional<AtlasRegion> {
        for (const glm::ivec2 raster : history.rasterised)
            if (const auto borrowed = willDo(raster) ? atlas.Find(keyOf(raster)) : std::nullopt)
                return borrowed;
        return std::nullopt;
    };
    const bool canRasterise = MayRasterise(name) && m_Library.IsReady(name);
    if (isResizing || !canRasterise)
        if (const auto near = borrow([&](glm::ivec2 raster) { return CanStandIn(raster, size); }))
            return near;
    const auto any = [&] { return borrow([](glm::ivec2) { return true; }); };
    if (!canRasterise)
        return any();

    if (isResizing)
        size = WholePixels(glm::max(sizeInPixels, kSmallestBorrowed) * RoomToGrow(history.askedBefore, size), atlas);
    if (!atlas.HasRoomToSpare(size.x, size.y))
        if (const auto other = any())
            return other;
    if (!isResizing)
        --m_Makeshifts;
    std::erase(history.rasterised, size);
    history.rasterised.insert(history.rasterised.begin(), size);
    history.rasterised.resize(std::min(history.rasterised.size(), kRememberedSizes));
    const auto rasterise = [&] {
        if (!isGreyed)
            return m_Library.RasteriseForTexture(name, size.x, size.y);
        Bitmap bitmap = m_Library.Rasterise(name, size.x, size.y);
        RemoveColor(bitmap);
        return bitmap;
    };
    return atlas.FindOrAdd(keyOf(size), [&] {
        ++m_Rasterised;
        return Charged(rasterise);
    });
}

} // namespace ff::host
