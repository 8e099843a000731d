// Builds a person: a body of rigid parts that walks, looks around, sits and plays cards as its animator says.
#pragma once

#include "platform/scene/SceneObject.h"

namespace ff {
class PathWalker;
}

namespace ff::scene {

/// The walking speed of everybody on the floor: a visit to the first room takes about half a minute.
inline constexpr float kWalkerMoveSpeed = 2.1f;

/// The joints of a figure. Each turns about its own origin.
struct Figure {
    Handle<SceneObject> body;
    Handle<SceneObject> head;
    Handle<SceneObject> leftArm;
    Handle<SceneObject> rightArm;
    Handle<SceneObject> leftLeg;
    Handle<SceneObject> rightLeg;
};

/// Gives a walker its body and shadow, and sets its `m_Anim`, `m_Mesh` and `m_MoveSpeed`. Figures with different
/// `variation` numbers move out of step.
Figure AddFigure(PathWalker& walker, int variation);

} // namespace ff::scene
