// Displays held sideways: the interface keeps a fingertip's scale, and what was made for an upright display still
// fits, by scrolling or wrapping.
#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Pointer.h"
#include "scene/kit/Kit.h"
#include "support/CanvasTest.h"
#include "support/Screens.h"

namespace ff::scene {
namespace {

TEST(ShortDisplay, TheCanvasKeepsAFingertipsScaleWhereverItHasTheRoom) {
    const KeptDisplay kept;
    constexpr float kFingertipPoints = 44;
    constexpr float kCaptionPoints = 12;
    const Screen upright[] = {{{1081, 2402}, 2.625f}, {{1536, 2048}, 2}, {{540, 960}, 1}, {{1179, 2556}, 3}};
    const Screen wide[] = {{{2402, 1081}, 2.625f}, {{2532, 1170}, 3}, {{960, 540}, 1},
                           {{1920, 1080}, 1},      {{3840, 2160}, 2}, {{640, 300}, 1}};
    for (const Screen& screen : upright) {
        Display::Resize(static_cast<int>(screen.pixels.x), static_cast<int>(screen.pixels.y));
        Display::SetPixelsPerPoint(screen.pixelsPerPoint);
        const Vec2 scale = screen.pixels / Canvas::kReferenceSize;
        // The smaller of the two ratios, so that the whole reference area fits in both directions.
        EXPECT_FLOAT_EQ(Canvas::PixelsPerUnit(), std::min(scale.x, scale.y)) << "upright as it always was";
    }
    for (const Screen& screen : wide) {
        Display::Resize(static_cast<int>(screen.pixels.x), static_cast<int>(screen.pixels.y));
        Display::SetPixelsPerPoint(screen.pixelsPerPoint);
        // At 1.5 pixels per unit and 3 pixels per point, a unit is half a point, so a control
        // would need 88 units to measure 44 points.
        const float pointsPerUnit = Canvas::PixelsPerUnit() / screen.pixelsPerPoint;
        const Vec2 canvas = screen.pixels / Canvas::PixelsPerUnit();
        EXPECT_GE(canvas.x, Canvas::kReferenceSize.x) << screen.pixels.x;
        EXPECT_GE(canvas.y, Canvas::kShortest - 0.01f) << screen.pixels.x;
        EXPECT_LE(canvas.y, Canvas::kReferenceSize.y + 0.01f) << "no bigger than it needs to be: " << screen.pixels.x;
        // A canvas already at kShortest can't be enlarged any further without cutting its height
        // below the limit, so the fingertip and caption sizes are asked only of taller ones.
        if (canvas.y > Canvas::kShortest + 0.01f) {
            EXPECT_GE(theme::kTouch * pointsPerUnit, kFingertipPoints - 0.01f) << screen.pixels.x;
            EXPECT_GE(theme::kCaption.size * pointsPerUnit, kCaptionPoints - 0.01f) << screen.pixels.x;
        }
    }
}

/// A sheet of fixed height, with a button at the top of its body and one at the foot, on a display of its own.
class ShortSheetTest : public CanvasTest, public testing::WithParamInterface<Screen> {
protected:
    // Both settings must be in place before Game() is first called in Open. m_Kept, being a
    // member, is built before this body changes the static Display.
    ShortSheetTest() {
        m_Options.screenSize = glm::ivec2(GetParam().pixels);
        Display::SetPixelsPerPoint(GetParam().pixelsPerPoint);
    }

    // Stores handles to the parts that the test measures. The second of waiting lets the sheet
    // come to rest, since positions read earlier could still change.
    void Open() {
        Show([this](SceneObject& canvas) {
            const Panel sheet = AddSheet(canvas, "Sheet", ESheetHeight::Fixed);
            m_Frame = sheet.frame;
            m_Close = sheet.close;
            m_First = AddButton(sheet.body, "First", Place::Top(0, 0, 400, theme::kTouch), "First").button;
            m_Last = AddButton(sheet.body, "Last", Place::Bottom(0, 0, 400, theme::kTouch), "Last").button;
            m_Last->m_OnClick.Add([this] { ++m_LastClicks; });
        });
        Game().Wait(1);
    }

    /// A finger on the sheet's body, moved up by so many pixels.
    void DragBody(float pixels) {
        Press(m_Frame->WorldRect().Center());
        Slide({0, pixels}, 40);
        // The finger rests for three steps so that it doesn't lift in the middle of the movement,
        // and the wait after it lets the body settle before anything is measured.
        Game().Step(3);
        Lift();
        Game().Wait(0.3);
    }

