/*
 * Records the callbacks of components as words in one shared string and compares that string with
 * the exact order expected. The tests build a scene, move time on with Step or Run, and take the
 * trace, which empties it for the next check. Together they cover waking, the order within a
 * frame, when routines end, what a reload keeps, and faults inside callbacks.
 */
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/Fault.h"
#include "platform/Time.h"
#include "platform/scene/Scene.h"

namespace ff {
namespace {

constexpr float kFrame = 0.02f;
std::string g_Trace;

std::string TakeTrace() {
    return std::exchange(g_Trace, {});
}

class Probe : public Component {
public:
    // Has no end of its own, so whatever stops its count comes from outside. The first number is
    // noted before the first wait.
    Routine Count(float pause) {
        for (int i = 0;; ++i) {
            Note(std::to_string(i));
            co_await Wait(pause);
        }
    }
    // Hides its own object while it runs. The body still goes on to its next wait, so "rest" is
    // noted, but it isn't resumed after that.
    Routine HideMidway() {
        co_await Wait(0);
        Object().SetActive(false);
        Note("rest");
        co_await Wait(0);
        Note("never");
    }

private:
    void Note(const std::string& what) { g_Trace += Object().Name() + "." + what + " "; }
    void OnCreated() override { Note("created"); }
    void OnActivated() override { Note("on"); }
    void OnFirstFrame() override { Note("first"); }
    void OnDeactivated() override { Note("off"); }
    void OnDestroyed() override { Note("destroyed"); }
};

class Ticker : public Probe {
    void OnFixedStep() override { g_Trace += "fixed "; }
    void OnFrame() override { g_Trace += "frame "; }
    void OnAnimate() override { g_Trace += "animate "; }
    void OnLayout() override { g_Trace += "layout "; }
    void OnBeforeDraw() override { g_Trace += "draw "; }
};

TEST(Lifecycle, WakesABuiltSceneInOrderAndAHiddenObjectInsideTheCallThatShowsIt) {
    Engine engine([] {
        SceneObject& a = Scene::Create("a");
        Scene::Create("c").Add<Probe>();
        a.Add<Probe>();
        a.AddChild("b").Add<Probe>();
        a.AddChild("hidden").Add<Probe>().Object().SetActive(false);
        // Nothing wakes while the scene is still being built. Waking then follows the tree and not
        // the order of adding: a, its child b, then c, though c got its probe first.
        EXPECT_EQ(g_Trace, "");
    });
    EXPECT_EQ(TakeTrace(), "a.created a.on b.created b.on c.created c.on ");
    engine.Step(kFrame);
    EXPECT_EQ(TakeTrace(), "a.first b.first c.first ");

    Scene::FindObject("a/hidden")->SetActive(true);
    EXPECT_EQ(TakeTrace(), "hidden.created hidden.on ");
    // Hiding and showing a parent reaches its children too, but a first frame comes once: a and b
    // have had theirs, so just "hidden" notes one.
    Scene::FindObject("a")->SetActive(false);
    Scene::FindObject("a")->SetActive(true);
    engine.Step(kFrame);
    EXPECT_EQ(TakeTrace(), "a.off b.off hidden.off a.on b.on hidden.on hidden.first ");
}

TEST(Lifecycle, RunsAFrameInItsFixedOrderAndCapsItsLength) {
    Engine engine;
    auto& ticker = Scene::Create("t").Add<Ticker>();
    ticker.After(0, [] { g_Trace += "routine "; });
    Engine::Post([] { g_Trace += "answer "; });
    TakeTrace();
    // The 0.045 seconds hold two fixed steps, which run before the one frame. Drawing isn't part
    // of Step, so "draw" waits for PrepareDrawing.
    engine.Step(0.045f);
    EXPECT_EQ(TakeTrace(), "answer t.first fixed fixed frame routine animate layout ");
    Engine::PrepareDrawing();
    EXPECT_EQ(TakeTrace(), "draw ");
    engine.Step(100);
    EXPECT_FLOAT_EQ(Time::Delta(), 1.0f / 3);
}

TEST(Lifecycle, ARoutineEndsWithItsObjectButNotWithItsComponentsSwitch) {
    Engine engine;
    auto& probe = Scene::Create("p").Add<Probe>();
    engine.Step(kFrame);
    TakeTrace();
    probe.Start(probe.Count(0.1f));
    probe.SetEnabled(false);
    // Start runs the routine up to its first wait, so "0" comes before "off". With a pause of 0.1,
    // a run of 0.21 then has room for "1" and "2".
    engine.Run(0.21f);
    EXPECT_EQ(TakeTrace(), "p.0 p.off p.1 p.2 ");

    probe.Start(probe.HideMidway());
    engine.Run(1);
    // Started on a hidden object, the routine doesn't even note its "0", and showing the object
    // later doesn't bring it back.
    probe.Start(probe.Count(0));
    probe.Object().SetActive(true);
    engine.Run(1);
    EXPECT_EQ(TakeTrace(), "p.rest ");

    probe.Start(probe.Count(0));
    probe.Object().Destroy();
    engine.Run(1);
    EXPECT_EQ(TakeTrace(), "p.0 p.destroyed ");
}

TEST(Lifecycle, AReloadKeepsWhatAskedToStayAndSilencesCallbacksOfTheRest) {
    Engine engine([] { Scene::Create("fresh").Add<Probe>(); });
    const Handle<Probe> fresh = Scene::Find<Probe>();
    const Handle<Probe> kept = fresh->Object().AddChild("kept").Add<Probe>();
    kept->Object().KeepAcrossScenes();
    engine.Step(kFrame);
    // Both callbacks are posted before the reload and come due after it. The one guarded by the
    // destroyed probe is dropped, although a new "fresh" has been built by then.
    Engine::Post(Guarded(fresh, [] { g_Trace += "stale "; }), 2);
    Engine::Post(Guarded(kept, [] { g_Trace += "answer "; }), 2);
    TakeTrace();

    Scene::Reload();
    engine.Run(0.1f);
    EXPECT_EQ(TakeTrace(), "fresh.off fresh.destroyed fresh.created fresh.on fresh.first answer ");
    EXPECT_FALSE(fresh);
    EXPECT_TRUE(kept);
}

TEST(Lifecycle, ABadIndexOrAnEmptyHandleIsAFaultAndTheFrameGoesOn) {
    Engine engine;
    auto& probe = Scene::Create("p").Add<Probe>();
    // Each fault ends just the callback that it happens in, so the third one still runs.
    probe.After(0, [] { List<int>{1, 2}[-1] = 0; });
    probe.After(0, [] { Handle<SceneObject>()->SetActive(true); });
    probe.After(0, [] { g_Trace = "went on"; });
    engine.Step(kFrame);
    EXPECT_EQ(Faults::Count(), 2);
    EXPECT_EQ(g_Trace, "went on");
}

} // namespace
} // namespace ff
