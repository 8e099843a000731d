/*
 * A voice number stands for an OpenAL source once started, or for a waiting entry until its clip's
 * samples can be had. Play fills a buffer and starts a source, or parks the voice; StartWaiting
 * tries the parked ones again and moves their offsets on meanwhile. Buffers are kept by clip, so
 * voices that play the same clip share one. Without a context Play returns early, so the maps stay
 * empty and the other methods find no voice to act on.
 */
#include "host/audio/OpenAlOutput.h"

#include "platform/Log.h"
#include "platform/audio/AudioClip.h"

#include <AL/al.h>
#if __has_include(<AL/alext.h>)
#include <AL/alext.h>
#define FF_HAS_OPENAL_SOFT_EXTENSIONS 1
#endif
#include <algorithm>
#include <cmath>

namespace ff::host {
namespace {

// A source's gain is capped at 1 unless AL_MAX_GAIN is raised. With 4, a volume of 2.5 is kept and
// one of 6 plays as 4.
constexpr float kLoudestVoice = 4;
/// OpenAL gives each speaker about half of a voice. This makes up for as much of that as a busy shop has room for.
constexpr float kMasterGain = 1.5f;
constexpr float kLowestPitch = 0.01f;

} // namespace

OpenAlOutput::OpenAlOutput() : OpenAlOutput(alcOpenDevice(nullptr), {}) {}

OpenAlOutput::OpenAlOutput(ALCdevice* device, std::vector<ALCint> format, Filler fill)
    : m_Device(device), m_Fill(std::move(fill)) {
    // The limiter keeps a busy shop from clipping. The sounds have no direction, so there is no use for a head model.
#ifdef FF_HAS_OPENAL_SOFT_EXTENSIONS
    format.insert(format.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE});
#endif
    // OpenAL reads the attribute pairs up to a zero, so this must come last.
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
    // Sources go before buffers, since OpenAL refuses to delete a buffer that a source still uses.
    // Both need the context, and the device can close only once that is destroyed.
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
    // Start overwrites the voice's entry in the map, so a source left there would play on with no
    // way to stop it.
    Stop(voice);
    if (const std::optional<unsigned> buffer = BufferOf(clip))
        Start(voice, *buffer, offsetSeconds, loops, volume, pitch);
    else
        m_Waiting[voice] = {&clip, offsetSeconds, loops, volume, pitch};
}

void OpenAlOutput::Start(int voice, unsigned buffer, double offsetSeconds, bool loops, float volume, float pitch) {
    ALuint source = 0;
    // Clears any older error, so that the check below tells of alGenSources alone. If no source
    // can be had, the voice is dropped, not parked.
    alGetError();
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR)
        return;
    // Entered before Adjust is called, which looks the source up by its voice.
    m_Sources[voice] = source;
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(source, AL_LOOPING, loops);
    alSourcef(source, AL_MAX_GAIN, kLoudestVoice);
    alSourcef(source, AL_SEC_OFFSET, static_cast<float>(offsetSeconds));
    Adjust(voice, volume, pitch);
    alSourcePlay(source);
}

void OpenAlOutput::StartWaiting(double seconds) {
    for (auto waiting = m_Waiting.begin(); waiting != m_Waiting.end();) {
        Waiting& voice = waiting->second;
        // The offset counts seconds of the clip, not of the game: at pitch 1.5, a frame of 0.02 s
        // moves it by 0.03 s. A loop then wraps, so 5.5 s into a 2 s clip becomes 1.5 s.
        voice.offsetSeconds += seconds * voice.pitch;
        const double length = voice.clip->Seconds();
        if (voice.loops && length > 0)
            voice.offsetSeconds = std::fmod(voice.offsetSeconds, length);
        if (!voice.loops && voice.offsetSeconds >= length) {
            waiting = m_Waiting.erase(waiting);
        } else if (const std::optional<unsigned> buffer = BufferOf(*voice.clip)) {
            // A copy, because erasing the entry leaves `voice` dangling before Start needs its
            // values.
            const auto [number, was] = *waiting;
            waiting = m_Waiting.erase(waiting);
            Start(number, *buffer, was.offsetSeconds, was.loops, was.volume, was.pitch);
        } else {
            ++waiting;
        }
    }
}

void OpenAlOutput::Adjust(int voice, float volume, float pitch) {
    if (const auto waiting = m_Waiting.find(voice); waiting != m_Waiting.end()) {
        waiting->second.volume = volume;
        waiting->second.pitch = pitch;
    }
    if (const auto found = m_Sources.find(voice); found != m_Sources.end()) {
        alSourcef(found->second, AL_GAIN, std::max(0.f, volume));
        alSourcef(found->second, AL_PITCH, std::max(kLowestPitch, pitch));
    }
}

void OpenAlOutput::Stop(int voice) {
    m_Waiting.erase(voice);
    if (const auto entry = m_Sources.extract(voice))
        alDeleteSources(1, &entry.mapped());
}

void OpenAlOutput::SetPaused(bool isPaused) {
    if (!m_Context || !alcIsExtensionPresent(m_Device, "ALC_SOFT_pause_device"))
        return;
    void* function = alcGetProcAddress(m_Device, isPaused ? "alcDevicePauseSOFT" : "alcDeviceResumeSOFT");
    reinterpret_cast<void (*)(ALCdevice*)>(function)(m_Device);
}

std::optional<unsigned> OpenAlOutput::BufferOf(const AudioClip& clip) {
    if (const auto found = m_Buffers.find(&clip); found != m_Buffers.end())
        return found->second;
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    // StartWaiting asks again each frame, so a buffer that could not be filled is deleted at once,
    // or they would pile up while the clip is awaited.
    if (!m_Fill(buffer, clip)) {
        alDeleteBuffers(1, &buffer);
        return std::nullopt;
    }
    return m_Buffers[&clip] = buffer;
}

} // namespace ff::host
