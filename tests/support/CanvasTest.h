// The fixture for interface components in a scene of their own: one canvas, a pixel to the unit, and touch tracking.
#pragma once

#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "shell/input/RaycasterManager.h"
#include "shell/input/TouchManager.h"
#include "support/PlayTest.h"

namespace ff {

class CanvasTest : public PlayTest {
protected:
    CanvasTest() { m_Options.screenSize = {1080, 1920}; }

    /// Starts the scene, and runs it until its layout has settled.
    Playtest& Show(std::function<void(SceneObject& canvas)> build) {
        m_Options.buildScene = [build] {
            Scene::Create("Touch").Add<TouchManager>();
            SceneObject& canvas = Scene::Create("Canvas");
            canvas.Add<Canvas>().FitToDisplay();
            canvas.Add<Raycaster>();
            canvas.Add<RaycasterManager>();
            build(canvas);
        };
        Game().Wait(0.2);
        return Game();
    }

    // One finger, for gestures that are looked at before they end. Pixels from the lower left.

    void Press(Vec2 point) {
        Input::FeedTouchDown(0, m_Finger = point);
        Game().Step();
    }
    void Slide(Vec2 offset, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            Input::FeedTouchMove(0, m_Finger += offset / static_cast<float>(frames));
            Game().Step();
        }
    }
    void Lift() {
        Input::FeedTouchUp(0, m_Finger);
        Game().Step();
    }
    /// Comes to rest before it lifts, so it flings nothing.
    void SlowDrag(Vec2 offset) {
        Press(Vec2(m_Options.screenSize) / 2.f - offset / 2.f);
        Slide(offset, 40);
        Game().Step(3);
        Lift();
    }

private:
    Vec2 m_Finger{};
};

} // namespace ff
