// The embedded backend checks its whole store each time it opens it, before the first answer of a launch.

#include "Report.h"
#include "playtest/TempFolder.h"
#include "server/store/Migrations.h"
#include "server/store/SqliteStore.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

namespace ff {
namespace {

/// A device's own store holds one player; one that many devices share, as in tests, may hold a thousand.
constexpr double kBudgetMilliseconds = 20;
constexpr double kSharedBudgetMilliseconds = 1000;
/// About what a cloud copy of a late game holds.
constexpr int kKeysPerPlayer = 40;
constexpr std::size_t kBytesPerKey = 860;

void FillStore(const std::filesystem::path& file, int players) {
    server::SqliteStore store(file);
    server::Migrate(store);
    server::Transaction transaction(store);
    const std::string value(kBytesPerKey, 'x');
    for (int player = 0; player < players; ++player) {
        const std::string id = fmt::format("P{:07}", player);
        store.Execute("INSERT INTO accounts (id, first_login, last_login) VALUES (?, 0, 0)", {id});
        for (int key = 0; key < kKeysPerPlayer; ++key)
            store.Execute("INSERT INTO player_data VALUES (?, 'save', ?, ?)", {id, fmt::format("key{}", key), value});
    }
    transaction.Commit();
}

void OpenAndCheckStore(benchmark::State& state) {
    const TempFolder folder;
    const std::filesystem::path file = folder.Path() / "store";
    const int players = static_cast<int>(state.range(0));
    FillStore(file, players);
    for (auto _ : state) {
        server::SqliteStore store(file);
        store.CheckIntegrity();
    }
    ReportAs(state,
             fmt::format("opening and checking a store of {} player{}, {:.1f} MB", players, players == 1 ? "" : "s",
                         static_cast<double>(std::filesystem::file_size(file)) / 1e6),
             players == 1 ? kBudgetMilliseconds : kSharedBudgetMilliseconds);
}
BENCHMARK(OpenAndCheckStore)->Arg(1)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace ff
