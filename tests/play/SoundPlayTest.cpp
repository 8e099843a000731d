// What the player hears: the game's real mix, taken from a loopback device a frame at a time.
#include "core/events/CurrencyEvents.h"
#include "host/audio/OpenAlOutput.h"
#include "platform/Service.h"
#include "platform/ui/Button.h"
#include "scene/hud/Hud.h"
#include "scene/kit/Stage.h"
#include "support/EventSpy.h"
#include "support/ShopkeeperTest.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

namespace ff {
namespace {

constexpr int kSampleRate = 48'000;
// 48,000 / 60 = 800 samples for each channel, which keeps the sound in step with a game that runs
// 60 frames a second.
constexpr int kSamplesPerFrame = kSampleRate / 60;
/// Of 1. A phone's speaker at its usual setting makes little of anything fainter.
constexpr float kAudible = 0.04f;

// Puts an output on a loopback device in the place of the game's own, so that sound is rendered
// only when a test asks for it. Time that passes through Wait or WaitUntil is not listened to.
class Hearing : public ShopkeeperTest {
protected:
    /// Plays on, and returns the loudest sample.
    float Listen(double seconds) {
        float peak = 0;
        for (int frame = 0; frame < seconds * 60; ++frame) {
            Game().Step();
            // One frame of play is followed by one frame of sound, in stereo, hence the 1600
            // values in the buffer.
            std::array<float, 2 * kSamplesPerFrame> samples;
            alcRenderSamplesSOFT(m_Device, samples.data(), kSamplesPerFrame);
            for (const float sample : samples)
                peak = std::max(peak, std::abs(sample));
        }
        return peak;
    }

    /// The same once the clicks and fades so far have died away.
    float ListenAfresh(double seconds) {
        Listen(1);
        return Listen(seconds);
    }

    float ListenToCoinsCounting() {
        Listen(1);
        CEventManager::QueueEvent(CEventPlayer_AddCoin({ENumberNotation::K, 50}, false));
        return Listen(5);
    }

private:
    // Members are built in this order: the output needs the device, and the service needs the
    // output.
    ALCdevice* m_Device = alcLoopbackOpenDeviceSOFT(nullptr);
    host::OpenAlOutput m_Output{
        m_Device,
        {ALC_FREQUENCY, kSampleRate, ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT}};
    ProvidedService<AudioOutput> m_Provided{m_Output};
};

TEST_F(Hearing, TheSlidersAndSwitchesSetWhatComesOut) {
    OpenEmptyShop();
    Tap({"Bar/Settings"});
    const float music = ListenAfresh(5);
    EXPECT_GT(music, kAudible);
    Tap({"Music/Volume"});
    EXPECT_NEAR(ListenAfresh(5) / music, 0.5f, 0.2f) << "another passage, at half the volume";
    // From half volume, the state after both taps has to be silence.
    Tap({"Music/Switch", "Music/Switch"});
    EXPECT_LT(ListenAfresh(1), 1e-4f);

    // The music is silent by now, so the coins are heard alone.
    const float counting = ListenToCoinsCounting();
    EXPECT_GT(counting, kAudible);
    Tap({"Sound/Volume"});
    EXPECT_NEAR(ListenToCoinsCounting() / counting, 0.25f, 0.05f);
    Tap({"Sound/Switch", "Sound/Switch"});
    EXPECT_LT(ListenToCoinsCounting(), 1e-4f);
    Game().Tap("Buttons/Language");
    // Listens at once and not afresh, as the second spent on letting sounds die away would also
    // swallow the click of this tap.
    EXPECT_LT(Listen(0.5), 1e-4f);
}

TEST_F(Hearing, ASaleIsAboutAsLoudAsTheMusic) {
    Playtest& game = OpenBusyShop(100);
    const float music = ListenAfresh(1);
    // The music is measured first and then switched off, so that the peak below belongs to the
    // sale.
    Tap({"Bar/Settings", "Music/Switch", "Frame/Close"});
    Listen(1);
    const EventSpy<CEventPlayer_AddCoin> sales;
    ASSERT_TRUE(game.WaitUntil([&] { return sales.Count() > 0; }, 120));
    const float sale = Listen(0.3);
    EXPECT_GT(sale, 2 * kAudible);
    EXPECT_GT(sale, music * 0.7f);
}

TEST_F(Hearing, ABusyShopStaysClearOfTheLimiter) {
    Playtest& game = Game();
    ArrangeGame(game, EGameStage::Late);
    const std::string call = scene::Stage::Get<scene::Hud>().m_CallCustomer.button->Object().Path();
    for (int tap = 0; tap < 400; ++tap)
        game.Tap(call);
    game.Wait(8);

    // Created after the shop has filled up, so it counts only the sales made while listening.
    const EventSpy<CEventPlayer_AddCoin> sales;
    float peak = 0;
    for (int tap = 0; tap < 100; ++tap) {
        game.Tap(call);
        peak = std::max(peak, Listen(0.15));
    }
    // Guards the check below, which a quiet shop would pass without showing anything. The 100
    // rounds of 0.15 s are 15 seconds of sound.
    EXPECT_GT(sales.Count(), 20);
    EXPECT_LT(peak, 0.9f);
}

} // namespace
} // namespace ff
