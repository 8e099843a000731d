// Decides at which size a vector picture is rasterised.
#pragma once

#include "host/render/Atlas.h"
#include "host/render/SvgLibrary.h"

#include <chrono>
#include <set>
#include <unordered_map>

namespace ff::host {

/// A sprite at rest gets exactly the pixels it covers. While its size changes it borrows a raster of about that size,
/// as making a new one takes milliseconds. It is at rest once its size has held for a while by the game's clock, not
/// for a count of frames, so that a pulse whose steps each last a few frames of a slow device stays on one raster. A
/// raster that would only sharpen what another size already shows waits for room that no recent frame used, so that it
/// never pushes out what is on the screen.
class SpriteCache {
public:
    using Duration = std::chrono::steady_clock::duration;

    explicit SpriteCache(std::filesystem::path artFolder) : m_Library(std::move(artFolder)) {}

    /// Once the frame has spent `allowance` on parsing and rasterising, it makes do with what is there. A picture
    /// that has had nothing to show for a few frames is rasterised all the same, so a busy machine delays it only so
    /// long. `now` is the game's clock, in seconds, by which sizes are held.
    void BeginFrame(Duration allowance, double now);
    /// Charges every parse and rasterisation as if it took this much longer, as on a slower machine.
    void SetExtraCost(Duration cost) { m_ExtraCost = cost; }
    /// While set, pictures are rasterised whatever the time: for those that stand in for others.
    void SetUrgent(bool isUrgent) { m_IsUrgent = isUrgent; }
    bool IsUrgent() const { return m_IsUrgent; }
    /// In the picture's own units. None if it has to wait for a later frame.
    std::optional<glm::vec2> NaturalSize(const std::string& name);
    /// None if the picture has to wait for a later frame, and no other size of it can stand in.
    std::optional<AtlasRegion> Get(Atlas& atlas, const std::string& name, glm::vec2 sizeInPixels,
                                   bool isGreyed = false);
    SvgLibrary& Library() { return m_Library; }
    /// The pictures that this frame asked for and could not draw at any size.
    const std::set<std::string>& Waiting() const { return m_Waiting; }
    /// How often this frame has had nothing to show for a picture so far.
    int Refusals() const { return m_Refusals; }
    /// How often this frame has shown a picture at another size than the one asked for so far, or had nothing.
    int Makeshifts() const { return m_Makeshifts + m_Refusals; }
    /// Rasters made so far.
    std::int64_t Rasterised() const { return m_Rasterised; }

    struct History;
    /// A size at which a picture was asked for.
    struct Asked {
        History* history;
        glm::ivec2 size;
    };
    /// While set, every size asked for goes to the end of `asked`.
    void Record(std::vector<Asked>* asked) { m_Recorded = asked; }
    /// Notes the same request again, for a picture shown as it was without asking.
    void AskAgain(const Asked& asked);

    /// A size asked for, and since when on the game's clock it has been asked for in every frame.
    struct Held {
        glm::ivec2 size;
        double since;
    };
    struct History {
        std::int64_t frame = -1;
        double time = 0;       ///< Of `frame`.
        double timeBefore = 0; ///< Of the frame before it that asked for the picture.
        std::vector<Held> askedNow;
        std::vector<Held> askedBefore;
        std::vector<glm::ivec2> rasterised;
    };

private:
    std::optional<AtlasRegion> Find(Atlas& atlas, const std::string& name, glm::vec2 sizeInPixels, bool isGreyed);
    /// Notes the request, and tells whether the sprite was shown in the previous frame and has not held this size
    /// long enough since to be at rest.
    bool IsResizing(History& history, glm::ivec2 size) const;
    /// Whether this frame's allowance lasts, or the picture has waited too long already.
    bool MayRasterise(const std::string& name) const;
    /// Notes that the picture has nothing to show in this frame, and returns that nothing.
    std::nullopt_t Refuse(const std::string& name);
    /// Runs `work`, and takes its time from the allowance.
    auto Charged(const auto& work);

    SvgLibrary m_Library;
    std::unordered_map<std::string, History> m_Histories;
    std::set<std::string> m_Waiting;
    /// The frame since which each picture of `m_Waiting` has had nothing to show.
    std::unordered_map<std::string, std::int64_t> m_WaitingSince;
    std::int64_t m_Frame = 1;
    double m_Now = 0;
    std::int64_t m_Rasterised = 0;
    Duration m_TimeLeft = Duration::max();
    Duration m_ExtraCost{};
    int m_Refusals = 0;
    int m_Makeshifts = 0;
    std::vector<Asked>* m_Recorded = nullptr;
    bool m_IsUrgent = false;
};

} // namespace ff::host
