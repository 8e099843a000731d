// Sound on the desktop: a clip's own file, unpacked when it first plays.

#include "host/audio/OpenAlOutput.h"
#include "platform/audio/AudioClip.h"

#include <AL/al.h>

namespace ff::host {

bool FillBuffer(unsigned buffer, const AudioClip& clip) {
    const std::vector<std::int16_t> samples = clip.ReadSamples();
    alBufferData(buffer, AL_FORMAT_MONO16, samples.data(), static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)),
                 clip.SampleRate());
    return true;
}

} // namespace ff::host
