// An album to pick a card from: a sheet over those built before it, without tabs or a large view.
#pragma once

namespace ff {
class CollectionScreen;
}

namespace ff::scene {

class Stage;

CollectionScreen& AddSelectionAlbum(Stage& stage, bool isDestiny);

} // namespace ff::scene
