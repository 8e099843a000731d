// Sound on the web: the page fetches each clip as Opus and has the browser decode it in the background
// (page/sounds.js); the game's files hold only the clips' headers. A decoded clip becomes the OpenAL buffer's
// samples as it is, with no copy.

#include "host/audio/OpenAlOutput.h"
#include "host/web/Page.h"
#include "platform/Assets.h"
#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <emscripten.h>
#include <filesystem>
#include <string>
#include <vector>

namespace ff::host {
namespace {

constexpr std::string_view kClipFolder = "SFX";

// clang-format off
EM_JS(void, ff_sounds_fetch, (const char* name), { ffSounds.fetch(UTF8ToString(name)); });
EM_JS(int, ff_sounds_fill, (unsigned buffer, const char* name), {
    return ffSounds.fill(buffer, UTF8ToString(name)) ? 1 : 0;
});
// clang-format on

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

bool FillBuffer(unsigned buffer, const AudioClip& clip) {
    return ff_sounds_fill(buffer, clip.Name().c_str()) != 0;
}

} // namespace ff::host
