// make-sounds DESCRIPTIONS OUTPUT: writes every described clip as a 16-bit mono WAV file.

#include "Score.h"
#include "Synthesiser.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>

namespace ff::sound {
namespace {

void AppendLittleEndian(std::string& bytes, std::int64_t value, int size) {
    for (int i = 0; i < size; ++i)
        bytes += static_cast<char>(value >> (8 * i));
}

void WriteWave(const std::filesystem::path& path, const Samples& samples) {
    constexpr std::int64_t kSampleSize = 2;
    const std::int64_t dataSize = std::ssize(samples) * kSampleSize;

    std::string bytes = "RIFF";
    AppendLittleEndian(bytes, 36 + dataSize, 4); // The rest of the header, and the samples.
    bytes += "WAVEfmt ";
    AppendLittleEndian(bytes, 16, 4); // Size of the format block.
    AppendLittleEndian(bytes, 1, 2);  // Uncompressed.
    AppendLittleEndian(bytes, 1, 2);  // One channel.
    AppendLittleEndian(bytes, kSampleRate, 4);
    AppendLittleEndian(bytes, kSampleRate * kSampleSize, 4);
    AppendLittleEndian(bytes, kSampleSize, 2);
    AppendLittleEndian(bytes, 8 * kSampleSize, 2);
    bytes += "data";
    AppendLittleEndian(bytes, dataSize, 4);
    for (const double sample : samples)
        AppendLittleEndian(bytes, std::lround(std::clamp(sample, -1.0, 1.0) * INT16_MAX), kSampleSize);

    if (!(std::ofstream(path, std::ios::binary) << bytes << std::flush))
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
    try {
        const std::filesystem::path output = argv[2];
        std::filesystem::create_directories(output);
        for (const Clip& clip : ReadClips(argv[1]))
            WriteWave(output / (clip.name + ".wav"), Synthesise(clip));
    } catch (const std::exception& error) {
        std::cerr << "make-sounds: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
