#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "scene/floor/ClearOfHud.h"

namespace ff::scene {
namespace {

/// A sign and two of the interface's areas, all on one screen canvas.
class ClearOfHudTest : public testing::Test {
protected:
    ClearOfHudTest() {
        m_Canvas.Add<Canvas>();
        m_Sign.Add<ClearOfHud>().m_Fade = m_Sign.Add<CanvasGroup>();
        m_Bar.Add<HudArea>();
        m_Pill.Add<HudArea>();
    }

    /// The sign's alpha after half a second of drawn frames.
    float AfterDrawing() {
        for (int frame = 0; frame < 30; ++frame) {
            m_Engine.Step(1.f / 60);
            Engine::PrepareDrawing();
        }
        return m_Sign.Get<CanvasGroup>()->m_Alpha;
    }

    Engine m_Engine;
    SceneObject& m_Canvas = Scene::Create("canvas");
    SceneObject& m_Sign = m_Canvas.AddChild("sign", Place::Center(0, 0, 100, 40));
    SceneObject& m_Bar = m_Canvas.AddChild("bar", Place::Bottom(0, 0, 540, 100));
    SceneObject& m_Pill = m_Canvas.AddChild("pill", Place::Center(0, 300, 120, 60));
};

TEST_F(ClearOfHudTest, FadesWhileUnderASeenAreaWhereverItAndTheAreasAreNow) {
    EXPECT_EQ(AfterDrawing(), 1) << "clear of both";
    m_Sign.SetAnchoredPosition({0, -900});
    EXPECT_EQ(AfterDrawing(), 0) << "under the bar";
    m_Bar.SetActive(false);
    EXPECT_EQ(AfterDrawing(), 1) << "the bar hidden";
    m_Bar.SetActive(true);
    m_Bar.Get<HudArea>()->Object().Add<CanvasGroup>().m_Alpha = 0.05f;
    EXPECT_EQ(AfterDrawing(), 1) << "the bar faded away";
    // The areas move between drawings, and each drawing sees them where they are.
    m_Bar.Get<CanvasGroup>()->m_Alpha = 1;
    m_Sign.SetAnchoredPosition({0, 0});
    EXPECT_EQ(AfterDrawing(), 1) << "back in the middle";
    m_Pill.SetAnchoredPosition({0, 0});
    EXPECT_EQ(AfterDrawing(), 0) << "the pill moved over the sign";
}

} // namespace
} // namespace ff::scene
