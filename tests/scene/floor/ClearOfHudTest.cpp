#include <gtest/gtest.h>

#include <algorithm>

#include "platform/Engine.h"
#include "platform/render/Camera.h"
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

TEST_F(ClearOfHudTest, ASignInTheWorldFadesWhereTheCameraNowShowsIt) {
    SceneObject& camera = Scene::Create("camera").Add<Camera>().Object();
    camera.SetPosition({0, 0, -10});
    SceneObject& sign = Scene::Create("floor").AddChild("sign", Place::Size(0.2f, 0.1f));
    sign.Add<Canvas>(ECanvasSpace::World);
    sign.Add<ClearOfHud>().m_Fade = sign.Add<CanvasGroup>();
    const auto alpha = [&] {
        AfterDrawing();
        return sign.Get<CanvasGroup>()->m_Alpha;
    };
    m_Pill.SetAnchoredPosition({0, 300});
    EXPECT_EQ(alpha(), 1) << "in the middle of the screen, clear of both";
    m_Pill.SetAnchoredPosition({0, 0});
    EXPECT_EQ(alpha(), 0) << "the pill in the middle";
    m_Pill.SetAnchoredPosition({0, 300});
    EXPECT_EQ(alpha(), 1) << "the pill gone";
    // The camera rises, so the sign sinks to the bottom of the screen, under the bar.
    camera.SetPosition({0, 1.25f, -10});
    EXPECT_EQ(alpha(), 0) << "under the bar";
    camera.SetPosition({0, 0, -10});
    EXPECT_EQ(alpha(), 1) << "back in the middle";
}

/// Filed by bands, the areas meet exactly the signs that any of them overlaps, on the display or off it.
TEST(HudAreaSeenTest, ASignMeetsTheAreasThatOverlapItAndNoOthers) {
    constexpr float kHeight = 960;
    const std::vector<Rect> areas{
        {{0, 0}, {540, 100}},       // a bar along one edge
        {{200, 430}, {320, 470}},   // a pill in one band
        {{500, 100}, {540, 860}},   // a column down many bands
        {{0, -300}, {100, -200}},   // above the display
        {{400, 1000}, {540, 1200}}, // below it
        {{100, 959}, {140, 961}},   // across its last edge
    };
    HudArea::Seen seen;
    seen.Clear(kHeight);
    for (const Rect& area : areas)
        seen.Add(area);
    int met = 0;
    for (float y = -400; y <= 1300; y += 17)
        for (float x = -40; x <= 580; x += 23)
            for (const Vec2 size : {Vec2(10, 10), Vec2(60, 250), Vec2(3, 1500)}) {
                const Rect sign{{x, y}, Vec2(x, y) + size};
                const bool isUnder =
                    std::ranges::any_of(areas, [&](const Rect& area) { return !sign.Intersect(area).IsEmpty(); });
                ASSERT_EQ(seen.Meets(sign), isUnder)
                    << "a sign at " << x << ", " << y << " of " << size.x << " by " << size.y;
                met += isUnder;
            }
    EXPECT_GT(met, 100) << "signs under the areas, among those tried";
    seen.Clear(kHeight);
    EXPECT_FALSE(seen.Meets({{0, 0}, {540, 960}})) << "none seen in the next drawing";
}

} // namespace
} // namespace ff::scene
