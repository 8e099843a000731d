// Turning a page of a nearly full album, and changing its order, must each take under 2 ms.

#include "BusyShop.h"
#include "cards/albums/CollectionScreen.h"
#include "core/state/CPlayerData.h"
#include "platform/Random.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

#include <benchmark/benchmark.h>

namespace ff {
namespace {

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
}
BENCHMARK(AlbumChangeOrder)
    ->ArgName("order")
    ->DenseRange(0, static_cast<int>(ECollectionSortingType::MAX) - 1)
    ->Unit(benchmark::kMicrosecond);

void AlbumTurnPage(benchmark::State& state) {
    CollectionScreen& album = OpenFullAlbum();
    for (auto _ : state) {
        if (album.GetCurrentPageIndex() == 1)
            album.OnPressNext();
        else
            album.OnPressPrevious();
    }
}
BENCHMARK(AlbumTurnPage)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace ff