    // Asks what a press at the button's centre would hit. A button whose centre is cut off or
    // covered doesn't count, even if an edge of it still shows.
    bool Reaches(const Button& button) const {
        return Pointer::ButtonAt(button.Object().WorldRect().Center()) == &button;
    }

    // Compares the display's height in canvas units with the reference height. One unit of slack
    // keeps rounding from making an upright display short.
    bool IsShort() const { return Display::Size().y / Canvas::PixelsPerUnit() < Canvas::kReferenceSize.y - 1; }

    const KeptDisplay m_Kept;
    Handle<SceneObject> m_Frame;
    Handle<Button> m_Close, m_First, m_Last;
    int m_LastClicks = 0;
};

TEST_P(ShortSheetTest, ItsHeaderStaysInViewAndItsBodyScrollsToItsFootOnlyWhereItIsCut) {
    Open();
    // The lower edge of the top bar, in pixels from the bottom: a bar of 100 units at 1.5 pixels
    // per unit on a display 1081 high would give 931. The sheet must end below it.
    const float balances = Display::Size().y - theme::kTopBarHeight * Canvas::PixelsPerUnit();
    EXPECT_LE(m_Frame->WorldRect().max.y, balances + 1);
    EXPECT_TRUE(Reaches(*m_Close));
    EXPECT_TRUE(Reaches(*m_First));
    EXPECT_EQ(Reaches(*m_Last), !IsShort());

    const Vec2 rest = m_Last->Object().WorldRect().Center();
    // Drags by a full display height so that the body runs into its end. The second drag of the
    // same length then shows that it stops there.
    DragBody(Display::Size().y);
    if (!IsShort()) {
        EXPECT_EQ(m_Last->Object().WorldRect().Center(), rest) << "a sheet that fits stays put";
        return;
    }
    ASSERT_TRUE(Reaches(*m_Last)) << "a long drag reaches the foot";
    EXPECT_FALSE(Reaches(*m_First)) << "what scrolled away under the header can't be pressed";
    EXPECT_TRUE(Reaches(*m_Close));
    const float foot = m_Last->Object().WorldRect().min.y;
    DragBody(Display::Size().y);
    EXPECT_EQ(m_Last->Object().WorldRect().min.y, foot) << "and no further";

    Press(m_Last->Object().WorldRect().Center());
    Lift();
    // Exactly one click also means that the drags before it weren't taken for clicks on this
    // button.
    EXPECT_EQ(m_LastClicks, 1);
    DragBody(-Display::Size().y);
    EXPECT_TRUE(Reaches(*m_First));
    EXPECT_FALSE(Reaches(*m_Last));
}

// The two sideways displays are for the scrolling part of the test, the upright one for the early
// return where the sheet fits.
INSTANTIATE_TEST_SUITE_P(Screens, ShortSheetTest,
                         testing::Values(Screen{{2402, 1081}, 2.625f}, Screen{{2532, 1170}, 3},
                                         Screen{{1080, 1920}, 1}));

TEST(ShortDisplay, ALongColumnGoesOnBesideItselfWhereItRunsOut) {
    Engine engine;
    SceneObject& column = Scene::Create("Root").AddChild("Column", Place::Size(200, 350));
    auto& layout = column.Add<VerticalLayout>();
    layout.m_Spacing = 20;
    // A column that is full goes on 200 to the left, starting from the top again.
    layout.m_WrapStep = -200;
    for (int index = 0; index < 5; ++index)
        column.AddChild("Cell" + std::to_string(index), Place::Size(100, 100));
    // A step of no time is enough to lay the cells out.
    engine.Step(0);
    // Three fit in 350: 100, 20, 100, 20, 100.
    const Vec2 expected[] = {{0, 125}, {0, 5}, {0, -115}, {-200, 125}, {-200, 5}};
    for (int index = 0; index < 5; ++index)
        EXPECT_EQ(Vec2(column.Children()[index]->LocalPosition()), expected[index]) << index;
    layout.m_WrapStep = 0;
    engine.Step(0);
    // The fifth cell is four steps of 120 below the first: 125 - 480 = -355, well past the
    // column's lower edge at -175.
    EXPECT_EQ(Vec2(column.Children()[4]->LocalPosition()), Vec2(0, -355)) << "without a step it runs on";
}

} // namespace
} // namespace ff::scene
