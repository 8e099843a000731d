// What the host's sound device does for the audio sources. With none provided, the game runs silent.
#pragma once

namespace ff {

class AudioClip;

class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    /// A voice is a number that a source keeps for its life. Playing replaces what the voice played before.
    virtual void Play(int voice, const AudioClip& clip, double offsetSeconds, bool loops, float volume,
                      float pitch) = 0;
    /// Volumes may exceed 1.
    virtual void Adjust(int voice, float volume, float pitch) = 0;
    /// Also called when a clip has run out by the game's clock, so the voice's resources can go.
    virtual void Stop(int voice) = 0;
};

} // namespace ff
