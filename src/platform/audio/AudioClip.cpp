/*
 * Finds clips by name in a cache that lasts for the run and reads only a header at the first
 * request. Samples aren't cached: each ReadSamples call decodes the file again.
 */
#include "platform/audio/AudioClip.h"

#include <map>
#include <optional>

#include "platform/Assets.h"
#include "platform/audio/ClipFile.h"
#include "platform/storage/Files.h"

namespace ff {

const AudioClip* AudioClip::Load(std::string_view name) {
    static std::map<std::string, std::optional<AudioClip>> clips;
    // The name is entered before its file is tried, so a failed load leaves an empty entry and
    // isn't tried again. Map entries don't move, so pointers handed out stay valid as others are
    // added.
    auto [entry, isNew] = clips.try_emplace(std::string(name));
    if (isNew) {
        AudioClip clip;
        clip.m_Name = name;
        clip.m_File = Assets::Path("generated/" + clip.m_Name + ".clip");
        if (clip.ReadHeader())
            entry->second = std::move(clip);
    }
    return entry->second ? &*entry->second : nullptr;
}

bool AudioClip::ReadHeader() {
    constexpr auto kHeaderBytes = static_cast<std::size_t>(kClipHeaderSize);
    const std::optional<std::string> bytes = ReadWholeFile(m_File, kHeaderBytes);
    if (!bytes || bytes->size() < kHeaderBytes)
        return false;
    const std::optional<ClipHeader> header = ReadClipHeader(*bytes);
    if (!header)
        return false;
    m_SampleCount = header->sampleCount;
    m_SampleRate = header->sampleRate;
    return true;
}

std::vector<std::int16_t> AudioClip::ReadSamples() const {
    // If the file can't be read now, the resize below fills the whole count with zeros.
    std::vector<std::int16_t> samples = DecodeClip(ReadWholeFile(m_File).value_or(std::string()));
    // A file changed since its header was read still gives the count of samples told.
    samples.resize(static_cast<std::size_t>(m_SampleCount));
    return samples;
}

} // namespace ff
