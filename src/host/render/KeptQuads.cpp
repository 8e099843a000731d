/*
 * Keeps the vertices an image or label was painted with, and adds them to the batch again while
 * nothing they depend on has changed. BeginFrame comes first in a frame, then Of gives an object's
 * entries and Collect writes down what the painting depends on. AddAgain compares that with the
 * entry and reuses its vertices; where it returns false, a Painting has to be open while the quads
 * are made, and its Keep stores them with the atlas places and sprite requests they used.
 */
#include "host/render/KeptQuads.h"

#include "platform/animation/ParticleSystem.h"
#include "platform/scene/SceneObject.h"
#include "platform/text/Localisation.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

#include <algorithm>
#include <cassert>
#include <cstring>

namespace ff::host {
namespace {

/// Entries of what was not drawn for this many frames go.
constexpr std::int64_t kFramesKept = 120;

/// Starts `to` afresh.
struct Words {
    explicit Words(KeptQuads::Inputs& inputs) : to(inputs) { to.count = 0, to.text = nullptr, to.language = nullptr; }

    KeptQuads::Inputs& to;

    void Add(std::uint32_t word) {
        // The words have a fixed room, so a value added to a Collect may need a larger array.
        assert(to.count < to.words.size());
        to.words[to.count++] = word;
    }
    void Add(float value) {
        std::uint32_t bits = 0;
        // Bits are kept, as AddAgain compares with memcmp. So 0 and -0 count as different, which
        // costs a repaint but never shows an old picture.
        std::memcpy(&bits, &value, sizeof bits);
        Add(bits);
    }
    void Add(bool value) { Add(static_cast<std::uint32_t>(value)); }
    void Add(int value) { Add(static_cast<std::uint32_t>(value)); }
    void Add(Vec2 value) { Add(value.x), Add(value.y); }
    void Add(Vec3 value) { Add(value.x), Add(value.y), Add(value.z); }
    void Add(Color value) { Add(value.r), Add(value.g), Add(value.b), Add(value.a); }
    void Add(const Rect& value) { Add(value.min), Add(value.max); }
    void Add(const void* pointer) {
        // Two words on every platform; the upper one is 0 where pointers have 32 bits.
        const auto address = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(pointer));
        Add(static_cast<std::uint32_t>(address)), Add(static_cast<std::uint32_t>(address >> 32));
    }
    void Add(const Surface& surface) {
        Add(surface.pixelsPerUnit), Add(surface.offset), Add(surface.origin), Add(surface.right), Add(surface.up);
        // Whether there is a clip is a word of its own, so that none differs from an empty one.
        Add(surface.isAligned), Add(surface.alpha), Add(surface.clip.has_value());
        Add(surface.clip.value_or(Rect{}));
        Add(static_cast<const void*>(surface.view));
    }
};

} // namespace

void KeptQuads::BeginFrame() {
    // Swapped rather than copied, so both lists keep their memory from frame to frame.
    m_AskedBefore.swap(m_Asked);
    m_Asked.clear();
    m_Expected = 0;
    // What the last frame asked for was seen then, so none of it goes.
    if (++m_Frame % kFramesKept == 0)
        std::erase_if(m_Objects, [&](const auto& object) { return object.second.seen < m_Frame - kFramesKept; });
}

void KeptQuads::Clear() {
    // The two lists point into m_Objects, so they have to go with it.
    m_Objects.clear();
    m_Asked.clear();
    m_AskedBefore.clear();
    m_Expected = 0;
}

// A frame asks for the objects in the order of the last one while the canvases are as they were. After one that was
// not expected, the order goes on from where that one was.
KeptQuads::Object& KeptQuads::Find(const SceneObject& object) {
    if (m_Expected < m_AskedBefore.size() && m_AskedBefore[m_Expected]->object == &object)
        return *m_AskedBefore[m_Expected++];
    // The lists hold pointers to these values from one frame to the next, so the map must not move
    // them when it grows.
    Object& found = m_Objects[&object];
    // `order` is a place in the last frame's list only if the object was seen in that frame. If
    // that was A, B, C, D and this one skips B, C is looked up here, its order 2 makes m_Expected
    // 3, and D is found without a lookup.
    if (found.object == &object && found.seen == m_Frame - 1 && found.order < m_AskedBefore.size() &&
        m_AskedBefore[found.order] == &found)
        m_Expected = found.order + 1;
    found.object = &object;
    return found;
}

