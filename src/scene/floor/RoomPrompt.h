// The prompt that offers a new room. Its only way out is to open the room.
#pragma once

#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"

namespace ff::scene {

struct RoomPrompt {
    /// Starts hidden.
    SceneObject& group;
    Button& confirm;
};

RoomPrompt AddRoomPrompt(SceneObject& parent);

} // namespace ff::scene
