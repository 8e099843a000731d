#include "host/render/KeptQuads.h"

#include "platform/animation/ParticleSystem.h"
#include "platform/scene/SceneObject.h"
#include "platform/text/Localisation.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

#include <algorithm>
#include <cstring>

namespace ff::host {
namespace {

/// Entries of what was not drawn for this many frames go.
constexpr std::int64_t kFramesKept = 120;

struct Words {
    KeptQuads::Inputs& to;

    void Add(float value) {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        to.push_back(bits);
    }
    void Add(bool value) { to.push_back(value); }
    void Add(int value) { to.push_back(static_cast<std::uint32_t>(value)); }
    void Add(Vec2 value) { Add(value.x), Add(value.y); }
    void Add(Vec3 value) { Add(value.x), Add(value.y), Add(value.z); }
    void Add(Color value) { Add(value.r), Add(value.g), Add(value.b), Add(value.a); }
    void Add(const Rect& value) { Add(value.min), Add(value.max); }
    void Add(const void* pointer) {
        const auto address = reinterpret_cast<std::uintptr_t>(pointer);
        to.push_back(static_cast<std::uint32_t>(address));
        to.push_back(static_cast<std::uint32_t>(static_cast<std::uint64_t>(address) >> 32));
    }
    void Add(const std::string& text) {
        Add(static_cast<int>(text.size()));
        const std::size_t start = to.size();
        to.resize(start + (text.size() + 3) / 4);
        std::memcpy(to.data() + start, text.data(), text.size());
    }
    void Add(const Surface& surface) {
        Add(surface.pixelsPerUnit), Add(surface.offset), Add(surface.origin), Add(surface.right), Add(surface.up);
        Add(surface.isAligned), Add(surface.alpha), Add(surface.clip.has_value());
        Add(surface.clip.value_or(Rect{}));
        Add(surface.view);
    }
};

} // namespace

void KeptQuads::BeginFrame() {
    if (++m_Frame % kFramesKept == 0)
        std::erase_if(m_Objects, [&](const auto& object) { return object.second.seen < m_Frame - kFramesKept; });
}

std::span<KeptQuads::Entry> KeptQuads::Of(const SceneObject& object) {
    Object& kept = m_Objects[&object];
    kept.seen = m_Frame;
    if (kept.version == object.Version())
        return kept.entries;
    kept.version = object.Version();
    const auto& components = object.Components();
    // Another object may live where a gone one did.
    bool isAnother = kept.entries.size() > components.size();
    for (std::size_t i = 0; i < kept.entries.size() && !isAnother; ++i)
        isAnother = kept.entries[i].component.Get() != components[i].get();
    if (isAnother)
        kept.entries.clear();
    for (std::size_t i = kept.entries.size(); i < components.size(); ++i) {
        const Component* component = components[i].get();
        kept.entries.push_back({.component = component});
        kept.entries.back().kind = dynamic_cast<const Image*>(component)            ? EKind::Image
                                   : dynamic_cast<const Label*>(component)          ? EKind::Label
                                   : dynamic_cast<const ParticleSystem*>(component) ? EKind::Particles
                                   : dynamic_cast<const DrawnWhole*>(component)     ? EKind::DrawnWhole
                                                                                    : EKind::Other;
    }
    return kept.entries;
}

const DrawnWhole* KeptQuads::WholeOf(std::span<const Entry> entries) {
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
    inputs.clear();
    Words words{inputs};
    words.Add(surface);
    words.Add(image.Object().LocalRect()), words.Add(image.Object().Size());
    words.Add(image.m_Sprite ? &image.m_Sprite.Name() : nullptr);
    words.Add(image.m_Color), words.Add(image.m_BottomColor.has_value());
    words.Add(image.m_BottomColor.value_or(Color{}));
    words.Add(image.m_CornerRadius), words.Add(image.m_OutlineWidth), words.Add(image.m_OutlineColor);
    words.Add(image.m_KeepsAspect), words.Add(image.m_SliceBorder), words.Add(static_cast<int>(image.m_Fill));
    words.Add(image.m_FillAmount), words.Add(image.m_IsGreyed), words.Add(image.m_IsAdditive);
    const Material& material = image.m_Material;
    const bool hasSheen = material && material.Data().shader == EShader::Sheen;
    words.Add(hasSheen);
    if (hasSheen)
        words.Add(material.GetTextureOffset("_Texture")), words.Add(material.GetFloat("_OffsetX"));
}

void KeptQuads::Collect(Inputs& inputs, const Surface& surface, const Label& label) {
    inputs.clear();
    Words words{inputs};
    words.Add(surface);
    words.Add(label.Object().LocalRect()), words.Add(label.Object().Size());
    words.Add(label.m_Size), words.Add(label.m_SmallestScale), words.Add(label.m_IsParagraph);
    words.Add(label.m_Color), words.Add(label.m_OutlineWidth), words.Add(label.m_OutlineColor);
    words.Add(static_cast<int>(label.m_Align)), words.Add(static_cast<int>(label.m_VerticalAlign));
    words.Add(label.m_Language.empty() ? Localisation::Language() : label.m_Language);
    words.Add(label.Shown());
}

bool KeptQuads::AddAgain(Entry& entry, const Inputs& inputs, QuadBatch& batch, Atlas& atlas, SpriteCache& sprites) {
    if (!entry.hasQuads || entry.inputs != inputs)
        return false;
    // What is on the screen stays in the atlas, and a picture's sizes stay known for when it changes.
    for (const Atlas::Use& use : entry.uses)
        if (!atlas.Touch(use))
            return false;
    for (const SpriteCache::Asked& asked : entry.asked)
        sprites.AskAgain(asked);
    batch.AddAgain(entry.vertices, entry.hasSheen);
    return true;
}

KeptQuads::Painting::Painting(Entry& entry, QuadBatch& batch, Atlas& atlas, SpriteCache& sprites)
    : m_Entry(entry), m_Batch(batch), m_Atlas(atlas), m_Sprites(sprites), m_Mark(batch.Here()),
      m_Makeshifts(sprites.Makeshifts()) {
    entry.hasQuads = false;
    entry.uses.clear();
    entry.asked.clear();
    atlas.Record(&entry.uses);
    sprites.Record(&entry.asked);
}

KeptQuads::Painting::~Painting() {
    m_Atlas.Record(nullptr);
    m_Sprites.Record(nullptr);
}

void KeptQuads::Painting::Keep(const Inputs& inputs) {
    m_Atlas.Record(nullptr);
    m_Sprites.Record(nullptr);
    const auto added = m_Batch.Since(m_Mark);
    if (!m_IsSettled || !added || m_Sprites.Makeshifts() != m_Makeshifts)
        return;
    // A label's glyphs repeat.
    std::ranges::sort(m_Entry.uses, {}, &Atlas::Use::key);
    m_Entry.uses.erase(std::unique(m_Entry.uses.begin(), m_Entry.uses.end(),
                                   [](const Atlas::Use& one, const Atlas::Use& other) { return one.key == other.key; }),
                       m_Entry.uses.end());
    m_Entry.inputs = inputs;
    m_Entry.vertices.assign(added->begin(), added->end());
    m_Entry.hasSheen = m_Batch.HasSheenSince(m_Mark);
    m_Entry.hasQuads = true;
}

} // namespace ff::host
