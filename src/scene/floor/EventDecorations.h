// What stands around the shop while a special event runs.
#pragma once

#include <string>

namespace ff {
class SceneObject;
}

namespace ff::scene {

class ShopFloor;

/// A hidden group with one piece on each of the floor's decoration anchors.
SceneObject& AddEventDecorations(ShopFloor& floor, std::string name, int eventId);

} // namespace ff::scene
