#include "host/audio/OpenAlOutput.h"

#include "platform/Log.h"
#include "platform/audio/AudioClip.h"

#include <AL/al.h>
#if __has_include(<AL/alext.h>)
#include <AL/alext.h>
#define FF_HAS_OPENAL_SOFT_EXTENSIONS 1
#endif
#include <algorithm>

namespace ff::host {
namespace {

constexpr float kLoudestVoice = 4;
/// OpenAL gives each speaker about half of a voice. This makes up for as much of that as a busy shop has room for.
constexpr float kMasterGain = 1.5f;
constexpr float kLowestPitch = 0.01f;

} // namespace

OpenAlOutput::OpenAlOutput() : OpenAlOutput(alcOpenDevice(nullptr), {}) {}

OpenAlOutput::OpenAlOutput(ALCdevice* device, std::vector<ALCint> format) : m_Device(device) {
    // The limiter keeps a busy shop from clipping. The sounds have no direction, so there is no use for a head model.
#ifdef FF_HAS_OPENAL_SOFT_EXTENSIONS
    format.insert(format.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE});
#endif
    format.push_back(0);
    if (m_Device)
        m_Context = alcCreateContext(m_Device, format.data());
    if (!m_Context) {
        Log::Warning("No sound device was found; the game runs silent");
        return;
    }
    alcMakeContextCurrent(m_Context);
    alListenerf(AL_GAIN, kMasterGain);
}

OpenAlOutput::~OpenAlOutput() {
    for (const auto& [voice, source] : m_Sources)
        alDeleteSources(1, &source);
    for (const auto& [clip, buffer] : m_Buffers)
        alDeleteBuffers(1, &buffer);
    if (m_Context) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(m_Context);
    }
    if (m_Device)
        alcCloseDevice(m_Device);
}

void OpenAlOutput::Play(int voice, const AudioClip& clip, double offsetSeconds, bool loops, float volume, float pitch) {
    if (!m_Context)
        return;
    Stop(voice);
    ALuint source = 0;
    alGetError();
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR)
        return;
    m_Sources[voice] = source;
    alSourcei(source, AL_BUFFER, static_cast<ALint>(BufferOf(clip)));
    alSourcei(source, AL_LOOPING, loops);
    alSourcef(source, AL_MAX_GAIN, kLoudestVoice);
    alSourcef(source, AL_SEC_OFFSET, static_cast<float>(offsetSeconds));
    Adjust(voice, volume, pitch);
    alSourcePlay(source);
}

void OpenAlOutput::Adjust(int voice, float volume, float pitch) {
    if (const auto found = m_Sources.find(voice); found != m_Sources.end()) {
        alSourcef(found->second, AL_GAIN, std::max(0.f, volume));
        alSourcef(found->second, AL_PITCH, std::max(kLowestPitch, pitch));
    }
}

void OpenAlOutput::Stop(int voice) {
    if (const auto entry = m_Sources.extract(voice))
        alDeleteSources(1, &entry.mapped());
}

void OpenAlOutput::SetPaused(bool isPaused) {
    if (!m_Context || !alcIsExtensionPresent(m_Device, "ALC_SOFT_pause_device"))
        return;
    void* function = alcGetProcAddress(m_Device, isPaused ? "alcDevicePauseSOFT" : "alcDeviceResumeSOFT");
    reinterpret_cast<void (*)(ALCdevice*)>(function)(m_Device);
}

unsigned OpenAlOutput::BufferOf(const AudioClip& clip) {
    const auto [entry, isNew] = m_Buffers.try_emplace(&clip);
    if (isNew) {
        const std::vector<std::int16_t> samples = clip.ReadSamples();
        alGenBuffers(1, &entry->second);
        alBufferData(entry->second, AL_FORMAT_MONO16, samples.data(),
                     static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), clip.SampleRate());
    }
    return entry->second;
}

} // namespace ff::host
