/*
 * Builds small scenes around one or two shell widgets each, plays touches on them and checks where
 * objects end up, what labels say and which objects stay active. Show creates the scene from a
 * lambda that wires the widget's object fields by hand, and handles declared before it carry the
 * widgets out to the checks. Expected places are mostly worked out from the marks set in that
 * lambda. Many motions ease over time, so tests wait before they compare.
 */
#include "platform/render/Camera.h"
#include "platform/render/Collider.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "shell/camera/CameraMovement.h"
#include "shell/input/CRaycastTouch.h"
#include "shell/input/PlayerInput.h"
#include "shell/input/TouchDragUI.h"
#include "shell/widgets/LerpSlider.h"
#include "shell/widgets/SliderManager.h"
#include "shell/widgets/SliderUI.h"
#include "shell/widgets/TabletFixedSizeUI.h"
#include "shell/widgets/TouchScroll.h"
#include "shell/widgets/UIButtonFunction.h"
#include "shell/widgets/UI_Lerp.h"
#include "support/CanvasTest.h"

namespace ff {
namespace {

using WidgetsTest = CanvasTest;

// Makes a 10 by 10 object at an offset from the centre of its parent. The widgets use such objects
// as end points, knobs and moving parts, so their offsets are the limits the tests expect.
SceneObject& Mark(SceneObject& canvas, std::string name, float x, float y = 0) {
    return canvas.AddChild(std::move(name), Place::Center(x, y, 10, 10));
}

TEST_F(WidgetsTest, AValueSliderFollowsTheFingerBetweenItsMarks) {
    Handle<SliderUI> slider;
    float announced = -1;
    Show([&](SceneObject& canvas) {
        SceneObject& track = canvas.AddChild("Track", Place::Size(800, 120));
        slider = track.Add<SliderUI>();
        slider->m_StartPoint = Mark(track, "Start", -300);
        slider->m_EndPoint = Mark(track, "End", 300);
        slider->m_SliderIcon = Mark(track, "Knob", 0);
        slider->m_PercentText = track.Add<Label>();
        // Starts at -1 and is written just here, so a later value of 0 shows that the event really
        // ran.
        slider->m_SliderEvent.Add([&](float percent) { announced = percent; });
        auto& button = track.Add<Button>();
        button.m_OnDown.Add(*slider, &SliderUI::OnSliderPress, 0);
        button.m_OnDrag.Add(*slider, &SliderUI::OnSliderDrag, 0);
    });

    Press({540, 960});
    EXPECT_EQ(slider->m_PercentText->Shown(), "127");
    // From 540 the finger goes to 40, past the start mark at 540 - 300 = 240. The knob has to stop
    // at 240 and the event has to report 0, not a negative share.
    Slide({-500, 0}, 10);
    Lift();
    EXPECT_EQ(announced, 0);
    EXPECT_FLOAT_EQ(slider->m_SliderIcon->Position().x, 240);

    slider->m_DecimalAmount = 1;
    slider->m_PercentMultiplier = 100;
    // Setting the position from code updates the text but must not raise the event, so announced
    // keeps its 0 from the drag. 0.3337 * 100 is 33.37, and one decimal shows 33.3: the rest is
    // cut off, not rounded.
    slider->SetSliderPosByPercent(0.3337f);
    EXPECT_EQ(slider->m_PercentText->Shown(), "33.3");
    EXPECT_EQ(announced, 0);
}

TEST_F(WidgetsTest, APagedScrollerTurnsAtATenthOfAPageAndStopsAtItsEnds) {
    Handle<SliderManager> pages;
    Show([&](SceneObject& canvas) {
        pages = canvas.Add<SliderManager>();
        pages->m_Slider = Mark(canvas, "Strip", 25);
        pages->m_Slider->Add<LerpSlider>();
        pages->m_CurrentBtnSetIndex = 2;
    });
    // Lets the strip come to rest on its starting page, so that the drag below is measured from a
    // settled place.
    Game().Wait(2);

    Press({540, 100});
    Slide({0, 50}, 5);
    EXPECT_EQ(pages->m_CurrentBtnSetIndex, 2);
    // The first 50 must not turn the page. Ten more make 60, and after the lift the strip has to
    // settle at 2400. Its x of 25 must survive, since the pages move along y alone.
    Slide({0, 10}, 1);
    Lift();
    Game().Wait(2);
    EXPECT_NEAR(pages->m_Slider->LocalPosition().y, 2400, 1);
    EXPECT_NEAR(pages->m_Slider->LocalPosition().x, 25, 1);

    Press({540, 1900});
    Slide({0, -1850}, 10);
    // The finger is still down here. A drag of 1850 downwards gets no further than 50 past the
    // first page, and the index has already followed to 0 without waiting for the lift.
    EXPECT_NEAR(pages->m_Slider->LocalPosition().y, -50, 1);
    EXPECT_EQ(pages->m_CurrentBtnSetIndex, 0);
}

TEST_F(WidgetsTest, ScrollPanelsKeepToTheirAxisAndLimits) {
    Handle<TouchScrollHorizontal> row;
    Handle<TouchScrollVertical> column;
    Show([&](SceneObject& canvas) {
        row = Mark(canvas, "Row", 0).Add<TouchScrollHorizontal>();
        column = Mark(canvas, "Column", 0).Add<TouchScrollVertical>();
        column->m_ScrollIndicator = Mark(canvas, "Indicator", 500, 300);
        column->m_ScrollIndicatorEnd = Mark(canvas, "IndicatorEnd", 500, -300);
    });
    // Drags slowly, so that no swipe bonus is added, waits for the panels to come to rest and
    // compares both. Each call starts from where the last one left them.
    const auto settle = [&](Vec2 drag, Vec3 rowAt, Vec3 columnAt) {
        SlowDrag(drag);
        Game().Wait(2);
        EXPECT_LT(Distance(row->Object().LocalPosition(), rowAt), 0.1f);
        EXPECT_LT(Distance(column->Object().LocalPosition(), columnAt), 0.1f);
    };

    // The column moves 40 for a drag of 100, as the next call shows (150 to 110), so 900 would
    // carry it 360. It stops at its limit of 150, and there the indicator stands on its end mark
    // at -300.
    settle({-100, 900}, {-40, 0, 0}, {0, 150, 0});
    EXPECT_NEAR(column->m_ScrollIndicator->LocalPosition().y, -300, 1);
    // From here a drag to the left puts the row on the positive side: 100 to the left ended at -40
    // before and ends at 40 now.
    row->SetScrollingNormal();
    settle({-100, -100}, {40, 0, 0}, {0, 110, 0});
    // Switching the column off and on takes it back to 0. The drag that follows is sideways, so it
    // must leave the column there while the row goes on to 60.
    column->Object().SetActive(false);
    column->Object().SetActive(true);
    settle({-100, 0}, {60, 0, 0}, {});
}

TEST_F(WidgetsTest, ADragHintWaitsDipsArrivesAndStartsOver) {
    Handle<SceneObject> hand;
    Show([&](SceneObject& canvas) {
        auto& hint = canvas.Add<UI_Lerp>();
        // The same object is the hint's moving part and the one the checks look at.
        hand = hint.m_SelfTransform = Mark(canvas, "Hand", 0);
        hint.m_StartPos = Mark(canvas, "From", -300);
        hint.m_EndPos = Mark(canvas, "To", 300);
    });
    // Compares with y = 0 as well, so a hand that is still below the line between the marks does
    // not pass.
    const auto isAt = [&](float x) { return Distance(hand->LocalPosition(), Vec3(x, 0, 0)) < 0.1f; };

    EXPECT_TRUE(isAt(-300));
    // Both marks have y = 0, so a y under -400 means that the hand leaves the straight line. The
    // checks fall at 0, 1.1, 1.6 and 2.7 seconds: at the start, in the dip, at the end mark and
    // back at the start.
    Game().Wait(1.1);
    EXPECT_LT(hand->LocalPosition().y, -400);
    Game().Wait(0.5);
    EXPECT_TRUE(isAt(300));
    Game().Wait(1.1);
    EXPECT_TRUE(isAt(-300));
}

TEST_F(WidgetsTest, AFixedSizePanelIsClampedAndCentred) {
    Handle<SceneObject> panel;
    Show([&](SceneObject& canvas) {
        panel = canvas.AddChild("Panel", Place::TopBand(0, 400, -60));
        panel->Add<TabletFixedSizeUI>().m_RectTransform = panel;
    });
    // The panel may be wider than the screen, 1100 against 1080, so it is checked by its middle:
    // 540 is half of 1080.
    EXPECT_EQ(panel->Size(), Vec2(1100, 500));
    EXPECT_FLOAT_EQ(panel->Position().x, 540);
}

TEST_F(WidgetsTest, AFighterDashesOnADoubleTapAndKeepsItsDistance) {
    m_Options.screenSize = {1920, 1080};
    Handle<PlayerInput> fighter;
    Show([&](SceneObject&) {
        fighter = Scene::Create("Fighter").Add<PlayerInput>();
        fighter->m_AnimControl = fighter->Object();
        fighter->m_TargetEnemy = Scene::Create("Opponent");
        fighter->m_TargetEnemy->SetPosition({2, 0, 0});
    });
    // Taps twice on the left side of the screen. The full second after the second tap lets a dash
    // finish and keeps that tap from pairing with the first one of the next call.
    const auto afterTwoTaps = [&](double secondsApart) {
        for (const double wait : {secondsApart, 1.0}) {
            Game().Tap(Vec2{100, 500});
            Game().Wait(wait);
        }
        return fighter->Object().Position().x;
    };

    // The dashes are tried between OnFallEvent and OnGetUpEvent. In that state two taps 0.8
    // seconds apart leave x at exactly 0, so what moves the fighter in the next checks is the dash
    // of a quicker pair.
    fighter->OnFallEvent();
    EXPECT_EQ(afterTwoTaps(0.8), 0);
    EXPECT_NEAR(afterTwoTaps(0.5), -1.5f, 0.13f);
    // Dashes add up: 1.5 to the left again, from about -1.5 to about -3.
    EXPECT_NEAR(afterTwoTaps(0.5), -3, 0.13f);
    fighter->OnGetUpEvent();
    // Holding the right side walks towards the opponent at x = 2. Four seconds are enough to
    // arrive, and the fighter has to stop 1.25 short of it, at 0.75.
    Game().Hold(Vec2{1800, 500}, 4);
    EXPECT_NEAR(fighter->Object().Position().x, 2 - 1.25f, 0.03f);
}

TEST_F(WidgetsTest, AComputerFighterWandersWithinItsReach) {
    m_Options.screenSize = {1920, 1080};
    Handle<PlayerInput> fighter;
    Show([&](SceneObject&) {
        fighter = Scene::Create("Fighter").Add<PlayerInput>();
        fighter->m_IsAi = true;
        fighter->m_AnimControl = fighter->Object();
        fighter->m_TargetEnemy = Scene::Create("Opponent");
        fighter->Object().SetPosition({2, 0, 0});
    });
    // Where the wandering fighter stands on a given frame is not fixed, so its nearest point over
    // 1200 frames is checked. It must come as close as 1.25, the same gap as for a player, but not
    // closer.
    float nearest = 2;
    for (int frame = 0; frame < 1200; ++frame) {
        Game().Step();
        nearest = std::min(nearest, fighter->Object().Position().x);
    }
    EXPECT_NEAR(nearest, 1.25f, 0.03f);
}

TEST_F(WidgetsTest, AFixedCameraWidensOnASquarishScreenAndEasesToItsOffset) {
    // 1024 by 768 is 4:3, the squarish screen for which a field of view of 20 is expected.
    m_Options.screenSize = {1024, 768};
    Handle<Camera> camera;
    Show([&](SceneObject&) {
        camera = Scene::Create("Camera").Add<Camera>();
        camera->Object().SetPosition({1, 2, 3});
        camera->Object().Add<CameraMovement>().m_PosOffset = {10, 10, 10};
    });
    EXPECT_NEAR(camera->m_FieldOfView, 20, 0.01f);
    // The camera starts at y = 2 and is bound for 12. Being under 8 just after the scene is shown
    // proves that it eases there and does not jump.
    EXPECT_LT(camera->Object().Position().y, 8);
    Game().Wait(4);
    // The goal is the starting place plus the offset in y and z: 2 + 10 and 3 + 10. x keeps its 1
    // although its offset is 10 as well.
    EXPECT_LT(Distance(camera->Object().Position(), Vec3(1, 12, 13)), 0.01f);
}

TEST_F(WidgetsTest, ADragMarkerShowsWhileTheScreenIsHeldAndAButtonHidesANote) {
    Handle<SceneObject> marker, note;
    Show([&](SceneObject& canvas) {
        Scene::Create("Camera").Add<Camera>();
        SceneObject& screen = canvas.AddChild("Screen", Place::Fill());
        auto& button = screen.Add<Button>();
        button.m_OnDown.Add(screen.Add<CRaycastTouch>(), &CRaycastTouch::TouchScreenButton);
        auto& drag = screen.Add<TouchDragUI>();
        // One object plays all three parts, so the checks on the marker cover the start, the
        // current point and the line together.
        marker = drag.m_StartDragIconGrp = drag.m_CurrentDragIconImage = drag.m_LineRendererIcon =
            Scene::Create("Marker");
        auto& hider = screen.Add<UIButtonFunction>();
        note = hider.m_HideObject = Mark(canvas, "Note", 0);
        button.m_OnClick.Add(hider, &UIButtonFunction::HideObject);
    });
    EXPECT_FALSE(marker->IsActive());
    Press({540, 960});
    Game().Step();
    EXPECT_TRUE(marker->IsActive());
    // The finger is at the middle of the screen, so the marker lies on the camera's axis, 2 units
    // in front of it.
    EXPECT_LT(Distance(marker->Position(), Vec3(0, 0, 2)), 0.01f);
    // Lifting on the button where it was pressed is also a click, so this one step both ends the
    // drag and runs HideObject on the note.
    Lift();
    Game().Step();
    EXPECT_FALSE(marker->IsActive());
    EXPECT_FALSE(note->IsActive());
}

// Counts the messages named RaycastHit that reach its object. The comparison adds 1 or 0, so other
// messages leave the count alone.
struct HitCounter : Component {
    void OnMessage(std::string_view name) override { hits += name == "RaycastHit"; }
    int hits = 0;
};

TEST_F(WidgetsTest, APressPicksOnePropAndSweepsUpCoins) {
    Handle<HitCounter> prop, coin;
    Show([&](SceneObject& canvas) {
        Scene::Create("Camera").Add<Camera>();
        const auto addThing = [](const char* tag, float y) -> HitCounter& {
            SceneObject& thing = Scene::Create(tag);
            thing.m_Tag = tag;
            // The thing itself stays at the origin and its box is moved 10 units ahead by the
            // collider's centre. The tag and the height are the differences between the two
            // things.
            thing.Add<Collider>(Vec3(0, y, 10), Vec3(0.5f));
            return thing.Add<HitCounter>();
        };
        prop = addThing("Prop", 0);
        coin = addThing("Coin", 1);
        SceneObject& screen = canvas.AddChild("Screen", Place::Fill());
        screen.Add<Button>().m_OnDown.Add(screen.Add<CRaycastTouch>(), &CRaycastTouch::TouchScreenButton);
    });

    Press({540, 960});
    // Goes from the prop in the middle up to the coin, rests there for 5 frames and comes back.
    // The coin must not be hit again on each resting frame, nor the prop a second time when the
    // finger returns.
    Slide({0, 730}, 1);
    Game().Step(5);
    Slide({0, -730}, 1);
    Lift();
    EXPECT_EQ(prop->hits, 1);
    EXPECT_EQ(coin->hits, 1);
}

} // namespace
} // namespace ff
