/*
 * Presses a button and a plain tile made tappable, and checks that the face sinks while held and
 * is back at rest after lifting, wherever the finger lifts.
 */
#include "scene/kit/Kit.h"
#include "support/CanvasTest.h"

namespace ff::scene {
namespace {

using KitTest = CanvasTest;

TEST_F(KitTest, AControlGivesWayUnderEveryPressAndComesBack) {
    Show([](SceneObject& canvas) {
        AddBlankButton(canvas, "Button", Place::Center(0, 300, 300, 120), theme::kBuy);
        SceneObject& tile = canvas.AddChild("Tile", Place::Size(300, 300));
        AddBox(tile, "Face", Place::Fill(), theme::kGo);
        MakeTappable(tile);
    });
    for (const char* path : {"Canvas/Button/Lip/Face", "Canvas/Tile/Face"}) {
        const SceneObject& face = Game().Find(path);
        // A copy taken before the first press, since face is a reference and its rectangle moves.
        // Y grows upwards, so sinking lowers max.y.
        const Rect rest = face.WorldRect();
        // The first press slides off the control, and the second lifts on it.
        for (const float slide : {400.f, 0.f}) {
            Press(rest.Center());
            EXPECT_LT(face.WorldRect().max.y, rest.max.y - 1) << path;
            Slide({slide, 0}, 2);
            Lift();
            EXPECT_NEAR(face.WorldRect().max.y, rest.max.y, 0.01f) << path;
        }
    }
}

} // namespace
} // namespace ff::scene
