// The pieces of the magic circle's builder.
#pragma once

#include "scene/kit/Kit.h"

namespace ff {
class MagicCircleScreen;
}

namespace ff::scene {

/// Slots run top left, top right, bottom left, bottom right. This is the middle of one, from the circle's.
Vec2 ArtifactSlotPosition(int slot);
inline constexpr float kArtifactCardWidth = 250;
inline constexpr float kCircleSize = 1060;
/// The circle stands this far above the middle of the display.
inline constexpr float kCircleLift = 110;

/// A starry night over the whole display, which swallows taps.
void AddNightSky(SceneObject& parent);
/// An artifact trembles face down, and turns over with the fanfare.
void AddArtifactReveal(MagicCircleScreen& screen, SceneObject& parent);
/// The artifacts whirl into the circle's heart until its light fills the display. It stays until the scene is reloaded.
void AddRebornSequence(MagicCircleScreen& screen, SceneObject& parent);

} // namespace ff::scene
