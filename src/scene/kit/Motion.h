// The small movements that make the interface feel alive.
#pragma once

#include "platform/animation/Animation.h"
#include "platform/scene/SceneObject.h"

namespace ff::scene {

/// Grows into place with a little overshoot, each time the object is shown.
Animation& AddPopIn(SceneObject& object, float fromScale = 0.8f);
/// Slides up into place from so far below, each time the object is shown.
Animation& AddRise(SceneObject& object, float distance);

/// A hidden child, named with its number, that hides again so many seconds after it is shown.
SceneObject& AddOneShot(SceneObject& pool, float seconds);

// These go on for ever, and cost nothing unless a frame is drawn.
void AddPulse(SceneObject& object, float amount = 0.07f);
void AddBob(SceneObject& object, float height = 12);
void AddSpin(SceneObject& object, float degreesPerSecond = 20);

} // namespace ff::scene
