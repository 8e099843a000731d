// Sound on the web: the page fetches each clip as Opus and has the browser decode it in the background, and plays the
// voices with the browser's Web Audio (page/sounds.js); the game's files hold only the clips' headers. The page keeps
// the waiting voices' time itself, on the sound's own clock, so nothing here runs in a frame.

#include "host/audio/HostAudio.h"
#include "host/web/Page.h"
#include "host/web/PageContract.h"
#include "platform/Assets.h"
#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace ff::host {
namespace {

constexpr std::string_view kClipFolder = "SFX";

class PageAudio final : public HostAudio {
public:
    void Play(int voice, const AudioClip& clip, double offsetSeconds, bool loops, float volume, float pitch) override {
        ff_sounds_play(voice, clip.Name().c_str(), offsetSeconds, loops, volume, pitch);
    }
    void Adjust(int voice, float volume, float pitch) override { ff_sounds_adjust(voice, volume, pitch); }
    void Stop(int voice) override { ff_sounds_stop(voice); }
    void StartWaiting(double) override {}
    void SetPaused(bool isPaused) override { ff_sounds_set_paused(isPaused); }
};

} // namespace

namespace page {

void FetchSounds() {
    std::vector<const AudioClip*> clips;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(Assets::Path("generated") / kClipFolder, error))
        if (entry.path().extension() == ".clip")
            if (const AudioClip* clip = AudioClip::Load(std::string(kClipFolder) + "/" + entry.path().stem().string()))
                clips.push_back(clip);
    // The short ones first, so that the music does not hold up a button's click.
    std::ranges::sort(clips, {}, &AudioClip::SampleCount);
    for (const AudioClip* clip : clips)
        ff_sounds_fetch(clip->Name().c_str());
}

} // namespace page

std::unique_ptr<HostAudio> MakeHostAudio() {
    return std::make_unique<PageAudio>();
}

} // namespace ff::host
