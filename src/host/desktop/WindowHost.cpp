/*
 * Runs the game in a desktop window. `Run` alternates between draining SDL's events and running a
 * frame through `m_Parts`, which is handed this object as its screen. Hiding or minimising the
 * window pauses the game; the loop then sleeps until an event comes, polling the network only
 * while requests are in flight.
 */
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

} // namespace

// `m_Window` is declared before `m_Parts`, so the window and its context exist before the parts
// are built and outlast them.
WindowHost::WindowHost(const std::string& title, glm::ivec2 size) : m_Window(GlWindow::Open(title, size)) {
    m_Window->SetIcon(m_Parts.renderer.Rasterise(kIconPicture, kIconSide));
    m_Parts.FitDisplay(*this);
}

void WindowHost::Run(Engine& engine, HttpClient& network, Stepper step) {
    RunFrame(step);
    Log::Info("The window is open, {} x {} pixels", Display::Width(), Display::Height());

    while (!Application::IsQuitRequested()) {
        if (m_Parts.IsPaused())
            WaitWhilePaused(network);
        for (SDL_Event event; SDL_PollEvent(&event);)
            Handle(event, engine);
        // The events just handled may have paused the game or left it paused, and then no frame is
        // due.
        if (m_Parts.IsPaused())
            continue;
        RunFrame(step);
        // Not every driver waits for the display.
        const int wanted = Application::m_TargetFrameRate;
        const int rate = wanted > 0 ? wanted : kHighestFrameRate;
        // Slightly less than a full period, counted from the frame's start: at 60 frames a second
        // it is 16333 µs, not 16667. Where the swap does wait for the display, the sleep ends
        // before the next refresh.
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
    case SDL_WINDOWEVENT_HIDDEN: m_Parts.SetPaused(engine, true); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: m_Parts.SetPaused(engine, false); break;
    default: break;
    }
}

void WindowHost::RunFrame(const Stepper& step) {
    m_LastFrame = Clock::now();
    m_Parts.RunFrame(*this, step, std::chrono::duration<double>(m_LastFrame.time_since_epoch()).count());
}

void WindowHost::WaitWhilePaused(HttpClient& network) {
    if (network.InFlight() == 0) {
        // Given null, SDL leaves the event in the queue for the loop in `Run`. A signal ends the
        // wait too, as `QuitSignals` pushes an event.
        SDL_WaitEvent(nullptr);
        return;
    }
    while (network.InFlight() > 0 && SDL_WaitEventTimeout(nullptr, kPausedPollMs) == 0)
        network.Poll();
}

HostScreen::Measure WindowHost::MeasureDrawable() {
    const glm::ivec2 pixels = m_Window->SizeInPixels();
    // At least 1, so the division holds for a window with no height. 1920 pixels over 960 points
    // give a density of 2.
    const glm::ivec2 points = glm::max(m_Window->SizeInPoints(), 1);
    return {pixels, static_cast<float>(pixels.y) / static_cast<float>(points.y)};
}

void WindowHost::FollowWishes() {
    // SDL is called only when its state differs from the wish, as this compares the two first.
    if (Keyboard::IsVisible() != (SDL_IsTextInputActive() == SDL_TRUE))
        Keyboard::IsVisible() ? SDL_StartTextInput() : SDL_StopTextInput();
    if (Application::m_KeepScreenAwake == (SDL_IsScreenSaverEnabled() == SDL_TRUE))
        Application::m_KeepScreenAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void WindowHost::Present(bool) {
    m_Window->Present();
}

} // namespace ff::host