std::span<KeptQuads::Entry> KeptQuads::Of(const SceneObject& object) {
    Object& kept = Find(object);
    kept.seen = m_Frame;
    kept.order = m_Asked.size();
    m_Asked.push_back(&kept);
    // While the version stands, the components are taken to be as they were, and the casts below
    // are skipped.
    if (kept.version != object.Version()) {
        kept.version = object.Version();
        const auto& components = object.Components();
        // Another object may live where a gone one did.
        bool isAnother = kept.entries.size() > components.size();
        for (std::size_t i = 0; i < kept.entries.size() && !isAnother; ++i)
            isAnother = kept.entries[i].component.Get() != components[i].get();
        if (isAnother)
            kept.entries.clear();
        // Entries match components by index. If the old ones still match, only components added at
        // the end get new entries, and the others keep their quads.
        for (std::size_t i = kept.entries.size(); i < components.size(); ++i) {
            const Component* component = components[i].get();
            kept.entries.push_back({.component = component});
            // The first cast that succeeds decides, and the later static_casts rely on this kind.
            kept.entries.back().kind = dynamic_cast<const Image*>(component)            ? EKind::Image
                                       : dynamic_cast<const Label*>(component)          ? EKind::Label
                                       : dynamic_cast<const ParticleSystem*>(component) ? EKind::Particles
                                       : dynamic_cast<const DrawnWhole*>(component)     ? EKind::DrawnWhole
                                                                                        : EKind::Other;
        }
        kept.paints = std::ranges::any_of(kept.entries, [](const Entry& entry) { return entry.kind != EKind::Other; });
    }
    return kept.paints ? std::span(kept.entries) : std::span<Entry>();
}

const DrawnWhole* KeptQuads::WholeOf(std::span<const Entry> entries) {
    // The first entry of the kind decides: if it is disabled the answer is null, even if another
    // follows. ImageOf does the same.
    for (const Entry& entry : entries)
        if (entry.kind == EKind::DrawnWhole)
            return entry.component->IsEnabled() ? static_cast<const DrawnWhole*>(entry.component.Get()) : nullptr;
    return nullptr;
}

const Image* KeptQuads::ImageOf(std::span<const Entry> entries) {
    for (const Entry& entry : entries)
        if (entry.kind == EKind::Image)
            return entry.component->IsEnabled() ? static_cast<const Image*>(entry.component.Get()) : nullptr;
    return nullptr;
}

void KeptQuads::Collect(Inputs& inputs, const Surface& surface, const Image& image) {
    // Whatever ImagePainter reads from the image or surface must be among these words. A value
    // left out could change while the old quads stayed on the screen.
    Words words(inputs);
    words.Add(surface);
    words.Add(image.Object().LocalRect()), words.Add(image.Object().Size());
    // The name goes in by address, not by its letters.
    words.Add(image.m_Sprite ? static_cast<const void*>(&image.m_Sprite.Name()) : nullptr);
    words.Add(image.m_Color), words.Add(image.m_BottomColor.has_value());
    words.Add(image.m_BottomColor.value_or(Color{}));
    words.Add(image.m_CornerRadius), words.Add(image.m_OutlineWidth), words.Add(image.m_OutlineColor);
    words.Add(image.m_KeepsAspect), words.Add(image.m_SliceBorder), words.Add(static_cast<int>(image.m_Fill));
    words.Add(image.m_FillAmount), words.Add(image.m_IsGreyed), words.Add(image.m_IsAdditive);
    const Material& material = image.m_Material;
    const bool hasSheen = material && material.Data().shader == EShader::Sheen;
    // The sheen's offsets move the quads only under this shader, so other materials can change
    // theirs without a repaint.
    words.Add(hasSheen);
    if (hasSheen)
        words.Add(material.GetTextureOffset("_Texture")), words.Add(material.GetFloat("_OffsetX"));
}

void KeptQuads::Collect(Inputs& inputs, const Surface& surface, const Label& label) {
    Words words(inputs);
    words.Add(surface);
    words.Add(label.Object().LocalRect()), words.Add(label.Object().Size());
    words.Add(label.m_Size), words.Add(label.m_SmallestScale), words.Add(label.m_IsParagraph);
    words.Add(label.m_Color), words.Add(label.m_OutlineWidth), words.Add(label.m_OutlineColor);
    words.Add(static_cast<int>(label.m_Align)), words.Add(static_cast<int>(label.m_VerticalAlign));
    // The strings are only pointed to here, and must live until AddAgain or Keep has read them.
    inputs.language = label.m_Language.empty() ? &Localisation::Language() : &label.m_Language;
    inputs.text = &label.Shown();
}

