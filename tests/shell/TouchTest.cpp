/*
 * Plays presses, drags, swipes and a pinch on a canvas with one 800 by 800 button and checks how
 * the shared TouchManager and the button's HoldToRepeat answer. SetUp counts the fires in m_Fired.
 * A test either moves the finger itself with Press, Slide and Lift, or calls FiredByHolding, which
 * clears that count before it holds.
 */
#include "platform/ui/Button.h"
#include "shell/screens/HoldToRepeat.h"
#include "support/CanvasTest.h"

namespace ff {
namespace {

class TouchTest : public CanvasTest {
protected:
    void SetUp() override {
        Show([this](SceneObject& canvas) {
            SceneObject& button = canvas.AddChild("Buy", Place::Size(800, 800));
            button.Add<Button>();
            m_Hold = button.Add<HoldToRepeat>();
            m_Hold->m_OnFire.Add([this] { ++m_Fired; });
        });
    }

    static TouchManager& Touch() { return *TouchManager::Instance(); }
    int FiredByHolding(double seconds) {
        m_Fired = 0;
        Game().Hold("Buy", seconds);
        // Time goes on after the release, so a repeat that fired late would be counted too.
        Game().Wait(0.5);
        return m_Fired;
    }

    Handle<HoldToRepeat> m_Hold;
    int m_Fired = 0;
};

TEST_F(TouchTest, ADiagonalDragLocksToVerticalAndBlocksButtonsUntilItEnds) {
    Press({540, 960});
    Slide({300, 300}, 10);
    EXPECT_TRUE(TouchManager::IsDragging());
    EXPECT_FALSE(TouchManager::IsDraggingHorizontally());
    EXPECT_EQ(Touch().m_DragRatioX, 0);
    // 300 over 10 frames is 30 a frame, given as a share of the screen: 30 / 1920 down the long
    // side. The locked axis reads 0, but the free ratio still reports its 30 / 1080.
    EXPECT_FLOAT_EQ(Touch().m_DragRatioY, 30.f / 1920);
    EXPECT_FLOAT_EQ(Touch().m_FreeDragRatioX, 30.f / 1080);
    EXPECT_FALSE(TouchManager::AllowsButtonPress());
    EXPECT_FALSE(Game().CanTap("Buy"));

    Lift();
    EXPECT_TRUE(TouchManager::AllowsButtonPress());
    EXPECT_TRUE(Game().CanTap("Buy"));
}

TEST_F(TouchTest, OnlyAQuickSwipeGetsABonusWhichThenDecays) {
    Press({700, 960});
    Slide({-300, 0}, 17);
    Lift();
    EXPECT_TRUE(Touch().m_IsQuickSwipeXn);
    EXPECT_NEAR(Touch().m_DragRatioX, -0.03f, 1e-4f);
    Game().Step(2);
    // Two frames leave 0.81 of the bonus, or 0.9 for each: -0.03 becomes about -0.0243.
    EXPECT_NEAR(Touch().m_DragRatioX, -0.03f * 0.81f, 1e-4f);

    SlowDrag({-300, 0});
    EXPECT_FALSE(Touch().m_IsQuickSwipeXn);
    EXPECT_EQ(Touch().m_DragRatioX, 0);
}

TEST_F(TouchTest, APinchClosesTheGuardUntilTheNextPress) {
    Game().Pinch(1.5f);
    Game().Wait(0.5);
    EXPECT_FALSE(TouchManager::AllowsButtonPress());
    Press({540, 960});
    EXPECT_TRUE(TouchManager::AllowsButtonPress());
    // Asking uses the answer up: with no frame in between, the second call is already false.
    EXPECT_TRUE(TouchManager::IsSnappingToFinger());
    EXPECT_FALSE(TouchManager::IsSnappingToFinger());
}

TEST_F(TouchTest, ATapFiresOnceAndAHoldRepeatsEverFaster) {
    EXPECT_EQ(FiredByHolding(0.3), 1);
    EXPECT_EQ(FiredByHolding(0.5), 1);
    EXPECT_EQ(FiredByHolding(1.2), 3);
    EXPECT_NEAR(FiredByHolding(6), 5 + 9 + 17, 1);
    m_Hold->m_SpeedsUp = false;
    EXPECT_NEAR(FiredByHolding(6), 17, 1);
}

TEST_F(TouchTest, AFlickOrAFailedAttemptEndsTheHold) {
    for (const int frames : {1, 20}) {
        Press({540, 800});
        Slide({0, 200}, frames);
        Lift();
        Game().Wait(1);
    }
    EXPECT_EQ(m_Fired, 0);

    // Cancel is added after the counter from SetUp, so the first fire is counted and then ends the
    // hold. Without it two seconds would give several fires, as 1.2 seconds already give 3.
    m_Hold->m_OnFire.Add(*m_Hold, &HoldToRepeat::Cancel);
    EXPECT_EQ(FiredByHolding(2), 1);
}

} // namespace
} // namespace ff
