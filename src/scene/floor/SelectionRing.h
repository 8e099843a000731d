// Lies on the floor around whichever piece of furniture the camera is focused on.
#pragma once

#include "platform/scene/SceneObject.h"

namespace ff {
class MeshRenderer;
}

namespace ff::scene {

class ShopFloor;

class SelectionRing : public Component {
public:
    /// Adds the ring to a floor whose furniture stands.
    static void Build(ShopFloor& floor);

private:
    void OnBeforeDraw() override;

    Handle<ShopFloor> m_Floor;
    Handle<MeshRenderer> m_Ring;
};

} // namespace ff::scene
