/*
 * Feeds touches and keys to the engine and checks which button or keyboard gets them. The fixture
 * holds one canvas with a raycaster; MakeButton hooks a button's events to a shared trace, and
 * Gesture feeds a touch, runs some frames and hands back the trace emptied. In the second test
 * each step changes the scene that the next one taps, so its steps depend on their order.
 */
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/Keyboard.h"
#include "platform/render/Camera.h"
#include "platform/render/Collider.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace ff {
namespace {

class PointerTest : public testing::Test {
protected:
    static constexpr Vec2 kMiddle{270, 480};

    PointerTest() {
        m_Canvas.Add<Canvas>();
        m_Canvas.Add<Raycaster>();
    }

    SceneObject& MakeButton(SceneObject& object) {
        auto& button = object.Add<Button>();
        // The callbacks outlive this call, so they hold the object itself by reference and copy
        // the pointer to the literal.
        const auto note = [&](const char* what) { return [this, &object, what] { m_Trace += object.Name() + what; }; };
        button.m_OnDown.Add(note(".down "));
        button.m_OnExit.Add(note(".exit "));
        button.m_OnUp.Add(note(".up "));
        button.m_OnClick.Add(note(".click "));
        return object;
    }

    /// The whole gesture arrives between two frames.
    std::string Gesture(Vec2 from, Vec2 to) {
        Input::FeedTouchDown(0, from);
        Input::FeedTouchUp(0, to);
        m_Engine.Run(0.1f);
        return std::exchange(m_Trace, {});
    }
    std::string Tap(Vec2 at = kMiddle) { return Gesture(at, at); }

    Engine m_Engine;
    SceneObject& m_Canvas = Scene::Create("canvas");
    std::string m_Trace;
};

TEST_F(PointerTest, OnlyTheTopmostButtonFiresAndNeverAfterADrag) {
    MakeButton(m_Canvas.AddChild("under", Place::Fill()));
    MakeButton(m_Canvas.AddChild("over", Place::Size(200, 200)));
    EXPECT_EQ(Tap(), "over.down over.up over.click ");
    // The finger ends 30 pixels away but still on the button, so there is no exit, yet the drag
    // costs it the click.
    EXPECT_EQ(Gesture(kMiddle, kMiddle + Vec2(30, 0)), "over.down over.up ");
    // Half a pixel to a canvas unit makes the button 100 pixels wide here. Its edge is 50 from the
    // middle, between 45 and 55, so the finger leaves it.
    EXPECT_EQ(Gesture(kMiddle + Vec2(45, 0), kMiddle + Vec2(55, 0)), "over.down over.exit over.up ");
}

TEST_F(PointerTest, ClipsGroupsBlockersAndRaycastersDecideWhatIsReached) {
    auto& camera = Scene::Create("camera").Add<Camera>();
    camera.Object().Add<Raycaster>();
    camera.Object().SetPosition({0, 0, -10});
    // It lies behind the shelf as the camera sees it, so it must stay silent in all the taps
    // below.
    MakeButton(Scene::Create("far").Add<Collider>(Vec3{0, 0, 5}, Vec3{2}).Object());
    MakeButton(Scene::Create("shelf").Add<Collider>(Vec3{}, Vec3{2}).Object());
    SceneObject& window = m_Canvas.AddChild("window", Place::Size(100, 100)).Add<Clip>().Object();
    MakeButton(window.AddChild("row", Place::Size(400, 400)));

    EXPECT_EQ(Tap(), "row.down row.up row.click ");
    // The row reaches 100 pixels from the middle but its clipping window just 25, so a tap at 60
    // falls through to the shelf.
    EXPECT_EQ(Tap(kMiddle + Vec2(60, 0)), "shelf.down shelf.up shelf.click ");
    window.Add<CanvasGroup>().m_TakesInput = false;
    EXPECT_EQ(Tap(), "shelf.down shelf.up shelf.click ");
    // An image without a button fires nothing itself, but it stops the tap from reaching the
    // shelf.
    m_Canvas.AddChild("backdrop", Place::Fill()).Add<Image>().m_BlocksPointer = true;
    EXPECT_EQ(Tap(), "");
    m_Canvas.Get<Raycaster>()->SetEnabled(false);
    EXPECT_EQ(Tap(), "shelf.down shelf.up shelf.click ");
}

TEST_F(PointerTest, TheKeyboardEditsWholeCharactersAndSwallowsTheBackKey) {
    Keyboard::Open("né", false, 4);
    // The backspace takes away the whole "é", which is two bytes. The "x" no longer fits the limit
    // of 4, as the emoji takes two places of it.
    Input::FeedText("\b店😀x");
    EXPECT_EQ(Keyboard::Content(), "n店😀");
    Input::FeedKey(EKey::Back, true);
    m_Engine.Step(0);
    EXPECT_EQ(Keyboard::Status(), EKeyboardStatus::Cancelled);
    EXPECT_FALSE(Input::KeyWentDown(EKey::Back));
}

} // namespace
} // namespace ff
