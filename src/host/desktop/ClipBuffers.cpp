// Sound on the desktop: OpenAL on the system's default device, each clip's own file unpacked when it first plays.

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

std::unique_ptr<HostAudio> MakeHostAudio() {
    return std::make_unique<OpenAlOutput>();
}

} // namespace ff::host
