// The cost of a frame in the busiest shop. Without drawing it should take 0.15 ms at most; drawn at 540 x 960 by a
// software rasteriser, 25 ms and 100 draw calls.

#include "BusyShop.h"
#include "host/render/Bitmap.h"

#include <benchmark/benchmark.h>

namespace ff {
namespace {

constexpr int kFramesBetweenRefills = 60;

void MeasureFrames(benchmark::State& state, bool draws) {
    const int customers = static_cast<int>(state.range(0));
    Playtest& game = BusyShop(customers);
    if (draws)
        game.Draw();
    int frame = 0;
    for (auto _ : state) {
        game.Step();
        if (draws)
            game.Draw();
        if (++frame % kFramesBetweenRefills == 0) {
            state.PauseTiming();
            RefillShop(customers);
            state.ResumeTiming();
        }
    }
    const PlaytestStats stats = game.Stats();
    state.counters["inShop"] = stats.customers;
    if (draws)
        state.counters["drawCalls"] = stats.drawCalls;
    if (stats.faults > 0)
        state.SkipWithError("the game had a fault");
}

void Frame(benchmark::State& state) {
    MeasureFrames(state, false);
}
BENCHMARK(Frame)
    ->ArgName("customers")
    ->Arg(50)
    ->Arg(100)
    ->Arg(kMostCustomers)
    ->Iterations(3600)
    ->Unit(benchmark::kMillisecond);

/// The processor time is that of all the rasteriser's threads together.
void DrawnFrame(benchmark::State& state) {
    MeasureFrames(state, true);
}
BENCHMARK(DrawnFrame)
    ->ArgName("customers")
    ->Arg(kMostCustomers)
    ->Iterations(180)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace ff
