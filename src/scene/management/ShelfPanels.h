// The two faces of the shelf screen.
#pragma once

#include "scene/kit/Kit.h"

namespace ff {
class ShelfScreen;
}

namespace ff::scene {

void BuildShelfPanel(ShelfScreen& screen, const Panel& sheet);
void BuildPlayTablePanel(ShelfScreen& screen, const Panel& sheet);

/// What a panel shows while its piece is locked: a picture, a reason to buy it, and the button that does.
PriceButton AddUnlockOffer(ShelfScreen& screen, SceneObject& panel, Text pitch);
/// What it shows otherwise goes in here.
SceneObject& AddUnlockedGroup(ShelfScreen& screen, SceneObject& panel);

} // namespace ff::scene
