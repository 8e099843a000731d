// Saving and loading block the frame.

#include "Report.h"
#include "core/save/CGameData.h"
#include "core/save/SaveFormat.h"
#include "core/state/CPlayerData.h"

#include <benchmark/benchmark.h>

namespace ff {
namespace {

constexpr double kBudgetMilliseconds = 1;

/// The lists of fixed length, and the two that grow as long as they get late in a game.
SaveRecord FullSave() {
    CPlayerData::CreateDefaultData();
    CPlayerData::m_QuestToDoDataList.resize(10);
    CPlayerData::m_CardCollectedChampionList.resize(500);
    CGameData record;
    record.SetLoadData();
    return record.m_Members;
}

void EncodeFullSave(benchmark::State& state) {
    const SaveRecord record = FullSave();
    for (auto _ : state)
        benchmark::DoNotOptimize(EncodeSave(record));
    ReportAs(state, "encoding a full save", kBudgetMilliseconds);
}
BENCHMARK(EncodeFullSave);

void DecodeFullSave(benchmark::State& state) {
    const std::string stream = EncodeSave(FullSave());
    for (auto _ : state)
        benchmark::DoNotOptimize(DecodeSave(stream));
    ReportAs(state, "decoding it", kBudgetMilliseconds);
}
BENCHMARK(DecodeFullSave);

} // namespace
} // namespace ff
