// What each image and label of the interface painted the last time, so that one that is as it was is not painted
// again: its quads are added as they were.
#pragma once

#include "host/render/QuadBatch.h"
#include "host/render/SpriteCache.h"
#include "platform/Handle.h"

#include <cstdint>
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
        std::int64_t seen = 0;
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
    void Clear() { m_Entries.clear(); }
    /// What it knows of the component, and of which kind the component is.
    Entry& Of(const Component& component);
    /// The object's enabled `DrawnWhole`, if it has one.
    const DrawnWhole* WholeOf(const SceneObject& object);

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
    std::unordered_map<const Component*, Entry> m_Entries;
    std::int64_t m_Frame = 0;
};

} // namespace ff::host
