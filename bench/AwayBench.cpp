// Coming back after fourteen hours, up to the end of the frame that delivers the events. It should take 100 ms at most.

#include "BusyShop.h"
#include "core/state/CPlayerData.h"
#include "core/state/GameInstance.h"
#include "shopfloor/hub/ShopGameMode.h"

#include <benchmark/benchmark.h>

namespace ff {
namespace {

/// So much of each item that no shelf runs out, which would spare the replay its work.
constexpr int kEndlessStock = 10'000'000;

void FourteenHoursAway(benchmark::State& state, bool neverSellsOut) {
    Playtest& game = BusyShop();
    for (auto _ : state) {
        state.PauseTiming();
        RefillShop();
        for (int shelf = 0; neverSellsOut && shelf < kShelfTypeCount - kPlayTableCount; ++shelf)
            std::fill_n(CPlayerData::m_ShelfInventoryData[shelf].itemCount.begin(), kItemTypeCount, kEndlessStock);
        state.ResumeTiming();

        GameInstance::m_OfflineTimeToEvaluate = 14 * 3600;
        ShopGameMode::Instance()->EvaluateOfflineEarning();
        game.Step();
    }
    if (game.Stats().faults > 0)
        state.SkipWithError("the game had a fault");
}
BENCHMARK_CAPTURE(FourteenHoursAway, FullShelves, false)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FourteenHoursAway, EndlessShelves, true)->Iterations(20)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace ff
