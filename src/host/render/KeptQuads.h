// What each image and label of the interface painted the last time, so that one that is as it was is not painted
// again: its quads are added as they were.
#pragma once

#include "host/render/QuadBatch.h"
#include "host/render/SpriteCache.h"
#include "platform/Handle.h"

#include <cstdint>
#include <span>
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
    /// The words that a painting depends on, compared whole.
    using Inputs = std::vector<std::uint32_t>;

    struct Entry {
        Handle<const Component> component;
        EKind kind = EKind::Other;
        /// Whether `vertices` may be added again.
        bool hasQuads = false;
        Inputs inputs;
        std::vector<QuadBatch::Vertex> vertices;
        /// The atlas's bitmaps that the quads show, and the sizes at which pictures were asked for.
        std::vector<Atlas::Use> uses;
        std::vector<SpriteCache::Asked> asked;
        bool hasSheen = false;
    };

    void BeginFrame();
    /// Forgets everything, as when the atlas is made anew.
    void Clear() { m_Objects.clear(); }
    /// What it knows of each of the object's components, in their order, and of which kind each one is.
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
        int m_Makeshifts;
        bool m_IsSettled = true;
    };

private:
    /// An object's components are never taken away, and it gains one only with a new `Version`.
    struct Object {
        std::uint64_t version = 0;
        std::int64_t seen = 0;
        std::vector<Entry> entries;
    };

    std::unordered_map<const SceneObject*, Object> m_Objects;
    std::int64_t m_Frame = 0;
};

} // namespace ff::host
