// The packs and boxes that stand on the shelves.
#pragma once

namespace ff::scene {

/// Defines the meshes that the item table names: "item/basic_pack" to "item/legendary_box".
void DefineItemModels();

} // namespace ff::scene
