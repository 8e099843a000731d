// The buttons down the screen's edges, on displays upright and sideways: each stands whole between the bars, its
// caption too.
#include "platform/scene/SceneObject.h"
#include "playtest/ArrangedGame.h"
#include "support/PlayTest.h"
#include "support/Screens.h"

namespace ff {
namespace {

class EdgeButtons : public PlayTest, public testing::WithParamInterface<Screen> {
protected:
    // The size goes into the options before the game is first asked for, while the scale is set on
    // the display itself and so reaches beyond this fixture.
    EdgeButtons() {
        m_Options.screenSize = glm::ivec2(GetParam().pixels);
        Display::SetPixelsPerPoint(GetParam().pixelsPerPoint);
    }

    // As a member, it is constructed before the constructor's body changes the scale.
    const KeptDisplay m_Kept;
};

TEST_P(EdgeButtons, StandWholeBetweenTheBarsWithTheirCaptions) {
    Playtest& game = Game();
    ArrangeGame(game, EGameStage::Late);
    game.Wait(2);
    // Heights grow upwards here, so the bottom bar's upper edge is the lower limit and the lower
    // edge of the balances is the upper one.
    const Rect bottomBar = game.Find("Hud/BottomBar").WorldRect();
    const Rect balances = game.Find("Hud/Top/Bar").WorldRect();
    int buttons = 0;
    for (const char* column : {"Hud/Features", "Hud/Boosts"})
        for (SceneObject* button : game.Find(column).Children()) {
            if (!button->IsActive())
                continue;
            ++buttons;
            const Rect rect = button->WorldRect();
            const Rect caption = button->Find("Caption")->WorldRect();
            // Takes whichever reaches lower, the button or its caption. The half pixel allows for
            // rounding.
            EXPECT_GE(std::min(rect.min.y, caption.min.y), bottomBar.max.y - 0.5f) << button->Name();
            EXPECT_LE(rect.max.y, balances.min.y + 0.5f) << button->Name();
            EXPECT_GE(rect.min.x, 0) << button->Name();
            EXPECT_LE(rect.max.x, static_cast<float>(GetParam().pixels.x)) << button->Name();
        }
    // Without a least number, a screen with no active buttons would pass the loop unchecked.
    EXPECT_GE(buttons, 6) << "the late game shows every feature but the event";
}

// The scale sets how much room there is: 1081 by 2402 pixels at 2.625 come to about 412 by 915
// points.
INSTANTIATE_TEST_SUITE_P(Displays, EdgeButtons,
                         testing::Values(Screen{{540, 960}, 1}, Screen{{1081, 2402}, 2.625f},
                                         Screen{{2402, 1081}, 2.625f}, Screen{{2532, 1170}, 3}, Screen{{960, 432}, 1},
                                         Screen{{640, 300}, 1}));

} // namespace
} // namespace ff
