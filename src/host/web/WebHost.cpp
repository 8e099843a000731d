#include "host/web/WebHost.h"

#include "host/web/Page.h"
#include "host/web/PageContract.h"
#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/input/Input.h"
#include "platform/input/Keyboard.h"

#include <algorithm>
#include <emscripten/html5.h>
#include <utility>

namespace ff::host {
namespace {

constexpr double kLongestFrame = 250; ///< Milliseconds. A longer gap is the browser's doing, not the game's.
constexpr float kWheelPerNotch = 0.1f;

} // namespace

WebHost::WebHost() : m_Context(OpenDrawingContext()) {
    FitDisplay();
    Input::SetTouchSupported(Application::IsMobile());
}

void WebHost::Run(Engine& engine, Stepper step) {
    m_Engine = &engine;
    m_Step = std::move(step);
    page::SetRunning(true);
    page::FetchSounds();
    Log::Info("The page runs, {} x {} pixels", Display::Width(), Display::Height());
    emscripten_request_animation_frame_loop(
        [](double milliseconds, void* host) {
            static_cast<WebHost*>(host)->RunFrame(milliseconds);
            return EM_TRUE;
        },
        this);
}

void WebHost::RunFrame(double milliseconds) {
    const double elapsed = m_LastFrame < 0 ? 0 : std::min(milliseconds - m_LastFrame, kLongestFrame);
    m_LastFrame = milliseconds;
    if (m_IsPaused)
        return;
    FitDisplay();
    m_Parts.audio.StartWaiting(elapsed / 1000);
    m_Step(static_cast<float>(elapsed / 1000));
    page::ShowKeyboard(Keyboard::IsVisible());
    // The first frame is the loading screen, which should come whole.
    Renderer& renderer = m_Parts.renderer;
    m_HasShown ? renderer.DrawInTime() : renderer.Draw();
    // A frame that lacks a picture the browser is still decoding would show what lies beneath it, so the last
    // whole one stays on the screen.
    if (renderer.IsComplete()) {
        renderer.CopyToWindow();
        if (!std::exchange(m_HasShown, true))
            page::MarkShown();
    }
    page::FlushSaves();
}

void WebHost::FitDisplay() {
    const glm::ivec2 size = glm::max(glm::ivec2(page::FitCanvas(m_PixelsPerPoint)), 1);
    if (size != glm::ivec2(Display::Width(), Display::Height()))
        Display::Resize(size.x, size.y);
}

void WebHost::Pointer(int kind, int id, bool isMouse, Vec2 share, float pressure) {
    const std::int64_t source = isMouse ? Fingers::kMouse : id;
    switch (static_cast<page::EPointer>(kind)) {
    case page::EPointer::Down: return m_Parts.fingers.Press(source, share, pressure);
    case page::EPointer::Move: return m_Parts.fingers.Move(source, share, pressure);
    default: return m_Parts.fingers.Lift(source);
    }
}

void WebHost::Wheel(float notches) {
    Input::SetTouchSupported(false);
    Input::FeedWheel(notches * kWheelPerNotch);
}

void WebHost::Key(int key, bool isDown) {
    if (std::ranges::any_of(page::kKeys, [key](const auto& known) { return static_cast<int>(known.second) == key; }))
        Input::FeedKey(static_cast<EKey>(key), isDown);
}

void WebHost::Text(const char* text) {
    Input::FeedText(text);
}

void WebHost::SetHidden(bool isHidden) {
    if (!m_Engine || std::exchange(m_IsPaused, isHidden) == isHidden)
        return;
    Log::Info("{}", isHidden ? "Paused" : "Resumed");
    m_Parts.SetPaused(*m_Engine, isHidden);
    // Pausing saves, and the page may be gone before its next frame.
    page::FlushSaves();
    m_LastFrame = -1;
}

} // namespace ff::host
