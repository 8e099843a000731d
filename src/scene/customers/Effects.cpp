/*
 * Fills a pool with effects that start a countdown whenever they are activated and switch
 * themselves off at its end.
 */
#include "scene/customers/Effects.h"

namespace ff::scene {

namespace {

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

SceneObject& AddOneShot(SceneObject& pool, float seconds) {
    // The children are counted before this one joins, so names start at Effect0.
    SceneObject& effect = pool.AddChild("Effect" + std::to_string(pool.Children().Count()));
    effect.Add<HideAfter>(seconds);
    effect.SetActive(false);
    return effect;
}

} // namespace ff::scene
