// A recorded sound, by name: "SFX/SFX_New" is generated/SFX/SFX_New.clip, 16-bit mono (see ClipFile.h).
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace ff {

class AudioClip {
public:
    /// None if there is no such clip. Only the file's header is read, once; clips live for the whole run.
    static const AudioClip* Load(std::string_view name);

    const std::string& Name() const { return m_Name; }
    int SampleCount() const { return m_SampleCount; }
    int SampleRate() const { return m_SampleRate; }
    double Seconds() const { return static_cast<double>(m_SampleCount) / m_SampleRate; }
    std::vector<std::int16_t> ReadSamples() const;

private:
    bool ReadHeader();

    std::string m_Name;
    std::filesystem::path m_File;
    int m_SampleCount = 0;
    int m_SampleRate = 0;
};

} // namespace ff
