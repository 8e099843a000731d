// The game's one scene.
#pragma once

namespace ff::scene {

/// Builds and wires everything. The engine calls it at launch and at every reload.
void BuildGameScene();

} // namespace ff::scene
