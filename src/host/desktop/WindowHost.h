// The desktop's stand-in for a phone: a window, its input and sound, and the loop that runs frames in real time.
#pragma once

#include "host/HostParts.h"
#include "host/desktop/GlWindow.h"
#include "host/desktop/InputTranslator.h"
#include "host/desktop/QuitSignals.h"

#include <chrono>

namespace ff {
class Engine;
}

namespace ff::host {

class HttpClient;

class WindowHost final : HostScreen {
public:
    /// Opens the window and tells the `Display` its size. Throws std::runtime_error if there is no way to.
    WindowHost(const std::string& title, glm::ivec2 size);

    using Stepper = HostParts::Stepper;

    /// Runs frames in real time, stepping the game with `step`, and returns when the window is closed, on SIGINT or
    /// SIGTERM, or when the game asks to quit. While the window is away, `network` is still polled as long as it has
    /// requests in flight, so a save sent as it went gets through.
    void Run(Engine& engine, HttpClient& network, Stepper step);

private:
    using Clock = std::chrono::steady_clock;

    void Handle(const SDL_Event& event, Engine& engine);
    static void WaitWhilePaused(HttpClient& network);
    void RunFrame(const Stepper& step);
    Measure MeasureDrawable() override;
    void FollowWishes() override;
    void Present(bool isFirst) override;

    std::unique_ptr<GlWindow> m_Window;
    QuitSignals m_QuitSignals;
    HostParts m_Parts;
    InputTranslator m_Input{m_Parts.fingers};
    Clock::time_point m_LastFrame;
};

} // namespace ff::host
