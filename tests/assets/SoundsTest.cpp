// Measures the synthesised clips as the game loads them.

#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace ff {
namespace {

// A clip as fractions of full scale, with its length in seconds.
struct Recording {
    std::vector<double> samples;
    double seconds = 0;
};

// A missing clip fails the test but still gives three zeros, because the callers go on to read
// front(), back() and the peak, which an empty list does not have. Its length stays 0.
Recording Listen(const std::string& name) {
    const AudioClip* clip = AudioClip::Load("SFX/" + name);
    if (clip == nullptr) {
        ADD_FAILURE() << "no clip " << name;
        return {{0, 0, 0}};
    }
    Recording recording{.seconds = clip->Seconds()};
    // Full scale for 16 bits is 32768, so -32768 becomes -1 and 16384 becomes 0.5.
    for (const std::int16_t sample : clip->ReadSamples())
        recording.samples.push_back(sample / 32768.0);
    return recording;
}

// The greatest distance from zero on either side: for samples from -0.3 to 0.2 it is 0.3. The span
// must not be empty.
double Peak(std::span<const double> samples) {
    const auto [lowest, highest] = std::ranges::minmax(samples);
    return std::max(-lowest, highest);
}

/// How sharply the wave turns at sample `i` of a loop. A click is a sharp turn.
double Kink(const std::vector<double>& loop, std::size_t i) {
    // The neighbours wrap round the ends, so sample 0 is compared with the last one. Adding `size`
    // before taking 1 away keeps the unsigned index from underflowing at 0. A straight line gives
    // 0.
    const std::size_t size = loop.size();
    return std::abs(loop[(i + size - 1) % size] - 2 * loop[i] + loop[(i + 1) % size]);
}

TEST(Sounds, EffectsAreShortAudibleAndLeaveHeadroom) {
    struct Effect {
        const char* name;
        double longest;     // Seconds.
        double loudestGain; // With which the game plays it.
    };
    constexpr Effect kEffects[] = {
        {"SFX_ButtonLightTap", 0.15, 2},
        {"SFX_Popup", 0.15, 2.4},
        {"SFX_MonsterMove", 0.4, 0.3},
        {"SFX_CustomerBuy", 0.8, 0.5},
        {"SFX_CoinSpawn", 1.2, 2},
        {"SFX_Gift", 1, 2},
        {"SFX_New", 1, 2},
        {"SFX_LevelUp", 2.2, 2},
        {"SFX_OpenChest", 2.2, 2},
        {"SFX_PackOpening2", 0.5, 2},
        {"SFX_PackOpening3", 3, 2},
        {"SFX_CardReveal0", 1, 0.8},
        {"SFX_CardReveal1", 1.5, 2},
        {"SFX_CardReveal2", 2, 2},
        {"SFX_CardReveal3", 2.5, 2},
        {"SFX_CardReveal4", 1.5, 1.2},
    };
    for (const Effect& effect : kEffects) {
        SCOPED_TRACE(effect.name);
        const Recording recording = Listen(effect.name);
        EXPECT_LT(recording.seconds, effect.longest);
        // The limits hold for what is heard, so with a gain of 2 the clip itself must peak between
        // 0.025 and 0.25.
        EXPECT_GT(Peak(recording.samples) * effect.loudestGain, 0.05);
        EXPECT_LT(Peak(recording.samples) * effect.loudestGain, 0.5);
        // Starting or ending away from zero would be a jump from or to silence, heard as a click.
        EXPECT_NEAR(recording.samples.front(), 0, 0.001);
        EXPECT_NEAR(recording.samples.back(), 0, 0.001);
    }
}

TEST(Sounds, LoopsHaveNoClickAtTheSeam) {
    constexpr std::size_t kNearby = 200;
    for (const char* name :
         {"BGM_Shop", "SFX_LoopExp", "SFX_LoopCoin", "SFX_LoopGem", "SFX_LoopFame", "SFX_LoopLevelUp"}) {
        SCOPED_TRACE(name);
        const std::vector<double> loop = Listen(name).samples;
        ASSERT_GT(loop.size(), kNearby);
        double before = 0;
        // Stops before the last sample, whose turn already reaches across the seam.
        for (std::size_t i = loop.size() - kNearby; i < loop.size() - 1; ++i)
            before = std::max(before, Kink(loop, i));
        // The limit follows the loop's own sound near its end, since a bright loop turns sharply
        // everywhere.
        EXPECT_LE(std::max(Kink(loop, loop.size() - 1), Kink(loop, 0)), 2 * before);
        EXPECT_GT(Peak(loop), 0.05);
    }
}

TEST(Sounds, TheShopMusicIsLongAndEvenAndTheSilenceIsSilent) {
    const Recording music = Listen("BGM_Shop");
    ASSERT_GE(music.seconds, 45);
    // Samples per second, worked out from the clip itself. The assertion above keeps the divisor
    // from being 0.
    const auto second = static_cast<std::size_t>(static_cast<double>(music.samples.size()) / music.seconds);
    // A remainder shorter than a second is not measured.
    for (std::size_t at = 0; at + second <= music.samples.size(); at += second) {
        const double peak = Peak(std::span(music.samples).subspan(at, second));
        EXPECT_GT(peak, 0.08) << "in second " << at / second;
        EXPECT_LT(peak, 0.55) << "in second " << at / second;
    }
    EXPECT_EQ(Peak(Listen("BGM_Silence").samples), 0);
}

} // namespace
} // namespace ff
