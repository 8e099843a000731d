#include "host/HostParts.h"
#include "platform/Application.h"
#include "support/PlayTest.h"

#include <cstdlib>

namespace ff {
namespace {

/// A host's screen that keeps what the frames asked of it.
class FakeScreen final : public host::HostScreen {
public:
    Measure MeasureDrawable() override { return {pixels, 1}; }
    void FollowWishes() override {}
    void Present(bool isFirst) override { presented.push_back(isFirst); }

    glm::ivec2 pixels{360, 640};
    std::vector<bool> presented;
};

using HostPartsTest = PlayTest;

TEST_F(HostPartsTest, AFrameStepsByTheTimeSinceTheLastOneCappedAndNeverAcrossAPause) {
    Playtest& game = OpenShop();
    game.TheRenderer(); // Its context is current from now on.
    Engine& engine = game.App().TheEngine();
    setenv("ALSOFT_DRIVERS", "null", 1); // The sound goes nowhere, on a machine with or without a sound card.
    host::HostParts parts;
    FakeScreen screen;
    std::vector<float> steps;
    const auto run = [&](double now) {
        parts.RunFrame(
            screen, [&](float seconds) { steps.push_back(seconds); }, now);
    };

    run(100);
    EXPECT_EQ(Display::Width(), 360);
    screen.pixels = {400, 700};
    run(100.02);
    EXPECT_EQ(Display::Height(), 700) << "fitted before the step and the drawing";
    run(130);
    parts.SetPaused(engine, true);
    run(140);
    parts.SetPaused(engine, false);
    run(3700);
    run(3700.01);

    const std::vector<float> expected{0, 0.02f, 0.25f, 0, 0.01f};
    ASSERT_EQ(steps.size(), expected.size());
    for (std::size_t i = 0; i < steps.size(); ++i)
        EXPECT_NEAR(steps[i], expected[i], 1e-4) << "frame " << i;
    EXPECT_EQ(screen.presented, (std::vector<bool>{true, false, false, false, false}));
}

} // namespace
} // namespace ff
