// What the pooled one-shot effects share.
#pragma once

#include "platform/scene/SceneObject.h"

namespace ff::scene {

/// A hidden child, named with its number, that hides again so many seconds after it is shown.
SceneObject& AddOneShot(SceneObject& pool, float seconds);

} // namespace ff::scene
