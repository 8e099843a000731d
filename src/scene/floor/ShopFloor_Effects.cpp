#include "platform/animation/Animation.h"
#include "platform/animation/Easing.h"
#include "platform/animation/ParticleSystem.h"
#include "scene/floor/FloorParts.h"
#include "scene/models/Paint.h"

namespace ff::scene {
namespace {

SceneObject& AddEffect(SceneObject& parent, std::string name) {
    SceneObject& effect = AddAt(parent, std::move(name), {0, 0.1f, 0});
    effect.SetActive(false);
    return effect;
}

void AddSparkles(SceneObject& effect, int count, float size) {
    effect.AddChild("Sparkles")
        .Add<ParticleSystem>(ParticleSettings{.sprite = Sprite("fx/sparkle"),
                                              .colors = {paint::kGold, paint::kWhite},
                                              .burst = count,
                                              .lifetime = {0.5f, 1},
                                              .size = {0.04f, 0.08f},
                                              .speed = {0.02f, 0.1f},
                                              .spread = {size / 2, 0.06f, size / 2},
                                              .drift = {0, 0.22f, 0},
                                              .spin = 120});
}

/// Springs `body` from a squashed scale back to its own.
void AddBounce(SceneObject& effect, SceneObject& body, Vec3 from) {
    constexpr float kLength = 0.45f;
    auto& animation = effect.Add<Animation>();
    animation.m_PlaysWhenShown = true;
    animation.AddClip({"Bounce", kLength, [target = Handle<SceneObject>(body), from](SceneObject&, float time) {
                           const float left = Keyed(time, {{0, 1}, {0.18f, -0.25f}, {0.32f, 0.08f}, {kLength, 0}});
                           target->SetLocalScale(1.0f + (from - 1.0f) * left);
                       }});
}

} // namespace

SceneObject& AddUnlockEffect(SceneObject& parent, float size, SceneObject* body) {
    constexpr float kConfettiPerUnit = 150;
    const int count = static_cast<int>(size * kConfettiPerUnit);
    SceneObject& effect = AddEffect(parent, "UnlockEffect");
    effect.AddChild("Confetti")
        .Add<ParticleSystem>(ParticleSettings{.sprite = Sprite("fx/confetti"),
                                              .colors = List<Color>(paint::kParty.begin(), paint::kParty.end()),
                                              .burst = count,
                                              .lifetime = {1, 1.8f},
                                              .size = {0.02f, 0.035f},
                                              .speed = {0.15f, 0.45f},
                                              .spread = {size / 3, 0.02f, size / 3},
                                              .drift = {0, 0.6f, 0},
                                              .gravity = {0, -0.6f, 0},
                                              .drag = 0.8f,
                                              .spin = 400});
    AddSparkles(effect, count / 3, size);
    if (body)
        AddBounce(effect, *body, {0.6f, 0.2f, 0.6f});
    return effect;
}

SceneObject& AddUpgradeEffect(SceneObject& parent, SceneObject& body) {
    SceneObject& effect = AddEffect(parent, "UpgradeEffect");
    AddSparkles(effect, 12, 0.24f);
    AddBounce(effect, body, {1.15f, 0.7f, 1.15f});
    return effect;
}

} // namespace ff::scene
