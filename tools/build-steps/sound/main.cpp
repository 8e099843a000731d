// make-sounds DESCRIPTIONS OUTPUT [WAVES]: writes every described clip as a clip file of 16-bit mono samples
// (ClipFile.h) and, given a third folder, as a plain wave file there too, for the web page's encoder.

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

std::vector<std::int16_t> Rounded(const Samples& samples) {
    std::vector<std::int16_t> rounded;
    rounded.reserve(samples.size());
    for (const double sample : samples)
        rounded.push_back(static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0, 1.0) * INT16_MAX)));
    return rounded;
}

void Write(const std::filesystem::path& path, const std::string& bytes) {
    if (!(std::ofstream(path, std::ios::binary) << bytes << std::flush))
        throw std::runtime_error("cannot write " + path.string());
}

/// RIFF's wave file: a header of little-endian fields, then the samples.
std::string WaveFile(const std::vector<std::int16_t>& samples) {
    std::string bytes;
    const auto add = [&bytes](std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i)
            bytes.push_back(static_cast<char>(value >> (8 * i) & 0xFF));
    };
    const auto size = static_cast<std::uint32_t>(samples.size() * sizeof(std::int16_t));
    constexpr std::uint32_t kFormatSize = 16, kPcm = 1, kChannels = 1, kBits = 16, kHeaderRest = 36;
    bytes += "RIFF";
    add(kHeaderRest + size, 4);
    bytes += "WAVEfmt ";
    add(kFormatSize, 4);
    add(kPcm, 2);
    add(kChannels, 2);
    add(kSampleRate, 4);
    add(kSampleRate * kBits / 8, 4); // bytes a second
    add(kBits / 8, 2);               // bytes a sample
    add(kBits, 2);
    bytes += "data";
    add(size, 4);
    for (const std::int16_t sample : samples)
        add(static_cast<std::uint16_t>(sample), 2);
    return bytes;
}

} // namespace
} // namespace ff::sound

int main(int argc, char** argv) {
    using namespace ff::sound;
    if (argc != 3 && argc != 4) {
        std::cerr << "usage: make-sounds DESCRIPTIONS OUTPUT [WAVES]\n";
        return 2;
    }
    try {
        const std::filesystem::path output = argv[2];
        const std::filesystem::path waves = argc == 4 ? argv[3] : "";
        std::filesystem::create_directories(output);
        if (!waves.empty())
            std::filesystem::create_directories(waves);
        for (const Clip& clip : ReadClips(argv[1])) {
            const std::vector<std::int16_t> samples = Rounded(Synthesise(clip));
            Write(output / (clip.name + ".clip"), ff::EncodeClip(samples, kSampleRate));
            if (!waves.empty())
                Write(waves / (clip.name + ".wav"), WaveFile(samples));
        }
    } catch (const std::exception& error) {
        std::cerr << "make-sounds: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
