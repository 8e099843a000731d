// The browser's stand-in for a phone: the page's canvas, its input and sound, and the frames that the browser asks
// for. There is one, for the page's whole life.
#pragma once

#include "host/audio/OpenAlOutput.h"
#include "host/input/Fingers.h"
#include "host/render/DrawingContext.h"
#include "host/render/Renderer.h"
#include "host/text/TextShaper.h"
#include "platform/Service.h"

#include <functional>

namespace ff {
class Engine;
}

namespace ff::host {

class WebHost {
public:
    /// Steps the game by so many seconds.
    using Stepper = std::function<void(float seconds)>;

    /// Takes the page's canvas and tells the `Display` its size. Throws std::runtime_error if it can't draw.
    WebHost();

    /// From now on the browser runs a frame each time it shows one. This returns at once.
    void Run(Engine& engine, Stepper step);

    /// The page's input, as its script reports it.
    void Pointer(int kind, int id, bool isMouse, Vec2 share, float pressure);
    void Wheel(float notches);
    void Key(int key, bool isDown);
    void Text(const char* text);
    void SetHidden(bool isHidden);

    /// In CSS pixels, which the page's scripts use.
    float PixelsPerPoint() const { return m_PixelsPerPoint; }

private:
    void RunFrame(double milliseconds);
    void FitDisplay();

    std::unique_ptr<DrawingContext> m_Context;
    TextShaper m_Shaper;
    Renderer m_Renderer{m_Shaper};
    OpenAlOutput m_Audio;
    Fingers m_Fingers;
    ProvidedService<ScreenCapture> m_ProvidedCapture{m_Renderer};
    ProvidedService<AudioOutput> m_ProvidedAudio{m_Audio};
    Engine* m_Engine = nullptr;
    Stepper m_Step;
    double m_LastFrame = -1;
    float m_PixelsPerPoint = 1;
    bool m_HasShown = false;
    bool m_IsPaused = false;
};

} // namespace ff::host
