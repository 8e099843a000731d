// Opening a screen for the first time must not stall the game. Every leg of the tour starts with empty caches.

#include "Groups.h"
#include "Process.h"
#include "Report.h"
#include "host/render/Bitmap.h"
#include "lifecycle/loading/LoadingScreen.h"
#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "playtest/ChildLaunch.h"
#include "shell/screens/ModalScreen.h"
#include "tour/Tour.h"

#include <algorithm>
#include <fmt/format.h>

namespace ff {
namespace {

constexpr double kBudgetMilliseconds = 50;
constexpr int kFramesOfAnOpening = 6;

/// Shared between the launches and their parent.
struct Findings {
    double slowestMilliseconds = 0;
    std::array<char, 40> slowestStop{};
    int stops = 0;
    int slowStops = 0;
    double peakMegabytes = 0;
};

/// Drawing every frame of the tour would take hours. This draws and times those that follow a tap or the opening of a
/// screen, and the one at each stop, which then has all the more to catch up on.
class OpeningTimer {
public:
    OpeningTimer(Playtest& game, Findings& findings) : m_Game(game), m_Findings(findings) {}

    void RunFrame(const std::function<void()>& frame) {
        const Stopwatch watch;
        frame();
        if (!m_Loading)
            m_Loading = Scene::Find<LoadingScreen>();
        const bool wasLoading = std::exchange(m_IsLoading, m_Loading->m_ScreenGrp->IsShown());
        if (m_IsLoading)
            return;
        if (wasLoading) {
            // The window has been drawing the shop while the loading screen faded.
            m_Game.Draw();
            m_Game.Draw();
            return;
        }
        const auto open = std::ranges::count_if(ModalScreen::AllAwake(), &ModalScreen::m_IsScreenOpen);
        if (open > std::exchange(m_OpenScreens, open) || Input::PointerWentUp())
            m_FramesToDraw = kFramesOfAnOpening;
        if (m_FramesToDraw > 0) {
            --m_FramesToDraw;
            m_Game.DrawInTime();
        }
        m_Slowest = std::max(m_Slowest, watch.Milliseconds());
    }

    void Stop(const std::string& name) {
        m_FramesToDraw = 1;
        m_Game.Step();
        const double slowest = std::exchange(m_Slowest, 0);
        ++m_Findings.stops;
        m_Findings.slowStops += slowest > kBudgetMilliseconds;
        m_Findings.peakMegabytes = std::max(m_Findings.peakMegabytes, PeakMegabytes());
        if (slowest > m_Findings.slowestMilliseconds) {
            m_Findings.slowestMilliseconds = slowest;
            m_Findings.slowestStop = {};
            name.copy(m_Findings.slowestStop.data(), m_Findings.slowestStop.size() - 1);
        }
        // A player would have looked for long enough to see every picture.
        if (!m_IsLoading)
            m_Game.Draw();
    }

private:
    Playtest& m_Game;
    Findings& m_Findings;
    Handle<LoadingScreen> m_Loading;
    bool m_IsLoading = true;
    std::ptrdiff_t m_OpenScreens = 0;
    int m_FramesToDraw = 0;
    double m_Slowest = 0;
};

} // namespace

bool MeasureScreens() {
    const SharedValue<Findings> findings;
    bool isComplete = true;
    for (const TourLeg& leg : TourLegs()) {
        std::optional<OpeningTimer> timer;
        const auto look = [&](Playtest&, const std::string& stop) {
            timer->Stop(stop);
            return true;
        };
        isComplete &= WalkLeg(leg, {}, look, [&](Playtest& game) {
            timer.emplace(game, *findings);
            game.WrapFrames([&](const auto& frame) { timer->RunFrame(frame); });
        });
        Report(fmt::format("{}, before {}", leg.name, findings->slowestStop.data()),
               std::exchange(findings->slowestMilliseconds, 0), "ms", kBudgetMilliseconds);
    }
    Report(fmt::format("stops over the budget, of {}", findings->stops), findings->slowStops, "", 0);
    Report("memory at its peak", findings->peakMegabytes, "MB", kDrawnBudgetMegabytes);
    return isComplete;
}

} // namespace ff
