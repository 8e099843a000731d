#include "host/HostParts.h"

#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/input/Input.h"

#include <algorithm>
#include <utility>

namespace ff::host {
namespace {

/// Seconds. A longer gap between frames is the machine's doing, not the game's: time away is evaluated on resume.
constexpr double kLongestFrame = 0.25;
/// Steps of no time that one frame may add, for the input that waits: a tap that went down and up since the last
/// frame is seen as a press in one step and a release in the next, and both come before the drawing.
constexpr int kMostStepsForInput = 4;

} // namespace

void HostParts::FitDisplay(HostScreen& screen) {
    const HostScreen::Measure measure = screen.MeasureDrawable();
    const glm::ivec2 size = glm::max(measure.pixels, 1);
    if (size != glm::ivec2(Display::Width(), Display::Height()))
        Display::Resize(size.x, size.y);
    Display::SetPixelsPerPoint(measure.pixelsPerPoint);
    renderer.SetPixelsPerPoint(measure.pixelsPerPoint);
}

void HostParts::RunFrame(HostScreen& screen, const Stepper& step, double now) {
    if (m_IsPaused)
        return;
    const double elapsed = m_LastFrame ? std::clamp(now - *m_LastFrame, 0.0, kLongestFrame) : 0;
    m_LastFrame = now;
    FitDisplay(screen);
    // A sound whose clip is still on its way starts as far in as it would have got.
    audio->StartWaiting(elapsed);
    for (int steps = 0; steps == 0 || (steps <= kMostStepsForInput && Input::HasWaitingReports()); ++steps) {
        step(steps == 0 ? static_cast<float>(elapsed) : 0);
        if (Input::PointerWentUp())
            Log::Info("The pointer lifted at {:.0f}, {:.0f}", Input::PointerPosition().x, Input::PointerPosition().y);
    }
    screen.FollowWishes();
    // The first frame is the loading screen, which should come whole.
    m_HasShown ? renderer.DrawInTime() : renderer.Draw();
    if (!renderer.IsComplete())
        return;
    renderer.CopyToWindow();
    screen.Present(!std::exchange(m_HasShown, true));
}

bool HostParts::SetPaused(Engine& engine, bool isPaused) {
    if (std::exchange(m_IsPaused, isPaused) == isPaused)
        return false;
    Log::Info("{}", isPaused ? "Paused" : "Resumed");
    fingers.LiftAll();
    audio->SetPaused(isPaused);
    engine.SetPaused(isPaused);
    m_LastFrame.reset();
    return true;
}

} // namespace ff::host
