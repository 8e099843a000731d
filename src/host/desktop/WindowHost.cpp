#include "host/desktop/WindowHost.h"

#include "host/backend/HttpClient.h"
#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/input/Input.h"
#include "platform/input/Keyboard.h"

#include <SDL.h>
#include <thread>
#include <utility>

namespace ff::host {
namespace {

constexpr const char* kIconPicture = "app_icon";
constexpr int kIconSide = 128;
constexpr int kHighestFrameRate = 240;
/// How often the network is polled while the window is away and requests are in flight.
constexpr int kPausedPollMs = 20;

void FollowWishes() {
    if (Keyboard::IsVisible() != (SDL_IsTextInputActive() == SDL_TRUE))
        Keyboard::IsVisible() ? SDL_StartTextInput() : SDL_StopTextInput();
    if (Application::m_KeepScreenAwake == (SDL_IsScreenSaverEnabled() == SDL_TRUE))
        Application::m_KeepScreenAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

} // namespace

WindowHost::WindowHost(const std::string& title, glm::ivec2 size) : m_Window(GlWindow::Open(title, size)) {
    m_Window->SetIcon(m_Parts.renderer.Rasterise(kIconPicture, kIconSide));
    FitDisplay();
}

void WindowHost::Run(Engine& engine, HttpClient& network) {
    m_LastFrame = Clock::now();
    RunFrame(engine);
    Log::Info("The window is open, {} x {} pixels", Display::Width(), Display::Height());

    while (!Application::IsQuitRequested()) {
        if (m_IsPaused)
            WaitWhilePaused(network);
        for (SDL_Event event; SDL_PollEvent(&event);)
            Handle(event, engine);
        if (m_IsPaused)
            continue;
        RunFrame(engine);
        // Not every driver waits for the display.
        const int wanted = Application::m_TargetFrameRate;
        const int rate = wanted > 0 ? wanted : kHighestFrameRate;
        std::this_thread::sleep_until(m_LastFrame + std::chrono::microseconds(980'000 / rate));
    }
}

void WindowHost::Handle(const SDL_Event& event, Engine& engine) {
    if (event.type == SDL_QUIT)
        return Application::Quit();
    if (event.type != SDL_WINDOWEVENT)
        return m_Input.Translate(event, m_Window->SizeInPoints());
    switch (event.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: return SetPaused(engine, true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: return SetPaused(engine, false);
    default: break;
    }
}

void WindowHost::SetPaused(Engine& engine, bool isPaused) {
    if (std::exchange(m_IsPaused, isPaused) == isPaused)
        return;
    Log::Info("{}", isPaused ? "Paused" : "Resumed");
    m_Parts.SetPaused(engine, isPaused);
    m_LastFrame = Clock::now();
}

void WindowHost::WaitWhilePaused(HttpClient& network) {
    if (network.InFlight() == 0) {
        SDL_WaitEvent(nullptr);
        return;
    }
    while (network.InFlight() > 0 && SDL_WaitEventTimeout(nullptr, kPausedPollMs) == 0)
        network.Poll();
}

void WindowHost::RunFrame(Engine& engine) {
    const Clock::time_point now = Clock::now();
    FitDisplay();
    engine.Step(std::chrono::duration<float>(now - std::exchange(m_LastFrame, now)).count());
    if (Input::PointerWentUp())
        Log::Info("The pointer lifted at {:.0f}, {:.0f}", Input::PointerPosition().x, Input::PointerPosition().y);
    FollowWishes();
    // The first frame is the loading screen, which should come whole.
    Renderer& renderer = m_Parts.renderer;
    std::exchange(m_HasDrawn, true) ? renderer.DrawInTime() : renderer.Draw();
    renderer.CopyToWindow();
    m_Window->Present();
}

void WindowHost::FitDisplay() {
    const glm::ivec2 size = glm::max(m_Window->SizeInPixels(), 1);
    if (size != glm::ivec2(Display::Width(), Display::Height()))
        Display::Resize(size.x, size.y);
}

} // namespace ff::host
