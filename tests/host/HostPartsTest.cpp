#include "host/HostParts.h"
#include "management/restock/RestockScreen.h"
#include "platform/Application.h"
#include "scene/kit/Stage.h"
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

// On a busy phone a finger goes down and up again between two frames, and the next frame answers the tap.
TEST_F(HostPartsTest, ATapThatCameWhollyBetweenTwoFramesIsAnsweredInTheNextOne) {
    Playtest& game = OpenShop();
    game.TheRenderer();
    Engine& engine = game.App().TheEngine();
    setenv("ALSOFT_DRIVERS", "null", 1);
    host::HostParts parts;
    FakeScreen screen;
    screen.pixels = {Display::Width(), Display::Height()};
    const auto run = [&](double now) {
        parts.RunFrame(
            screen, [&](float seconds) { engine.Step(seconds); }, now);
    };
    const auto& restock = scene::Stage::Get<RestockScreen>();
    run(10);
    const UiSnapshot ui = game.Ui();
    const auto control =
        std::ranges::find_if(ui.controls, [](const auto& each) { return each.path.ends_with("/Restock"); });
    ASSERT_NE(control, ui.controls.end());
    ASSERT_FALSE(restock.m_IsScreenOpen);

    const Vec2 share = control->at / Vec2(Display::Size());
    parts.fingers.Press(1, share, 1);
    parts.fingers.Lift(1);
    run(10.25);
    EXPECT_TRUE(restock.m_IsScreenOpen);
}

} // namespace
} // namespace ff
