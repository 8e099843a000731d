/*
 * Drives a scrolling list by touch, by calls and by the back button, and checks where its rows end
 * up. The fixture builds a list of thirty rows and a second modal screen on one canvas; each test
 * opens the list, moves it and lets game time pass before it measures. Distances from the
 * viewport's lower edge are taken in canvas units, so the same numbers hold on screens of
 * different sizes. The last test follows how the two screens share the flag that lets the main
 * menu be dragged.
 */
#include "scene/kit/ListScreen.h"
#include "core/events/ScreenEvents.h"
#include "core/state/GameInstance.h"
#include "shell/screens/GenericSliderScreen.h"
#include "support/CanvasTest.h"

namespace ff {
namespace {

class ListScreenTest : public CanvasTest {
protected:
    // Any change to m_Options has to come before this call, which shows the canvas. All thirty
    // rows are made in the pool, in two alternating sizes so that equal spacing can't be assumed,
    // and then the first few are moved into the list. The wait at the end lets the screen finish
    // opening.
    void OpenList(int rows, scene::ListOptions options = {}) {
        Show([&](SceneObject& canvas) {
            m_Screen = canvas.AddChild("List", Place::Fill()).Add<GenericSliderScreen>();
            const scene::ListScreen list = scene::AddListScreen(*m_Screen, "List", options);
            m_Viewport = list.viewport;
            for (int i = 0; i < 30; ++i)
                scene::AddRow(list.pool, "Row" + std::to_string(i), i % 2 ? 260 : 180);

            m_Other = canvas.AddChild("Other", Place::Fill()).Add<ModalScreen>();
            m_Other->m_ScreenGroup = m_Other->Object().AddChild("Panel");
        });
        m_Screen->Init();
        ShowRows(rows);
        m_Screen->OpenScreen();
        Game().Wait(0.5);
    }

    // Goes through the whole list each time, so a later call can shorten a list that is already
    // open.
    void ShowRows(int count) {
        for (int i = 0; i < m_Screen->m_UIList.Count(); ++i) {
            Row(i).SetParent(i < count ? m_Screen->m_VerticalLayoutGrp : m_Screen->m_PoolUIGrp);
            Row(i).SetActive(i < count);
        }
    }
    SceneObject& Row(int index) { return *m_Screen->m_UIList[index]; }
    float UnitsAboveLowerEdge(float pixelY) {
        return (pixelY - m_Viewport->WorldRect().min.y) / Canvas::PixelsPerUnit();
    }
    // Lifts straight after the last step of the slide, so the list still has speed and glides on.
    void Fling() {
        Press(m_Viewport->WorldRect().Center());
        Slide({0, 300}, 5);
        Lift();
    }
    // The event is only queued, so the game has to step before its effect can be checked.
    void PressBack() {
        CEventManager::QueueEvent(CEventPlayer_OnPressBackButton(GameInstance::m_CanDragMainMenuSlider));
        Game().Step(2);
    }

