// Plays the audio sources' voices through OpenAL. With no sound device it does nothing.
#pragma once

#include "platform/audio/AudioOutput.h"

#include <AL/alc.h>
#include <unordered_map>
#include <vector>

namespace ff::host {

class OpenAlOutput final : public AudioOutput {
public:
    /// On the system's default device.
    OpenAlOutput();
    /// Takes the device over. `format` has the pairs of attribute and value that it needs.
    OpenAlOutput(ALCdevice* device, std::vector<ALCint> format);
    OpenAlOutput(const OpenAlOutput&) = delete;
    OpenAlOutput& operator=(const OpenAlOutput&) = delete;
    ~OpenAlOutput() override;

    void Play(int voice, const AudioClip& clip, double offsetSeconds, bool loops, float volume, float pitch) override;
    void Adjust(int voice, float volume, float pitch) override;
    void Stop(int voice) override;

    /// Holds every voice where it is, and stops the mixer's thread.
    void SetPaused(bool isPaused);

private:
    unsigned BufferOf(const AudioClip& clip);

    ALCdevice* m_Device = nullptr;
    ALCcontext* m_Context = nullptr;
    std::unordered_map<int, unsigned> m_Sources;
    std::unordered_map<const AudioClip*, unsigned> m_Buffers;
};

} // namespace ff::host
