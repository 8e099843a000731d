// A voice whose clip's samples come late, as on the web page, where the browser decodes them in the background.
#include "host/audio/OpenAlOutput.h"
#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

namespace ff::host {
namespace {

constexpr int kSampleRate = 48'000;
constexpr double kStep = 0.01; ///< Seconds that are listened to at a time.
constexpr float kAudible = 0.01f;
constexpr int kVoice = 7;

class LateSamples : public testing::Test {
protected:
    /// Seconds until the voices fall silent for good, listening for at most `most`.
    double AudibleSeconds(double most) {
        double last = 0;
        for (double time = kStep; time <= most; time += kStep) {
            std::vector<float> samples(static_cast<std::size_t>(2 * kSampleRate * kStep));
            alcRenderSamplesSOFT(m_Device, samples.data(), static_cast<ALCsizei>(samples.size() / 2));
            if (std::ranges::any_of(samples, [](float sample) { return std::abs(sample) > kAudible; }))
                last = time;
        }
        return last;
    }

    /// A new output, which has had no clip yet.
    OpenAlOutput& Output() {
        m_Output.reset();
        m_Device = alcLoopbackOpenDeviceSOFT(nullptr);
        return m_Output.emplace(
            m_Device,
            std::vector<ALCint>{ALC_FREQUENCY, kSampleRate, ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                                ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT},
            [this](unsigned buffer, const AudioClip& clip) { return m_HasCome && FillBuffer(buffer, clip); });
    }

    /// Plays the clip on a new output, and has its samples come `late` seconds later, as the host's frames tell.
    void PlayLate(double late, bool loops = false) {
        OpenAlOutput& output = Output();
        m_HasCome = false;
        output.Play(kVoice, m_Clip, 0, loops, 1, 1);
        output.StartWaiting(late);
        m_HasCome = true;
        output.StartWaiting(0);
    }

    const AudioClip& m_Clip = *AudioClip::Load("SFX/SFX_LevelUp");
    bool m_HasCome = false;
    ALCdevice* m_Device = nullptr;
    std::optional<OpenAlOutput> m_Output;
};

TEST_F(LateSamples, AVoiceStartsOnceItsClipHasComeAsFarIntoItAsItWouldHaveGot) {
    const double length = m_Clip.Seconds();
    ASSERT_GT(length, 0.5);
    PlayLate(0);
    const double whole = AudibleSeconds(length + 1);
    EXPECT_GT(whole, length / 2);

    PlayLate(length / 3);
    EXPECT_NEAR(AudibleSeconds(length + 1), whole - length / 3, 0.05) << "the rest of the clip";
    PlayLate(length + 0.1);
    EXPECT_EQ(AudibleSeconds(length + 1), 0) << "a clip that would have ended by the time it came";
    PlayLate(10 * length, true);
    EXPECT_GT(AudibleSeconds(length + 1), length) << "a loop goes round while it waits";
}

TEST_F(LateSamples, AWaitingVoiceTakesItsChangesAndItsStop) {
    OpenAlOutput& output = Output();
    output.Play(kVoice, m_Clip, 0, true, 1, 1);
    output.Adjust(kVoice, 0, 1);
    output.Play(kVoice + 1, m_Clip, 0, true, 1, 1);
    output.Stop(kVoice + 1);
    m_HasCome = true;
    output.StartWaiting(0.1);
    EXPECT_EQ(AudibleSeconds(0.5), 0) << "the one stopped while it waited never started, and the other is silenced";
    output.Adjust(kVoice, 1, 1);
    EXPECT_GT(AudibleSeconds(0.5), 0.4) << "the other plays";
}

} // namespace
} // namespace ff::host
