// Coming back after fourteen hours, up to the end of the frame that delivers the events.

#include "BusyShop.h"
#include "Report.h"
#include "core/state/CPlayerData.h"
#include "core/state/GameInstance.h"
#include "shopfloor/hub/ShopGameMode.h"

#include <benchmark/benchmark.h>

namespace ff {
namespace {

constexpr double kBudgetMilliseconds = 100;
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
    ReportAs(state, neverSellsOut ? "with shelves that never run out" : "with every shelf full", kBudgetMilliseconds);
}
BENCHMARK_CAPTURE(FourteenHoursAway, FullShelves, false)->Iterations(20);
BENCHMARK_CAPTURE(FourteenHoursAway, EndlessShelves, true)->Iterations(20);

} // namespace
} // namespace ff
