// make-sounds DESCRIPTIONS OUTPUT: writes every described clip as a clip file of 16-bit mono samples (ClipFile.h).

#include "Score.h"
#include "Synthesiser.h"
#include "platform/audio/ClipFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace ff::sound {
namespace {

// Samples beyond ±1 are clipped rather than wrapped round: 1.7 becomes 32767, and -1.7 becomes
// -32767. 0.5 gives 16383.5, which rounds to 16384.
void WriteClip(const std::filesystem::path& path, const Samples& samples) {
    std::vector<std::int16_t> rounded;
    rounded.reserve(samples.size());
    for (const double sample : samples)
        rounded.push_back(static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0, 1.0) * INT16_MAX)));
    // The flush brings out write errors while the stream can still be tested; the destructor would
    // swallow them. A file that can't be opened fails the same test.
    if (!(std::ofstream(path, std::ios::binary) << EncodeClip(rounded, kSampleRate) << std::flush))
        throw std::runtime_error("cannot write " + path.string());
}

} // namespace
} // namespace ff::sound

int main(int argc, char** argv) {
    using namespace ff::sound;
    if (argc != 3) {
        std::cerr << "usage: make-sounds DESCRIPTIONS OUTPUT\n";
        return 2;
    }
    // The first failure ends the run with status 1, apart from 2 for wrong usage. Clips written
    // before it stay in the folder.
    try {
        const std::filesystem::path output = argv[2];
        std::filesystem::create_directories(output);
        for (const Clip& clip : ReadClips(argv[1]))
            WriteClip(output / (clip.name + ".clip"), Synthesise(clip));
    } catch (const std::exception& error) {
        std::cerr << "make-sounds: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
