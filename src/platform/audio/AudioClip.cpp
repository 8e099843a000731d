#include "platform/audio/AudioClip.h"

#include <array>
#include <bit>
#include <fstream>
#include <map>
#include <optional>

#include "platform/Assets.h"

namespace ff {

namespace {

static_assert(std::endian::native == std::endian::little, "WAV fields are read as they lie in the file");

struct ChunkHeader {
    std::array<char, 4> id;
    std::uint32_t size;

    bool Is(std::string_view name) const { return std::string_view(id.data(), id.size()) == name; }
};

struct WaveFormat {
    std::uint16_t encoding;
    std::uint16_t channels;
    std::uint32_t sampleRate;
    std::uint32_t bytesPerSecond;
    std::uint16_t bytesPerFrame;
    std::uint16_t bitsPerSample;
};

template <class T>
bool Read(std::istream& file, T& value) {
    return static_cast<bool>(file.read(reinterpret_cast<char*>(&value), sizeof value));
}

} // namespace

const AudioClip* AudioClip::Load(std::string_view name) {
    static std::map<std::string, std::optional<AudioClip>> clips;
    auto [entry, isNew] = clips.try_emplace(std::string(name));
    if (isNew) {
        AudioClip clip;
        clip.m_Name = name;
        clip.m_File = Assets::Path("generated/" + clip.m_Name + ".wav");
        if (clip.ReadHeader())
            entry->second = std::move(clip);
    }
    return entry->second ? &*entry->second : nullptr;
}

bool AudioClip::ReadHeader() {
    std::ifstream file(m_File, std::ios::binary);
    ChunkHeader chunk{};
    if (!Read(file, chunk) || !chunk.Is("RIFF") || !file.ignore(4))
        return false;
    WaveFormat format{};
    while (Read(file, chunk)) {
        const std::streamoff start = file.tellg();
        if (chunk.Is("data")) {
            m_DataOffset = start;
            m_SampleCount = static_cast<int>(chunk.size / sizeof(std::int16_t));
            m_SampleRate = static_cast<int>(format.sampleRate);
            return format.encoding == 1 && format.channels == 1 && format.bitsPerSample == 16 && m_SampleRate > 0;
        }
        if (chunk.Is("fmt "))
            Read(file, format);
        file.seekg(start + chunk.size + chunk.size % 2);
    }
    return false;
}

std::vector<std::int16_t> AudioClip::ReadSamples() const {
    std::vector<std::int16_t> samples(static_cast<std::size_t>(m_SampleCount));
    std::ifstream file(m_File, std::ios::binary);
    file.seekg(m_DataOffset);
    file.read(reinterpret_cast<char*>(samples.data()),
              static_cast<std::streamsize>(samples.size() * sizeof samples[0]));
    return samples;
}

} // namespace ff
