// Moves one number from a value to another over time, and hands it to a setter in each animation step.
#pragma once

#include <functional>

#include "platform/animation/Easing.h"
#include "platform/scene/Component.h"

namespace ff {

enum class ELoopType { Restart, Yoyo };

struct TweenSettings {
    static constexpr int kEndless = -1;

    float from = 0;
    float to = 1;
    float duration = 0.3f;
    EEase ease = EEase::OutCubic;
    /// Each way of a yoyo counts as one.
    int loops = 1;
    ELoopType loopType = ELoopType::Restart;
    /// Starts over whenever the object is shown.
    bool playsWhenShown = false;
};

class Tween : public Component {
public:
    using Setter = std::function<void(SceneObject&, float)>;

    Tween(TweenSettings settings, Setter setter) : m_Settings(settings), m_Setter(std::move(setter)) {}

    /// Goes on from where it stands.
    void Play() { m_IsPlaying = true; }
    void Pause() { m_IsPlaying = false; }
    /// Applies the start value at once.
    void Rewind();
    void Restart();
    bool IsPlaying() const { return m_IsPlaying; }

    TweenSettings m_Settings;

private:
    void OnActivated() override;
    void OnAnimate() override;

    Setter m_Setter;
    double m_Time = 0;
    bool m_IsPlaying = false;
};

} // namespace ff
