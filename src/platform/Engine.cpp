/*
 * Drives the game frame by frame: Step advances the clocks, then runs input, answers and the
 * scene's hooks in a fixed order. The running and paused flags and the waiting answers belong to
 * the process, not to an instance, so static calls reach them and TearDown must clear the answers.
 * Once Quit or TearDown has run, Step does nothing.
 */
#include "platform/Engine.h"

#include <utility>
#include <vector>

#include "platform/Fault.h"
#include "platform/Numeric.h"
#include "platform/Time.h"
#include "platform/input/Input.h"
#include "platform/scene/Lifecycle.h"
#include "platform/scene/RoutineRunner.h"
#include "platform/ui/Pointer.h"

namespace ff {

namespace {

constexpr float kFramesPerSecond = 60;
constexpr float kSmoothing = 0.2f;

struct Answer {
    int dueFrame;
    std::function<void()> deliver;
};

std::vector<Answer> g_Answers;
bool g_IsRunning = false;
bool g_IsPaused = false;
std::uint64_t g_Drawings = 0;

void DeliverAnswers() {
    if (g_Answers.empty())
        return;
    // Answers are sorted out before the first one runs. One that posts another thus appends to the
    // waiting list without disturbing this loop, and the new one waits for a later frame.
    std::vector<Answer> due;
    for (Answer& answer : std::exchange(g_Answers, {}))
        (answer.dueFrame <= Time::FrameCount() ? due : g_Answers).push_back(std::move(answer));
    for (const Answer& answer : due)
        Faults::Contain(answer.deliver);
}

} // namespace

Engine::Engine(SceneBuilder builder) : m_Builder(std::move(builder)) {
    g_IsRunning = true;
    g_IsPaused = false;
    try {
        LoadScene();
    } catch (...) {
        // A constructor that throws gets no destructor call, so the half-built scene is freed
        // here.
        TearDown();
        throw;
    }
}

Engine::~Engine() {
    TearDown();
}

void Engine::TearDown() {
    g_IsRunning = false;
    g_Answers.clear();
    RoutineRunner::Clear();
    Lifecycle::FreeEverything();
    Input::Reset();
}

void Engine::LoadScene() {
    Lifecycle::UnloadScene();
    Time::m_SceneLoadedAt = Time::m_Now;
    Lifecycle::BuildThenWake(m_Builder);
}

void Engine::Step(float seconds) {
    if (!g_IsRunning)
        return;
    // The wall clock takes the full time, while the game's own delta is cut to the longest frame.
    WallClock::Skip(seconds);
    Time::m_Delta = Clamp(seconds, 0.0f, Time::kLongestFrame);
    Time::m_SmoothDelta = Lerp(Time::m_SmoothDelta, Time::m_Delta, kSmoothing);
    Time::m_Now += Time::m_Delta;
    ++Time::m_FrameCount;

    // Reloading before input and hooks lets the new scene take part in the whole of this frame.
    if (Lifecycle::TakeReloadRequest())
        Faults::Contain([this] { LoadScene(); });
    Input::BeginFrame();
    Pointer::Dispatch();
    for (const auto& poll : m_Polls)
        Faults::Contain(poll);
    DeliverAnswers();
    Lifecycle::RunFirstFrames();
    RunFixedSteps();
    Lifecycle::Run(EHook::Frame);
    RoutineRunner::ResumeDue();
    Lifecycle::Run(EHook::Animate);
    Lifecycle::Run(EHook::Layout);
    Lifecycle::FreeDestroyed();
}

void Engine::RunFixedSteps() {
    // Fixed hooks read the fixed step as their delta; the frame's own is put back afterwards. With
    // a step of 0.02 s, a frame of 0.05 s would run two and carry 0.01 s over.
    const float frameTime = std::exchange(Time::m_Delta, Time::kFixedStep);
    for (m_FixedTimeOwed += frameTime; m_FixedTimeOwed >= Time::kFixedStep; m_FixedTimeOwed -= Time::kFixedStep)
        Lifecycle::Run(EHook::FixedStep);
    Time::m_Delta = frameTime;
}

void Engine::Run(float seconds) {
    for (int frames = RoundToInt(seconds * kFramesPerSecond); frames > 0; --frames)
        Step(1 / kFramesPerSecond);
}

void Engine::SetPaused(bool isPaused) {
    if (!g_IsRunning)
        return;
    g_IsPaused = isPaused;
    Lifecycle::AnnouncePause(isPaused);
}

bool Engine::IsPaused() {
    return g_IsPaused;
}

void Engine::Quit() {
    // The hooks run while the engine still counts as running, and a second call announces nothing.
    if (g_IsRunning)
        Lifecycle::AnnounceQuit();
    g_IsRunning = false;
}

void Engine::PrepareDrawing() {
    // Counted first, so the hooks already see the number of the drawing they prepare.
    ++g_Drawings;
    Lifecycle::Run(EHook::BeforeDraw);
}

std::uint64_t Engine::Drawings() {
    return g_Drawings;
}

bool Engine::HasQuit() {
    return !g_IsRunning;
}

void Engine::AddPoll(std::function<void()> poll) {
    m_Polls.push_back(std::move(poll));
}

void Engine::Post(std::function<void()> answer, int frames) {
    // Zero or negative frames count as one, and a huge delay stays at the limit instead of
    // wrapping into the past.
    g_Answers.push_back({SaturatingAdd(Time::FrameCount(), std::max(frames, 1)), std::move(answer)});
}

} // namespace ff
