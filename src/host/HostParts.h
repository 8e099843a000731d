// What every host holds for the game, whatever it runs on: the renderer and its text, the sound, the two services
// that only a host can provide, and the fingers; and the steps of a frame, which every host takes alike. A host makes
// them once its drawing context is current, and keeps them for its whole life.
#pragma once

#include "host/audio/HostAudio.h"
#include "host/input/Fingers.h"
#include "host/render/Renderer.h"
#include "host/text/TextShaper.h"
#include "platform/Engine.h"
#include "platform/Service.h"

#include <functional>
#include <memory>
#include <optional>

namespace ff::host {

/// What a host does its own way in a frame.
class HostScreen {
public:
    /// The drawable's pixels, and how many of them make one of the host's points (a CSS pixel on the web).
    struct Measure {
        glm::ivec2 pixels;
        float pixelsPerPoint;
    };

    virtual Measure MeasureDrawable() = 0;
    /// Shows or hides the system's keyboard as `Keyboard` says, and keeps the screen awake if the game asks.
    virtual void FollowWishes() = 0;
    /// Shows what the renderer copied to the window. `isFirst` for the first frame that the player sees.
    virtual void Present(bool isFirst) = 0;

protected:
    ~HostScreen() = default;
};

class HostParts {
public:
    /// Steps the game by so many seconds.
    using Stepper = std::function<void(float seconds)>;

    /// Tells the `Display` and the renderer the drawable's size and density.
    void FitDisplay(HostScreen& screen);
    /// Fits the display, steps the game by the time since the last frame (and without time for input that has to wait
    /// for a step of its own, so that a tap is answered in the next frame), follows its wishes and draws. The frame
    /// is shown only if it is whole: one that lacks a picture still being decoded would show what lies beneath it,
    /// so the last whole one stays. Nothing while paused. `now` is in seconds, on a clock that only goes forward.
    void RunFrame(HostScreen& screen, const Stepper& step, double now);
    /// What a host does as it goes out of sight and comes back, before anything of its own: no finger stays down
    /// under a window or page that is gone, the sound holds, and the game saves or evaluates the time away, which
    /// the next frame does not count again. False if it was so already.
    bool SetPaused(Engine& engine, bool isPaused);
    bool IsPaused() const { return m_IsPaused; }

    TextShaper shaper;
    Renderer renderer{shaper};
    std::unique_ptr<HostAudio> audio = MakeHostAudio();
    Fingers fingers;
    ProvidedService<ScreenCapture> providedCapture{renderer};
    ProvidedService<AudioOutput> providedAudio{*audio};

private:
    std::optional<double> m_LastFrame;
    bool m_HasShown = false;
    bool m_IsPaused = false;
};

} // namespace ff::host
