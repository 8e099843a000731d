// What each image and label of the interface painted the last time, so that one that is as it was is not painted
// again: its quads are added as they were.
#pragma once

#include "host/render/QuadBatch.h"
#include "host/render/SpriteCache.h"
#include "platform/Handle.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace ff {
class Component;
class DrawnWhole;
class Image;
class Label;
class SceneObject;
} // namespace ff

namespace ff::host {

class KeptQuads {
public:
    enum class EKind : std::uint8_t { Image, Label, Particles, DrawnWhole, Other };
    /// What a painting depends on: its numbers as words, compared whole, and a label's text and language, compared
    /// where they are and copied only when they change.
    struct Inputs {
        /// Room for an image's, which has the most.
        static constexpr std::size_t kMostWords = 64;
        std::array<std::uint32_t, kMostWords> words{};
        std::size_t count = 0;
        const std::string* text = nullptr;
        const std::string* language = nullptr;
    };

    struct Entry {
        Handle<const Component> component;
        EKind kind = EKind::Other;
        /// Whether `vertices` may be added again.
        bool hasQuads = false;
        /// The inputs that `vertices` were painted for.
        std::vector<std::uint32_t> words;
        std::string text;
        std::string language;
        std::vector<QuadBatch::Vertex> vertices;
        /// The atlas's bitmaps that the quads show, and the sizes at which pictures were asked for.
        std::vector<Atlas::Use> uses;
        std::vector<SpriteCache::Asked> asked;
        /// The atlas's `Moves` when `uses` were last known to be where they were, and their shelves: while the atlas
        /// has moved nothing since, marking those shelves used is all that keeping the bitmaps takes.
        std::uint64_t atlasMoves = 0;
        std::vector<int> shelves;
        bool hasSheen = false;
    };

    void BeginFrame();
    /// Forgets everything, as when the atlas is made anew.
    void Clear();
    /// What it knows of each of the object's components, in their order, and of which kind each one is; nothing for an
    /// object with nothing to paint. Objects asked for in the order of the last frame are found without a search.
    std::span<Entry> Of(const SceneObject& object);
    /// The object's enabled `DrawnWhole`, if it has one, of what `Of` gave.
    static const DrawnWhole* WholeOf(std::span<const Entry> entries);
    /// The object's enabled `Image`, if it has one, of what `Of` gave.
    static const Image* ImageOf(std::span<const Entry> entries);

    static void Collect(Inputs& inputs, const Surface& surface, const Image& image);
    static void Collect(Inputs& inputs, const Surface& surface, const Label& label);

    /// Adds the kept quads, if the entry has some for these inputs that still show what they did.
    static bool AddAgain(Entry& entry, const Inputs& inputs, QuadBatch& batch, Atlas& atlas, SpriteCache& sprites);

    /// Watches one painting, and keeps its quads if it would paint them again as long as its inputs stay the same.
    class Painting {
    public:
        Painting(Entry& entry, QuadBatch& batch, Atlas& atlas, SpriteCache& sprites);
        Painting(const Painting&) = delete;
        Painting& operator=(const Painting&) = delete;
        ~Painting();
        /// It was left for later in part, or painted in passing.
        void IsUnsettled() { m_IsSettled = false; }
        void Keep(const Inputs& inputs);

    private:
        Entry& m_Entry;
        QuadBatch& m_Batch;
        Atlas& m_Atlas;
        SpriteCache& m_Sprites;
        QuadBatch::Mark m_Mark;
        std::uint64_t m_AtlasMoves;
        int m_Makeshifts;
        bool m_IsSettled = true;
    };

private:
    /// An object's components are never taken away, and it gains one only with a new `Version`.
    struct Object {
        const SceneObject* object = nullptr;
        std::uint64_t version = 0;
        std::int64_t seen = 0;
        /// Where it was last asked for among the frame's objects.
        std::size_t order = 0;
        std::vector<Entry> entries;
        /// Whether any entry is of an image, a label, particles or a branch drawn whole.
        bool paints = false;
    };

    Object& Find(const SceneObject& object);

    std::unordered_map<const SceneObject*, Object> m_Objects;
    /// The objects asked for in this frame and in the last one, in their order, and the place in the last frame's
    /// order at which the next one is expected.
    std::vector<Object*> m_Asked;
    std::vector<Object*> m_AskedBefore;
    std::size_t m_Expected = 0;
    std::int64_t m_Frame = 0;
};

} // namespace ff::host
