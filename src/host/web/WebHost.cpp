/*
 * Runs the game on the browser's animation frames and feeds it the page's input. `Run` keeps the
 * engine and the stepper and starts the loop; each frame then goes through `m_Parts` and ends by
 * flushing the saves. The page's events come in by the `ff_web_` functions, which find the host
 * through `g_Current` and do nothing while it is null.
 */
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

constexpr double kMillisecondsASecond = 1000;
constexpr float kWheelPerNotch = 0.1f;

WebHost* g_Current = nullptr;

} // namespace

WebHost::WebHost() : m_Context(OpenDrawingContext()) {
    m_Parts.FitDisplay(*this);
    Input::SetTouchSupported(Application::IsMobile());
    // Set last, so that the page's calls find only a finished host. If opening the context throws,
    // it stays as it was.
    g_Current = this;
}

WebHost::~WebHost() {
    // A host that is no longer the current one leaves its successor's registration alone.
    if (g_Current == this)
        g_Current = nullptr;
}

WebHost* WebHost::Current() {
    return g_Current;
}

void WebHost::Run(Engine& engine, HttpClient& /*network*/, Stepper step) {
    m_Engine = &engine;
    m_Step = std::move(step);
    page::SetRunning(true);
    page::FetchSounds();
    Log::Info("The page runs, {} x {} pixels", Display::Width(), Display::Height());
    // This call returns at once and the frames come later, so the host and the engine must outlive
    // `Run`. The loop goes on because the callback returns true.
    emscripten_request_animation_frame_loop(
        [](double milliseconds, void* host) {
            static_cast<WebHost*>(host)->RunFrame(milliseconds);
            return EM_TRUE;
        },
        this);
}

void WebHost::RunFrame(double milliseconds) {
    // The browser's time is in milliseconds, the game's in seconds: 16500 becomes 16.5.
    m_Parts.RunFrame(*this, m_Step, milliseconds / kMillisecondsASecond);
    page::FlushSaves();
}

HostScreen::Measure WebHost::MeasureDrawable() {
    // Also fills `m_PixelsPerPoint`, so it has to run before the return reads that.
    const glm::vec2 pixels = page::FitCanvas(m_PixelsPerPoint);
    return {glm::ivec2(pixels), m_PixelsPerPoint};
}

void WebHost::FollowWishes() {
    page::ShowKeyboard(Keyboard::IsVisible());
}

void WebHost::Present(bool isFirst) {
    // The browser shows the canvas when the frame ends.
    if (isFirst)
        page::MarkShown();
}

void WebHost::Pointer(int kind, int id, bool isMouse, Vec2 share, float pressure) {
    // The mouse gets a source of its own and its `id` is ignored, so it can't be mixed up with a
    // touch of the same number.
    const std::int64_t source = isMouse ? Fingers::kMouse : id;
    switch (static_cast<page::EPointer>(kind)) {
    case page::EPointer::Down: return m_Parts.fingers.Press(source, share, pressure);
    case page::EPointer::Move: return m_Parts.fingers.Move(source, share, pressure);
    // Any kind but `Down` and `Move` lifts, so an unknown number ends a press and does not leave
    // it held.
    default: return m_Parts.fingers.Lift(source);
    }
}

void WebHost::Wheel(float notches) {
    // Turning a wheel overrides what the constructor took from `IsMobile`.
    Input::SetTouchSupported(false);
    Input::FeedWheel(notches * kWheelPerNotch);
}

void WebHost::Key(int key, bool isDown) {
    // Only numbers listed in `kKeys` pass, so the cast below yields a key that the game knows;
    // others are dropped.
    if (std::ranges::any_of(page::kKeys, [key](const auto& known) { return static_cast<int>(known.second) == key; }))
        Input::FeedKey(static_cast<EKey>(key), isDown);
}

void WebHost::Text(const char* text) {
    Input::FeedText(text);
}

// `m_Engine` is null until `Run`, so hiding the page before then does nothing.
void WebHost::SetHidden(bool isHidden) {
    // Pausing saves, and the page may be gone before its next frame.
    if (m_Engine && m_Parts.SetPaused(*m_Engine, isHidden))
        page::FlushSaves();
}

} // namespace ff::host

// The game's calls for the page's script (PageContract.h's `kGameCalls`), which the build exports.
extern "C" {

// Flags come from the script as ints, and any value but 0 counts as true.
void ff_web_pointer(int kind, int id, int isMouse, float x, float y, float pressure) {
    if (auto* host = ff::host::WebHost::Current())
        host->Pointer(kind, id, isMouse != 0, {x, y}, pressure);
}

void ff_web_wheel(float notches) {
    if (auto* host = ff::host::WebHost::Current())
        host->Wheel(notches);
}

void ff_web_key(int key, int isDown) {
    if (auto* host = ff::host::WebHost::Current())
        host->Key(key, isDown != 0);
}

void ff_web_text(const char* text) {
    if (auto* host = ff::host::WebHost::Current())
        host->Text(text);
}

void ff_web_set_hidden(int isHidden) {
    if (auto* host = ff::host::WebHost::Current())
        host->SetHidden(isHidden != 0);
}

} // extern "C"
