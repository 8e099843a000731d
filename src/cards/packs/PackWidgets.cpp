/*
 * Writes counts into widgets that the caller owns, and keeps no state of its own.
 */
#include "cards/packs/PackWidgets.h"

#include "platform/animation/Animation.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace ff {

void ShowProgress(Image& fill, Label& text, int reached, int goal) {
    // The casts avoid integer division, which would give 0 for 250 of 1000. `goal` must not be
    // zero.
    fill.m_FillAmount = static_cast<float>(reached) / static_cast<float>(goal);
    text.SetText(std::to_string(reached) + "/" + std::to_string(goal));
}

void ShowWaitingPacks(SceneObject& badge, Label& text, Animation& wave, int count) {
    badge.SetActive(count > 0);
    text.SetText(Text::Number(count));
    if (count > 0) {
        wave.Play();
    } else {
        wave.Halt();
        // The throb may stop at any size, so the normal scale is put back.
        wave.Object().SetLocalScale(1);
    }
}

} // namespace ff
