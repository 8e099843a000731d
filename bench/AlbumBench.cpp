// Turning a page of a nearly full album, and changing its order, must never drop a frame.

#include "BusyShop.h"
#include "Report.h"
#include "cards/albums/CollectionScreen.h"
#include "core/state/CPlayerData.h"
#include "platform/Random.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

#include <benchmark/benchmark.h>

namespace ff {
namespace {

// Each press of a button, for a new order or for a page, has to be done within this time on
// average over its 500 iterations.
constexpr double kBudgetMilliseconds = 2;

// The shop has no customers, and the fixed seed gives the same card counts in every run, so that
// figures can be compared.
CollectionScreen& OpenFullAlbum() {
    BusyShop(0);
    RandomStream counts(1);
    for (int& count : CPlayerData::m_CardCollectedList)
        count = counts.Range(0, 50);
    CollectionScreen& album = *Scene::FindObject("Sheets/Album")->Get<CollectionScreen>();
    album.OpenScreenAlone();
    return album;
}

void AlbumChangeOrder(benchmark::State& state) {
    CollectionScreen& album = OpenFullAlbum();
    for (auto _ : state)
        album.OnPressSwitchSortingMethod(static_cast<int>(state.range(0)));
    ReportAs(state, "changing to order " + std::to_string(state.range(0) + 1), kBudgetMilliseconds);
}
// DenseRange includes both ends, hence the minus one. The argument counts from 0, while the label
// adds one.
BENCHMARK(AlbumChangeOrder)->DenseRange(0, static_cast<int>(ECollectionSortingType::MAX) - 1)->Iterations(500);

void AlbumTurnPage(benchmark::State& state) {
    CollectionScreen& album = OpenFullAlbum();
    for (auto _ : state) {
        // Page 1 goes forward and any other page goes back, so 500 turns never need 500 pages.
        if (album.GetCurrentPageIndex() == 1)
            album.OnPressNext();
        else
            album.OnPressPrevious();
    }
    ReportAs(state, "turning a page", kBudgetMilliseconds);
}
BENCHMARK(AlbumTurnPage)->Iterations(500);

} // namespace
} // namespace ff
