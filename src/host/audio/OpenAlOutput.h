// Plays the audio sources' voices through OpenAL, the desktop's sound. With no sound device it does nothing.
#pragma once

#include "host/audio/HostAudio.h"

#include <AL/alc.h>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

namespace ff::host {

/// Puts a clip's samples into an OpenAL buffer, or answers false while they are not there yet. The desktop's reads the
/// clip's file at once.
bool FillBuffer(unsigned buffer, const AudioClip& clip);

class OpenAlOutput final : public HostAudio {
public:
    using Filler = std::function<bool(unsigned buffer, const AudioClip& clip)>;

    /// On the system's default device.
    OpenAlOutput();
    /// Takes the device over. `format` has the pairs of attribute and value that it needs.
    OpenAlOutput(ALCdevice* device, std::vector<ALCint> format, Filler fill = FillBuffer);
    OpenAlOutput(const OpenAlOutput&) = delete;
    OpenAlOutput& operator=(const OpenAlOutput&) = delete;
    ~OpenAlOutput() override;

    /// A voice whose clip has yet to come waits, and starts once it has, as far into the clip as it would have got.
    void Play(int voice, const AudioClip& clip, double offsetSeconds, bool loops, float volume, float pitch) override;
    void Adjust(int voice, float volume, float pitch) override;
    void Stop(int voice) override;

    /// Starts the waiting voices whose clips have come, `seconds` after the last call. The host calls it each frame.
    void StartWaiting(double seconds) override;
    /// Holds every voice where it is, and stops the mixer's thread.
    void SetPaused(bool isPaused) override;

private:
    struct Waiting {
        const AudioClip* clip;
        double offsetSeconds;
        bool loops;
        float volume;
        float pitch;
    };

    /// None while the clip's samples have yet to come.
    std::optional<unsigned> BufferOf(const AudioClip& clip);
    void Start(int voice, unsigned buffer, double offsetSeconds, bool loops, float volume, float pitch);

    ALCdevice* m_Device = nullptr;
    ALCcontext* m_Context = nullptr;
    Filler m_Fill;
    std::unordered_map<int, unsigned> m_Sources;
    std::unordered_map<const AudioClip*, unsigned> m_Buffers;
    std::unordered_map<int, Waiting> m_Waiting;
};

} // namespace ff::host
