// The cost of a frame in the busiest shop, with and without drawing.

#include "BusyShop.h"
#include "Groups.h"
#include "Report.h"
#include "host/render/Bitmap.h"

#include <ctime>
#include <fmt/format.h>

namespace ff {
namespace {

constexpr double kBudgetMilliseconds = 0.15;
constexpr double kDrawnBudgetMilliseconds = 25;
/// A kind of mesh is a call, with all its objects. In the page a call costs its thread a few microseconds.
constexpr double kDrawCallBudget = 200;
constexpr int kFewestCustomers = 50;
constexpr int kFramesASecond = 60;

/// Of the calling thread alone: a software rasteriser moves and lights the vertices there, and fills on others.
double ThreadSeconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

/// The mean over so many seconds of play. The shop is refilled after each, off the clock.
double MillisecondsAFrame(int customers, int seconds, const std::function<void()>& runFrame) {
    double total = 0;
    for (int second = 0; second < seconds; ++second) {
        const Stopwatch watch;
        for (int frame = 0; frame < kFramesASecond; ++frame)
            runFrame();
        total += watch.Milliseconds();
        RefillShop(customers);
    }
    return total / (seconds * kFramesASecond);
}

double MeasureUndrawn(int customers) {
    Playtest& game = BusyShop(customers);
    const double milliseconds = MillisecondsAFrame(customers, 300, [&] { game.Step(); });
    Report(fmt::format("without drawing, {} customers", customers), milliseconds, "ms", kBudgetMilliseconds);
    return milliseconds;
}

void MeasureDrawn() {
    constexpr int kSeconds = 5;
    Playtest& game = BusyShop();
    game.Draw();
    const std::clock_t start = std::clock();
    const double threadStart = ThreadSeconds();
    const double milliseconds = MillisecondsAFrame(kMostCustomers, kSeconds, [&] {
        game.Step();
        game.DrawInTime();
    });
    const double processorSeconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    const double threadSeconds = ThreadSeconds() - threadStart;
    Report(fmt::format("drawn at 540 x 960, {} customers", kMostCustomers), milliseconds, "ms",
           kDrawnBudgetMilliseconds);
    Report("its processor time, all threads together", processorSeconds * 1000 / (kSeconds * kFramesASecond), "ms");
    Report("of which the game's thread", threadSeconds * 1000 / (kSeconds * kFramesASecond), "ms");
    Report("its draw calls", game.Stats().drawCalls, "", kDrawCallBudget);
}

} // namespace

bool MeasureFrames() {
    const double fewest = MeasureUndrawn(kFewestCustomers);
    MeasureUndrawn((kFewestCustomers + kMostCustomers) / 2);
    const double most = MeasureUndrawn(kMostCustomers);
    const int factor = kMostCustomers / kFewestCustomers;
    Report(fmt::format("cost of {} times the customers", factor), most / fewest, "x", factor);
    MeasureDrawn();
    return true;
}

} // namespace ff
