// The sound device that a host plays the game's voices on, held as long as the host runs. Each host has its own: the
// desktop plays through OpenAL (`OpenAlOutput`), the page through the browser's Web Audio (web/PageSounds.cpp).
#pragma once

#include "platform/audio/AudioOutput.h"

#include <memory>

namespace ff::host {

class HostAudio : public AudioOutput {
public:
    /// `seconds` of the game's time have gone by since the last call. A voice whose clip has yet to come waits, and
    /// starts once it has, as far into the clip as it would have got; a device that keeps its own time for the
    /// waiting voices needs nothing here. The host calls it each frame.
    virtual void StartWaiting(double seconds) = 0;
    /// Holds every voice where it is, until the sound is resumed.
    virtual void SetPaused(bool isPaused) = 0;
};

/// This host's sound, on its device; silent where there is none.
std::unique_ptr<HostAudio> MakeHostAudio();

} // namespace ff::host