    Handle<GenericSliderScreen> m_Screen;
    Handle<ModalScreen> m_Other;
    Handle<SceneObject> m_Viewport;
};

TEST_F(ListScreenTest, PlaytestScrollsAnyRowIntoView) {
    OpenList(30);
    // The order matters: each row must be out of view where the previous one left the list, as the
    // assertion confirms, or the scroll would prove nothing.
    for (const char* row : {"Row29", "Row12", "Row0", "Row7"}) {
        ASSERT_FALSE(Game().IsVisible(row));
        Game().Scroll(row);
        Game().Wait(1);
        EXPECT_TRUE(m_Viewport->WorldRect().Contains(Game().Find(row).WorldRect().Center())) << row;
    }
}

struct Layout {
    glm::ivec2 screen;
    scene::ESheetHeight height;
};

class ListEndTest : public ListScreenTest, public testing::WithParamInterface<Layout> {};

TEST_P(ListEndTest, TheListStaysUnderTheFingerAndEndsAtItsLastRow) {
    m_Options.screenSize = GetParam().screen;
    OpenList(30, {.height = GetParam().height, .topHeight = 110});

    Press(m_Viewport->WorldRect().Center());
    // Gets the drag under way first, so that any distance needed to start it doesn't count in the
    // measurement. After that 100 pixels of finger must move the row by 100.
    Slide({0, 60}, 6);
    const float before = Row(0).Position().y;
    Slide({0, 100}, 10);
    EXPECT_NEAR(Row(0).Position().y - before, 100, 0.5f);
    Lift();

    // Repeated flings push the list against its end, where the last row must rest 12 units above
    // the lower edge.
    for (int fling = 0; fling < 8; ++fling) {
        Fling();
        Game().Wait(1.5);
    }
    EXPECT_NEAR(UnitsAboveLowerEdge(Row(29).WorldRect().min.y), 12, 1);

    // The list now stands beyond the end of the shorter one and must come back to it without a
    // touch.
    ShowRows(15);
    Game().Wait(2);
    EXPECT_NEAR(UnitsAboveLowerEdge(Row(14).WorldRect().min.y), 12, 1);
}

INSTANTIATE_TEST_SUITE_P(Screens, ListEndTest,
                         testing::Values(Layout{{540, 960}, scene::ESheetHeight::Half},
                                         Layout{{540, 1260}, scene::ESheetHeight::Full},
                                         Layout{{768, 1024}, scene::ESheetHeight::Full}));

TEST_F(ListScreenTest, AShortListSpringsBackAndAnEmptyOneSaysWhy) {
    OpenList(2, {.emptyText = Text("Nothing here")});
    EXPECT_FALSE(Game().Shows("Nothing here"));
    Press({540, 600});
    // A pull of 600 moves this short list by only 100, and letting go brings it back to 0. The
    // offset is vertical in spite of the X in its name.
    Slide({0, 600}, 20);
    EXPECT_NEAR(m_Screen->m_LerpPosX, 100, 1);
    Lift();
    Game().Wait(2);
    EXPECT_NEAR(m_Screen->m_LerpPosX, 0, 0.1f);

    ShowRows(0);
    Game().Step();
    EXPECT_TRUE(Game().Shows("Nothing here"));
}

TEST_F(ListScreenTest, ATouchStopsAGlide) {
    OpenList(30);
    Fling();
    Game().Step(5);
    // The finger stays down through the wait, so the offset must be exactly the same afterwards,
    // not merely close.
    Press({540, 900});
    const float stoppedAt = m_Screen->m_LerpPosX;
    Game().Wait(1);
    EXPECT_GT(stoppedAt, 300);
    EXPECT_EQ(m_Screen->m_LerpPosX, stoppedAt);
}

TEST_F(ListScreenTest, ScrollingToARowGlidesThereAndKeepsWithinTheEnds) {
    m_Options.screenSize = {540, 960};
    OpenList(30);
    m_Screen->ScrollToUI(Row(15), false, 600);
    // Without the immediate flag nothing has moved yet right after the call; the glide needs game
    // time.
    EXPECT_EQ(m_Screen->m_LerpPosX, 0);
    Game().Wait(3);
    EXPECT_NEAR(UnitsAboveLowerEdge(Row(15).Position().y), 600, 1);

    // With the flag set the jump is checked without waiting. Row 29 can't be raised to 600 because
    // the list ends there, so it stops at the usual 12.
    m_Screen->ScrollToUI(Row(29), true, 600);
    EXPECT_NEAR(UnitsAboveLowerEdge(Row(29).WorldRect().min.y), 12, 1);

    m_Screen->m_MaximizePosY = -900;
    // The first press leaves less of the list in view, so Row25 is hidden even at the end; the
    // second press undoes this and the row shows again.
    m_Screen->OnPressMinMaximize();
    m_Screen->ScrollToUI(Row(29), true, 600);
    EXPECT_FALSE(Game().IsVisible("Row25"));
    m_Screen->OnPressMinMaximize();
    Game().Wait(3);
    EXPECT_TRUE(Game().IsVisible("Row25"));
}

TEST_F(ListScreenTest, TheCameraIsHeldUntilTheLastScreenCloses) {
    OpenList(30);
    m_Other->OpenScreen();
    // Asking twice before a step leaves the second screen closed, yet the camera stays held
    // because the list is still open.
    m_Other->OpenScreen();
    Game().Step();
    EXPECT_FALSE(m_Other->m_IsScreenOpen);
    EXPECT_FALSE(GameInstance::m_CanDragMainMenuSlider);

    Press({540, 600});
    Slide({0, 200}, 10);
    PressBack();
    EXPECT_TRUE(m_Screen->m_IsScreenOpen) << "it must not close in mid-drag";
    Lift();

    // Opening it alone hides the list's group as well, so a single back press is enough to leave
    // no screen open and free the camera.
    m_Other->OpenScreenAlone();
    EXPECT_FALSE(m_Screen->m_ScreenGroup->IsActive());
    PressBack();
    EXPECT_FALSE(m_Other->m_ScreenGroup->IsActive());
    EXPECT_TRUE(GameInstance::m_CanDragMainMenuSlider);
}

} // namespace
} // namespace ff
