// The frame loop. It owns the scene, and runs whole without a window.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace ff {

/// There is one at a time. A frame is: a scene reload if one was asked for, input, polls and service answers,
/// first-frame hooks, fixed steps, frame hooks, due routines, animation, layout, destruction.
class Engine {
public:
    using SceneBuilder = std::function<void()>;

    /// Builds the scene with every hook held back, then wakes it. The builder runs again at each reload.
    /// Without one the scene starts empty, and what is added to it wakes at once.
    explicit Engine(SceneBuilder builder = {});
    /// Frees the scene without running hooks; call `Quit` first to let the game save.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    void Step(float seconds);
    /// Runs frames of 1/60 s.
    void Run(float seconds);

    void SetPaused(bool isPaused);
    /// As the last `SetPaused` left it.
    static bool IsPaused();
    /// Runs every quit hook while all managers can still be reached. From then on `HasQuit` is true.
    void Quit();

    /// Lets components do the work that is only for the eye. The renderer calls it before each drawing.
    static void PrepareDrawing();
    /// How many drawings the process has prepared: what is worked out once for all the components of a drawing is
    /// known by it.
    static std::uint64_t Drawings();
    /// True before an engine exists, too.
    static bool HasQuit();

    /// Calls `poll` in every frame from now on, just before the answers: where a service that talks to the world
    /// outside hands in what has come meanwhile.
    void AddPoll(std::function<void()> poll);

    /// Calls `answer` once, at the start of a later frame. Answers that are due together keep their order.
    static void Post(std::function<void()> answer, int frames = 1);

private:
    void LoadScene();
    void RunFixedSteps();
    static void TearDown();

    SceneBuilder m_Builder;
    std::vector<std::function<void()>> m_Polls;
    float m_FixedTimeOwed = 0;
};

} // namespace ff