bool KeptQuads::AddAgain(Entry& entry, const Inputs& inputs, QuadBatch& batch, Atlas& atlas, SpriteCache& sprites) {
    const auto isSame = [](const std::string& kept, const std::string* now) {
        // An entry stores a missing string as an empty one.
        return now ? kept == *now : kept.empty();
    };
    if (!entry.hasQuads || entry.words.size() != inputs.count ||
        std::memcmp(entry.words.data(), inputs.words.data(), inputs.count * sizeof(std::uint32_t)) != 0 ||
        !isSame(entry.text, inputs.text) || !isSame(entry.language, inputs.language))
        return false;
    // What is on the screen stays in the atlas, and a picture's sizes stay known for when it changes.
    if (entry.atlasMoves == atlas.Moves()) {
        for (const int shelf : entry.shelves)
            atlas.TouchShelf(shelf);
    } else {
        for (const Atlas::Use& use : entry.uses)
            if (!atlas.Touch(use))
                return false;
        // Noted only after all uses have passed, so that the next frame can take the short way
        // again.
        entry.atlasMoves = atlas.Moves();
    }
    for (const SpriteCache::Asked& asked : entry.asked)
        sprites.AskAgain(asked);
    batch.AddAgain(entry.vertices, entry.hasSheen);
    return true;
}

KeptQuads::Painting::Painting(Entry& entry, QuadBatch& batch, Atlas& atlas, SpriteCache& sprites)
    : m_Entry(entry), m_Batch(batch), m_Atlas(atlas), m_Sprites(sprites), m_Mark(batch.Here()),
      m_AtlasMoves(atlas.Moves()), m_Makeshifts(sprites.Makeshifts()) {
    // Cleared before anything is painted, so a painting that is given up or not kept leaves no
    // entry that AddAgain would accept.
    entry.hasQuads = false;
    entry.uses.clear();
    entry.asked.clear();
    atlas.Record(&entry.uses);
    sprites.Record(&entry.asked);
}

KeptQuads::Painting::~Painting() {
    // Runs also when Keep was not reached, as after an exception; otherwise the atlas and the
    // sprites would go on recording into this entry.
    m_Atlas.Record(nullptr);
    m_Sprites.Record(nullptr);
}

void KeptQuads::Painting::Keep(const Inputs& inputs) {
    m_Atlas.Record(nullptr);
    m_Sprites.Record(nullptr);
    const auto added = m_Batch.Since(m_Mark);
    // If the count of makeshifts has changed, something provisional may be among the quads. They
    // are drawn this once but not kept, so the next frame paints anew.
    if (!m_IsSettled || !added || m_Sprites.Makeshifts() != m_Makeshifts)
        return;
    // A label's glyphs repeat.
    std::ranges::sort(m_Entry.uses, {}, &Atlas::Use::key);
    m_Entry.uses.erase(std::unique(m_Entry.uses.begin(), m_Entry.uses.end(),
                                   [](const Atlas::Use& one, const Atlas::Use& other) { return one.key == other.key; }),
                       m_Entry.uses.end());
    m_Entry.words.assign(inputs.words.begin(), inputs.words.begin() + static_cast<std::ptrdiff_t>(inputs.count));
    m_Entry.text.assign(inputs.text ? *inputs.text : std::string_view());
    m_Entry.language.assign(inputs.language ? *inputs.language : std::string_view());
    // What moved while it was painted is looked for again the next time.
    m_Entry.atlasMoves = m_AtlasMoves;
    // One number for each different shelf: forty glyphs on two shelves later cost two touches.
    m_Entry.shelves.clear();
    for (const Atlas::Use& use : m_Entry.uses)
        if (std::ranges::find(m_Entry.shelves, use.place.y) == m_Entry.shelves.end())
            m_Entry.shelves.push_back(use.place.y);
    m_Entry.vertices.assign(added->begin(), added->end());
    m_Entry.hasSheen = m_Batch.HasSheenSince(m_Mark);
    // Set last, so an entry whose copies were cut short by an exception doesn't count as complete.
    m_Entry.hasQuads = true;
}

} // namespace ff::host
