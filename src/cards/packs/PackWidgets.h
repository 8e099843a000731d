// What the pack storage and the ghost-pack screen both show.
#pragma once

namespace ff {

class Animation;
class Image;
class Label;
class SceneObject;

/// Fills a bar, and writes "250/1000" on it.
void ShowProgress(Image& fill, Label& text, int reached, int goal);
/// A button's badge with the packs that wait to be opened. The button throbs while there are any.
void ShowWaitingPacks(SceneObject& badge, Label& text, Animation& wave, int count);

} // namespace ff
