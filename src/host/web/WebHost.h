// The browser's stand-in for a phone: the page's canvas, its input and sound, and the frames that the browser asks
// for. There is one, for the page's whole life.
#pragma once

#include "host/HostParts.h"
#include "host/render/DrawingContext.h"

#include <functional>

namespace ff {
class Engine;
}

namespace ff::host {

class HttpClient;

class WebHost final : HostScreen {
public:
    using Stepper = HostParts::Stepper;

    /// Takes the page's canvas and tells the `Display` its size. Throws std::runtime_error if it can't draw. The
    /// page's input (`ffGame`'s calls) goes to the last one made.
    WebHost();
    ~WebHost();
    WebHost(const WebHost&) = delete;
    WebHost& operator=(const WebHost&) = delete;

    /// From now on the browser runs a frame each time it shows one, stepping the game with `step`; this returns at
    /// once. The browser's fetch goes on by itself while the page is hidden, so `network` needs nothing of the host.
    void Run(Engine& engine, HttpClient& network, Stepper step);

    /// The page's input, as its script reports it.
    void Pointer(int kind, int id, bool isMouse, Vec2 share, float pressure);
    void Wheel(float notches);
    void Key(int key, bool isDown);
    void Text(const char* text);
    void SetHidden(bool isHidden);

    /// In CSS pixels, which the page's scripts use.
    float PixelsPerPoint() const { return m_PixelsPerPoint; }

    /// The one that takes the page's input, if any.
    static WebHost* Current();

private:
    void RunFrame(double milliseconds);
    Measure MeasureDrawable() override;
    void FollowWishes() override;
    void Present(bool isFirst) override;

    std::unique_ptr<DrawingContext> m_Context;
    HostParts m_Parts;
    Engine* m_Engine = nullptr;
    Stepper m_Step;
    float m_PixelsPerPoint = 1;
};

} // namespace ff::host
