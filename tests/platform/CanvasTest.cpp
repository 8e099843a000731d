/*
 * Changes a small canvas tree step by step and checks after each step that a walk shows the tree
 * as it now is. The fixture builds the canvas with the children a, a1 and b, and turns a walk into
 * one line of text whose brackets give the nesting. The steps share that one tree, so each starts
 * from what the steps before it left, and their order can't be changed freely.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "platform/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"

namespace ff {
namespace {

class CanvasTest : public testing::Test {
protected:
    /// Each shown object as "name(" with its inherited alpha where it is faded, and ")" as its branch is left.
    std::string Walked() const {
        std::string walked;
        m_Canvas.Walk(
            [&](SceneObject& object, const Inherited& inherited) {
                walked +=
                    inherited.alpha < 1 ? fmt::format("{}*{}(", object.Name(), inherited.alpha) : object.Name() + "(";
            },
            [&](SceneObject&) { walked += ")"; });
        return walked;
    }

    // The members are built in this order, and each object is made from one above it. The engine
    // comes first, so it is there before the scene objects are made.
    Engine m_Engine;
    Canvas& m_Canvas = Scene::Create("canvas").Add<Canvas>();
    SceneObject& m_Root = m_Canvas.Object();
    SceneObject& m_A = m_Root.AddChild("a");
    SceneObject& m_A1 = m_A.AddChild("a1");
    SceneObject& m_B = m_Root.AddChild("b");
};

// The walk keeps the objects that it found shown while none of them changes, so each change that could leave it
// stale comes after a walk.
TEST_F(CanvasTest, AWalkSeesEveryChangeToWhatIsShownSinceTheLastOne) {
    // Destroying a2 takes it out of the walk at once, so the text is the same before and after the
    // frames that follow.
    const struct {
        const char* change;
        std::function<void()> make;
        const char* walked;
    } kChanges[] = {
        {"a child added", [this] { m_A.AddChild("a2"); }, "canvas(a(a1()a2())b())"},
        {"a child hidden", [this] { m_A1.SetActive(false); }, "canvas(a(a2())b())"},
        {"shown again", [this] { m_A1.SetActive(true); }, "canvas(a(a1()a2())b())"},
        {"moved first", [this] { m_B.SetSiblingIndex(0); }, "canvas(b()a(a1()a2()))"},
        {"moved to another parent", [this] { m_A1.SetParent(&m_B); }, "canvas(b(a1())a(a2()))"},
        {"a branch faded", [this] { m_B.Add<CanvasGroup>().m_Alpha = 0.5f; }, "canvas(b*0.5(a1*0.5())a(a2()))"},
        {"its fading changed", [this] { m_B.Get<CanvasGroup>()->m_Alpha = 0.25f; }, "canvas(b*0.25(a1*0.25())a(a2()))"},
        {"a child destroyed", [this] { m_A.Find("a2")->Destroy(); }, "canvas(b*0.25(a1*0.25())a())"},
        {"and freed", [this] { m_Engine.Run(0.1f); }, "canvas(b*0.25(a1*0.25())a())"},
        {"added under a hidden branch, which is shown",
         [this] {
             // The walk in between is needed: it leaves the branch out while it is hidden, so a3
             // is added where the last walk didn't look and must still turn up once the branch is
             // shown.
             m_A.SetActive(false);
             EXPECT_EQ(Walked(), "canvas(b*0.25(a1*0.25()))");
             m_A.AddChild("a3");
             m_A.SetActive(true);
         },
         "canvas(b*0.25(a1*0.25())a(a3()))"},
        {"the canvas hidden", [this] { m_Root.SetActive(false); }, ""},
        {"and shown", [this] { m_Root.SetActive(true); }, "canvas(b*0.25(a1*0.25())a(a3()))"},
    };
    // This first walk gives the first change something kept that it could leave stale.
    EXPECT_EQ(Walked(), "canvas(a(a1())b())");
    for (const auto& [change, make, walked] : kChanges) {
        make();
        EXPECT_EQ(Walked(), walked) << change;
    }
}

} // namespace
} // namespace ff
