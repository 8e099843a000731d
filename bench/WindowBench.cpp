// The program as a player starts it, on the current X display: its launch, its memory, and its rest while minimised.

#include "Groups.h"
#include "Process.h"
#include "Report.h"
#include "playtest/ArrangedGame.h"
#include "playtest/ChildLaunch.h"
#include "playtest/Playtest.h"
#include "playtest/TempFolder.h"

#include <csignal>
#include <fmt/format.h>
#include <fstream>
#include <sys/wait.h>
#include <thread>

namespace ff {
namespace {

using namespace std::chrono_literals;
using Path = std::filesystem::path;

constexpr double kLaunchBudgetMilliseconds = 1000;
/// What counts as none: other windows and the sound server may still send it a message.
constexpr double kMinimisedBudgetPercent = 0.1;
// Looked for as part of a log line, so it must match the game's own wording.
constexpr const char* kFirstFrameLine = "The window is open";

/// `home` stands for the user's data and caches, the graphics driver's among them.
class RunningGame {
public:
    // Starts the program that lies beside the benchmark's own executable. The stopwatch is a
    // member and so is already running here, which makes the fork and the loading of the program
    // part of the launch time.
    explicit RunningGame(const Path& home) : m_Log(home / "log") {
        const Path program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("foil-and-fame");
        // Removed before the fork, so that AwaitLog can't find the words of an earlier run in the
        // same home.
        std::filesystem::remove(m_Log);
        m_Process = fork();
        if (m_Process < 0)
            throw std::runtime_error("can't start a process");
        // The parent is done. What follows runs in the child alone, so its environment changes
        // don't reach the benchmark.
        if (m_Process > 0)
            return;
        setenv("XDG_CACHE_HOME", (home / "cache").c_str(), true);
        setenv("ALSOFT_DRIVERS", "null", true);
        setenv("SDL_VIDEODRIVER", "x11", true);
        // The redirected stderr survives execl, which is how the game's messages get into the log.
        if (std::freopen(m_Log.c_str(), "w", stderr))
            execl(program.c_str(), program.c_str(), "--verbose", "--data-dir", (home / "data").c_str(), nullptr);
        // Reached only if the log or the program can't be opened. Unlike exit, it doesn't run the
        // exit handlers and flush the buffers copied from the parent.
        _exit(EXIT_FAILURE);
    }
    // A copy would stop and wait for the same process a second time.
    RunningGame(const RunningGame&) = delete;
    RunningGame& operator=(const RunningGame&) = delete;
    ~RunningGame() {
        kill(m_Process, SIGTERM);
        // Waits until the game has ended, so that the next launch can't overlap with it.
        waitpid(m_Process, nullptr, 0);
    }

    pid_t Process() const { return m_Process; }

    /// Returns the milliseconds since the launch.
    double AwaitLog(std::string_view words) const {
        constexpr double kPatienceMilliseconds = 60'000;
        // Reads the log from its start every 2 ms, so words logged before the call count too, and
        // the time found is late by about that step.
        for (; m_Age.Milliseconds() < kPatienceMilliseconds; std::this_thread::sleep_for(2ms)) {
            std::ifstream log(m_Log);
            for (std::string line; std::getline(log, line);)
                if (line.find(words) != std::string::npos)
                    return m_Age.Milliseconds();
        }
        throw std::runtime_error(fmt::format("the game never logged '{}'", words));
    }

    /// Without a window manager, this is as near as X comes.
    void Minimise() const {
        if (std::system(fmt::format("xdotool search --all --pid {} --name Foil windowunmap", m_Process).c_str()) != 0)
            throw std::runtime_error("xdotool can't hide the window");
        // Returns only when the game itself has noticed, so that the rest is not measured too
        // early.
        AwaitLog("Paused");
    }

private:
    Stopwatch m_Age;
    Path m_Log;
    pid_t m_Process;
};

bool SaveLateGame(const Path& home) {
    const ChildLaunch launch([&] {
        Playtest game({.dataFolder = home / "data", .deviceKind = EDeviceKind::Desktop});
        ArrangeGame(game, EGameStage::Late);
        game.Quit();
        return true;
    });
    return launch.Wait().isClean;
}

} // namespace

bool MeasureWindow() {
    const TempFolder home;
    // The game is a temporary that ends with this statement, so it has stopped before its data is
    // removed below.
    Report("the very first launch to its first frame, with empty caches",
           RunningGame(home.Path()).AwaitLog(kFirstFrameLine), "ms", kLaunchBudgetMilliseconds);
    // The caches stay, so the later launch differs from the first in having them, besides its late
    // game.
    std::filesystem::remove_all(home.Path() / "data");
    if (!SaveLateGame(home.Path()))
        return false;

    const RunningGame game(home.Path());
    Report("a later launch, of a late game", game.AwaitLog(kFirstFrameLine), "ms", kLaunchBudgetMilliseconds);
    std::this_thread::sleep_for(15s);
    Report("memory at its peak, 15 s later", PeakMegabytes(game.Process()), "MB", kDrawnBudgetMegabytes);

    game.Minimise();
    // Lets the work of pausing die down before the processor time is first read.
    std::this_thread::sleep_for(2s);
    constexpr auto kRest = 5s;
    const double before = ProcessorSeconds(game.Process());
    std::this_thread::sleep_for(kRest);
    // Processor time over elapsed time: 5 ms used in the 5 s would be 0.1 %.
    Report("share of one core while minimised", (ProcessorSeconds(game.Process()) - before) / kRest.count() * 100, "%",
           kMinimisedBudgetPercent);
    return true;
}

} // namespace ff
