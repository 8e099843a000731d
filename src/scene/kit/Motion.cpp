/*
 * Adds ready-made motion to scene objects. Entries are short clips that play whenever the object
 * is shown, idles run for as long as their animator does, and a one-shot hides itself after a set
 * time. The motions write scale, position or rotation outright, so two that write the same
 * property should not share an object.
 */
#include "scene/kit/Motion.h"

#include <cmath>

#include "platform/animation/Animator.h"
#include "platform/animation/Easing.h"

namespace ff::scene {

namespace {

constexpr float kEntrySeconds = 0.22f;

Animation& AddEntry(SceneObject& object, AnimationClip clip) {
    Animation& animation = object.Add<Animation>().AddClip(std::move(clip));
    animation.m_PlaysWhenShown = true;
    return animation;
}

// The pose is computed from the elapsed time, not added up step by step, so uneven frames cause no
// drift.
void AddIdle(SceneObject& object, std::function<void(SceneObject&, float)> pose) {
    object.Add<Animator>(
        [pose = std::move(pose)](const Animator& animator, float seconds, float) { pose(animator.Object(), seconds); });
}

class HideAfter final : public Component {
public:
    explicit HideAfter(float seconds) : m_Seconds(seconds) {}

private:
    void OnActivated() override {
        After(m_Seconds, [this] { Object().SetActive(false); });
    }

    float m_Seconds;
};

} // namespace

Animation& AddPopIn(SceneObject& object, float fromScale) {
    // OutBack runs a little past full size before it settles at 1.
    return AddEntry(object, {"PopIn", kEntrySeconds, [fromScale](SceneObject& target, float t) {
                                 target.SetLocalScale(Keyed(t, {{0, fromScale}, {kEntrySeconds, 1, EEase::OutBack}}));
                             }});
}

Animation& AddRise(SceneObject& object, float distance) {
    // The resting position is taken now, so the object needs its final place before this call.
    // With a distance of 160 it starts 160 units below and ends exactly at rest.
    return AddEntry(object,
                    {"Rise", kEntrySeconds, [rest = object.AnchoredPosition(), distance](SceneObject& target, float t) {
                         const float below = Keyed(t, {{0, distance}, {kEntrySeconds, 0, EEase::OutCubic}});
                         target.SetAnchoredPosition(rest - Vec2(0, below));
                     }});
}

SceneObject& AddOneShot(SceneObject& pool, float seconds) {
    // Numbered by the children already there, so an empty pool gives Effect0, then Effect1.
    SceneObject& effect = pool.AddChild("Effect" + std::to_string(pool.Children().Count()));
    effect.Add<HideAfter>(seconds);
    effect.SetActive(false);
    return effect;
}

void AddPulse(SceneObject& object, float amount) {
    // One pulse takes 2π / 5, about 1.26 seconds. An amount of 0.1 swings the scale between 0.9
    // and 1.1.
    AddIdle(object, [amount](SceneObject& target, float t) { target.SetLocalScale(1 + amount * std::sin(t * 5)); });
}

void AddBob(SceneObject& object, float height) {
    // Swings by `height` both above and below the position held at this call, about once every 2.1
    // seconds.
    AddIdle(object, [rest = object.AnchoredPosition(), height](SceneObject& target, float t) {
        target.SetAnchoredPosition(rest + Vec2(0, height * std::sin(t * 3)));
    });
}

void AddSpin(SceneObject& object, float degreesPerSecond) {
    AddIdle(object, [degreesPerSecond](SceneObject& target, float t) {
        target.SetLocalRotation(Euler(0, 0, -t * degreesPerSecond));
    });
}

} // namespace ff::scene
