/*
 * Encodes made-up sounds as clip files and checks that they decode to the same samples, that they
 * pack small enough, and that broken files read as silence. Tone and Noise supply the two
 * extremes, one easy to predict and one not. Several lengths are set around kClipBlock, because
 * samples are stored in blocks and the edges between them are where a mistake would show.
 */
#include "platform/audio/ClipFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace ff {
namespace {

using namespace std::string_view_literals;

// The level is a share of full scale and must stay within 1, or the samples would no longer fit 16
// bits.
std::vector<std::int16_t> Tone(std::size_t count, double hertz, double level) {
    std::vector<std::int16_t> samples;
    for (std::size_t i = 0; i < count; ++i)
        samples.push_back(static_cast<std::int16_t>(
            std::lround(level * INT16_MAX * std::sin(2 * std::numbers::pi * hertz * static_cast<double>(i) / 44100))));
    return samples;
}

std::vector<std::int16_t> Noise(std::size_t count) {
    std::vector<std::int16_t> samples;
    std::uint32_t seed = 7;
    for (std::size_t i = 0; i < count; ++i) {
        // Unsigned arithmetic wraps by definition, so the fixed seed gives the same noise on each
        // run and machine. The upper half is taken because the low bits of such a generator repeat
        // after a short while.
        seed = seed * 1664525U + 1013904223U;
        samples.push_back(static_cast<std::int16_t>(seed >> 16));
    }
    return samples;
}

TEST(ClipFile, GivesBackEverySampleExactly) {
    std::vector<std::int16_t> extremes;
    for (int i = 0; i < 3000; ++i)
        extremes.push_back(i % 3 == 0 ? INT16_MIN : INT16_MAX); // The largest errors a guess can make.
    // One sample past a block leaves a last block with a single sample, and 2 * kClipBlock + 17
    // leaves a short third one.
    const struct {
        const char* name;
        std::vector<std::int16_t> samples;
    } kCases[] = {
        {"nothing", {}},
        {"one sample", {-5}},
        {"silence", std::vector<std::int16_t>(kClipBlock + 1)},
        {"a tone over three blocks", Tone(2 * kClipBlock + 17, 440, 0.5)},
        {"a high tone at full scale", Tone(kClipBlock, 15000, 1)},
        {"noise", Noise(kClipBlock + 100)},
        {"the extremes", extremes},
    };
    for (const auto& [name, samples] : kCases) {
        SCOPED_TRACE(name);
        const std::string file = EncodeClip(samples, 22050);
        const auto header = ReadClipHeader(file);
        ASSERT_TRUE(header);
        EXPECT_EQ(header->sampleRate, 22050);
        EXPECT_EQ(header->sampleCount, std::ssize(samples));
        EXPECT_EQ(DecodeClip(file), samples);
    }
}

TEST(ClipFile, PacksATuneToAThirdAndNoiseToNoMoreThanItsPlainSize) {
    std::vector<std::int16_t> tune = Tone(44100, 440, 0.3);
    const std::vector<std::int16_t> chord = Tone(44100, 660, 0.2);
    // The levels 0.3 and 0.2 add up to half of full scale, so the sum can't overflow.
    for (std::size_t i = 0; i < tune.size(); ++i)
        tune[i] = static_cast<std::int16_t>(tune[i] + chord[i]);
    // The plain samples take 88200 bytes, so the file must stay below 29400.
    EXPECT_LT(EncodeClip(tune, 44100).size(), tune.size() * 2 / 3);

    const std::vector<std::int16_t> noise = Noise(44100);
    // Noise can't be packed, so this allows 5% on top for the file's own data: 92610 bytes for
    // 88200.
    EXPECT_LT(EncodeClip(noise, 44100).size(), noise.size() * 2 * 105 / 100);
}

TEST(ClipFile, ADamagedFileGivesSilenceWhereItCannotBeRead) {
    const std::vector<std::int16_t> tone = Tone(3 * kClipBlock, 300, 0.5);
    const std::string file = EncodeClip(tone, 44100);

    // Half of the file still holds the whole first block but not the last one. The length comes
    // from the header, so the missing samples are filled with zeros.
    const std::vector<std::int16_t> cut = DecodeClip(std::string_view(file).substr(0, file.size() / 2));
    ASSERT_EQ(cut.size(), tone.size());
    EXPECT_TRUE(std::equal(tone.begin(), tone.begin() + kClipBlock, cut.begin()));
    EXPECT_EQ(cut.back(), 0);

    std::string damaged = file;
    damaged[kClipHeaderSize] = '\xff'; // The first block's `k`: past what any block uses.
    const std::vector<std::int16_t> unread = DecodeClip(damaged);
    ASSERT_EQ(unread.size(), tone.size());
    // The later blocks are silent too, although their bytes are unchanged.
    EXPECT_EQ(std::count(unread.begin(), unread.end(), 0), std::ssize(tone));

    // The suffix keeps the zero bytes in the text; as a plain literal it would end at the first of
    // them.
    EXPECT_FALSE(ReadClipHeader("RIFF$\0\0\0WAVEfmt "sv));
    EXPECT_TRUE(DecodeClip("RIFF$\0\0\0WAVEfmt "sv).empty());
}

} // namespace
} // namespace ff
