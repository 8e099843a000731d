// Hair styles and everyday hats, sculpted around a head whose neck is at the origin.
#pragma once

namespace ff::scene {

/// Defines every "hair/" mesh.
void DefineHairModels();

} // namespace ff::scene
