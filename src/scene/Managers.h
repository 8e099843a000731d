// The managers that have nothing to show: state, saving, sound and the fronts of the device's services.
#pragma once

namespace ff::scene {

/// Comes first in the scene, so that the player state exists before anything reads it.
void BuildManagers();

} // namespace ff::scene
